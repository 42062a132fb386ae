// The database windows of the running program: a call that rang and was cleared appears in
// the history window and is called back from there; a contact started by the decoder after
// an unknown caller; the notice of an oversized history at log-in.
#include "loggedinprogram.h"
#include "onscreen.h"
#include "tests/support/ctiframes.h"
#include "app/wiring/voicemailwiring.h"
#include "tests/support/historydatabase.h"
#include "tests/support/closerequest.h"
#include "tests/support/seenpointer.h"
#include "tests/support/xkeyboard.h"

#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"
#include "cti/tabcom.h"
#include "foundation/texts.h"
#include "history/agentschema.h"
#include "history/directorybook.h"
#include "history/filterrules.h"
#include "history/windows/formfiltrage.h"
#include "history/historylist.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/formdelhistorique.h"
#include "history/windows/formhistorique.h"
#include "history/windows/historywindows.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

history::HistoryWindows& windows(test::ProgramScript& p) { return p.windows().historyWindows; }

// The history grid's kind and number of each row; on the program's thread.
QStringList historyRows(test::ProgramScript& p)
{
    QStringList out;
    history::FormHistorique* w = windows(p).history();
    if (!w || !w->SpreadHisto()->model())
        return out;
    QAbstractItemModel* m = w->SpreadHisto()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, history::HistoryModel::kCategory).data().toString() + QLatin1Char(' ')
                   + m->index(r, history::HistoryModel::kTel).data().toString();
    return out;
}

TEST(ProgramHistoryWindows, AClearedCallAppearsInTheHistoryAndIsCalledBackFromThere)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        s.server.sendFrame(9999, "2001|03|4711|");
        ASSERT_TRUE(p.waitFor([&] { return !p.windows().frmCall.isVisible(); }));

        p.post([&p] { windows(p).openHistory(); });
        ASSERT_TRUE(p.waitFor([&] { return historyRows(p).size() == 1; }));
        EXPECT_EQ(p.read<QStringList>([&p] { return historyRows(p); }), QStringList{"Perdu 01 02 03 04 05"});
        p.post([&p] {
            history::FormHistorique* w = windows(p).history();
            w->SpreadHisto()->setCurrentIndex(w->SpreadHisto()->model()->index(0, 0));
            w->toolButton("CdeRappelerJournal")->click();
        });
        EXPECT_TRUE(s.server.expect("999800001401|00102030405", 5000)) << qPrintable(s.server.lastError());
    });
}

// A call still in communication when the program ended: the next run ends its row, which
// keeps no duration (how long it lasted is not known) and still shows an answered call.
TEST(ProgramHistoryWindows, ACallUpWhenTheProgramEndedShowsNoDurationAndIsNotMissed)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
        ASSERT_TRUE(p.close());
    });
    if (testing::Test::HasFatalFailure())
        return;
    ASSERT_EQ(test::historyTable(harness.folder().filePath(QStringLiteral("file/Vyl101.db"))).value(0).AffTps, "1")
        << "the communication was under way when the program ended";

    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        p.post([&p] { windows(p).openHistory(); });
        ASSERT_TRUE(p.waitFor([&] { return historyRows(p).size() == 1; }));
        const QString answered = p.read<QString>([&] { return p.windows().texts.ReadString(675); });
        EXPECT_EQ(p.read<QStringList>([&p] { return historyRows(p); }), QStringList{answered + " 01 02 03 04 05"});
        EXPECT_EQ(p.read<QString>([&p] {
                      return windows(p).history()->SpreadHisto()->model()->index(0, history::HistoryModel::kDuration)
                          .data()
                          .toString();
                  }),
                  QString());
    });
    const QList<test::HistoryRow> rows = test::historyTable(harness.folder().filePath(QStringLiteral("file/Vyl101.db")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Ref, 0);
    EXPECT_EQ(rows[0].AffTps, QString());
}

TEST(ProgramHistoryWindows, AnUnknownCallerGetsANewDirectoryContactAtTheEndOfTheCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n[SOFTWARE\\Velmor\\VYL\\Repertoire]\r\nCreateFicheAuto=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        // The text-style server offers the directory.
        s.server.sendFrame(0, "V7|");
        ASSERT_TRUE(s.server.expectSilence(200));
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        ASSERT_TRUE(p.waitFor([&] { return !p.windows().frmCall.isVisible(); }));
        s.server.sendFrame(9999, "2001|03|4711|");
        ASSERT_TRUE(p.waitFor([&] { return windows(p).busDirectory() != nullptr; }));
        EXPECT_EQ(p.read<QString>([&p] { return windows(p).busDirectory()->TxtTel1()->text(); }),
                  QStringLiteral("0102030405"));
    });
}

// The agent's own mouse and keys on a real X server: a caller saved in the directory during the
// call is named from the call's next event on, and its end offers no second contact.
TEST(ProgramOnScreen, ACallerAddedToTheDirectoryDuringTheCallIsNamedAndGetsNoSecondContact)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n[SOFTWARE\\Velmor\\VYL\\Repertoire]\r\nCreateFicheAuto=Oui\r\n");
        test::SeenPointer pointer;
        const test::XKeyboard keys;
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "V7|");
        ASSERT_TRUE(s.server.expectSilence(200));
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        // The call's text, on the main thread as in waitFor.
        const auto callTextNow = [&] {
            const cti::TabCom& calls = p.windows().calls;
            const qint32 k = calls.ChercherComParRefCom(4711);
            return k ? calls[k].Texte : QStringLiteral("(no call)");
        };
        const auto callText = [&] { return p.read<QString>(callTextNow); };
        EXPECT_EQ(callText(), QString()) << "unknown to the directory";

        // The agent opens the directory and saves the caller: a click on the new-contact
        // button, the company, the name and the number typed, a click on the add button.
        p.post([&p] { windows(p).openDirectory(); });
        ASSERT_TRUE(p.waitFor([&] {
            const QWidget* w = windows(p).busDirectory();
            return w && w->isVisible() && w->windowHandle()->isExposed();
        }));
        p.gui([&] {
            // Xvfb has no window manager: the window goes clear of the status bar and the
            // incoming-call window, on top.
            history::FormAnnuaireVYL* w = windows(p).busDirectory();
            w->move(420, 360);
            w->raise();
        });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).busDirectory()->pos() == QPoint(420, 360); }));
        p.gui([&] {
            history::FormAnnuaireVYL* w = windows(p).busDirectory();
            EXPECT_TRUE(pointer.click(w->findChild<QToolButton*>(QStringLiteral("CdeToolBar_Ajouter"))));
        });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).busDirectory()->findChild<QGroupBox*>(QStringLiteral("FrameAjout"))->isVisible(); }));
        // Each field typed once the one before holds its text: the keys reach the field that has
        // the focus when the program reads them.
        for (const auto& [field, text] : {std::pair{"TxtSociete", "Velmor"}, std::pair{"TxtNom", "Durand"},
                                          std::pair{"TxtTel1", "0102030405"}}) {
            const auto edit = [&p, field = field] {
                return windows(p).busDirectory()->findChild<QLineEdit*>(QString::fromLatin1(field));
            };
            p.gui([&, text = text] { EXPECT_TRUE(keys.type(edit(), QString::fromLatin1(text))); });
            ASSERT_TRUE(p.waitFor([&, text = text] { return edit()->text() == QLatin1String(text); }))
                << field << ": " << qPrintable(p.read<QString>([&] { return edit()->text(); }));
        }
        p.gui([&] { EXPECT_TRUE(pointer.click(windows(p).busDirectory()->findChild<QPushButton*>(QStringLiteral("CdeAjouter")))); });
        ASSERT_TRUE(p.waitFor([&] { return !windows(p).busDirectory()->findChild<QGroupBox*>(QStringLiteral("FrameAjout"))->isVisible(); }));
        p.gui([&] { EXPECT_TRUE(test::requestClose(windows(p).busDirectory())); });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).busDirectory() == nullptr; }));

        // Answered: the call's line names the caller.
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        const QString name = QStringLiteral("Velmor - Durand  ");
        EXPECT_TRUE(p.waitFor([&] { return callTextNow() == name; })) << qPrintable(callText());
        EXPECT_TRUE(p.waitFor([&] {
            const QTreeWidget* list = p.windows().formAppelSortantCsta.ListView1();
            return list->topLevelItemCount() == 1 && list->topLevelItem(0)->text(0).contains(name);
        }));

        // Its end opens no new contact for the number just saved.
        s.server.sendFrame(9999, "2001|03|4711|");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().formAppelSortantCsta.ListView1()->topLevelItemCount() == 0; }));
        EXPECT_TRUE(s.server.expectSilence(300));
        EXPECT_EQ(p.read<bool>([&p] { return windows(p).busDirectory() != nullptr; }), false);
    });
}

// Another program saves a contact in the agent's file, on a connection of its own; false when
// the file does not take it.
bool addContact(const QString& file, const history::Contact& contact)
{
    bool added = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO Annuaire (Societe, Nom, Prenom, Tel1, Tel2, Tel3) VALUES (?, ?, ?, ?, ?, ?)"));
            for (const QString& value : {contact.Societe, contact.Nom, contact.Prenom, contact.Tel1, contact.Tel2,
                                         contact.Tel3})
                q.addBindValue(value);
            added = q.exec();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
    return added;
}

// Where the agent's database lies, and how the other program writes the caller into it.
struct SharedDirectory {
    const char* name;
    const char* networkFolder; // the station's PATH under the program's folder; none: its own file
    const char* tel1;
    const char* tel2;
};

void PrintTo(const SharedDirectory& c, std::ostream* os) { *os << c.name; }

class ProgramDirectoryWrittenElsewhere : public testing::TestWithParam<SharedDirectory> {};

// Another program saves the unknown caller while the call is up, on a connection of its own,
// in the agent's own file or in the shared one on the network. The directory is asked again
// at the call's next events: held and taken back, the call is named, its history row carries
// the name and its end opens no second contact.
TEST_P(ProgramDirectoryWrittenElsewhere, TheCallerIsNamedAndGetsNoSecondContact)
{
    const SharedDirectory& c = GetParam();
    test::ProgramHarness harness;
    QString database = harness.folder().filePath(QStringLiteral("file/Vyl101.db"));
    harness.execute([&](test::ProgramScript& p) {
        // The ringing call shown in the notification area too: two displays of one event.
        const QByteArray agentMore = "InfoAppelEntrant=Oui\r\nFenetreAppelEntrant=Non\r\n[SOFTWARE\\Velmor\\VYL\\Repertoire]\r\nCreateFicheAuto=Oui\r\n";
        test::LoggedInProgram s(harness, p, {}, agentMore);
        if (c.networkFolder) {
            // The agent's file and database in the shared folder, the file's copy beside the program.
            const QString folder = QString::fromLatin1(c.networkFolder);
            const QString shared = harness.folder().filePath(folder);
            ASSERT_TRUE(QDir().mkpath(shared));
            harness.folder().write(folder + QStringLiteral("/101.txt"), test::agentFile(agentMore));
            database = QDir(shared).filePath(QStringLiteral("Vyl101.db"));
            harness.folder().write(QStringLiteral("file/gestion.txt"),
                                   test::stationFile(s.server.port())
                                       .replace("[CONNEXION]\r\n", "[CONNEXION]\r\nPATH=" + shared.toUtf8() + "\r\n"));
        }
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "V7|");
        ASSERT_TRUE(s.server.expectSilence(200));
        // How often the directory was asked about the caller (the lookup's first trace line).
        const auto lookups = [&] {
            return harness.folder().read(QStringLiteral("InfoVyl_101.log")).count(" RechercheR\xe9pertoire : 0102030405");
        };
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        EXPECT_EQ(lookups(), 1) << "the ringing call's displays share one lookup";
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        ASSERT_TRUE(p.waitFor([&] { return !p.windows().frmCall.isVisible(); }));
        EXPECT_EQ(lookups(), 2) << "answered, the caller is asked about again";
        ASSERT_TRUE(QFileInfo::exists(database)) << qPrintable(database);

        ASSERT_TRUE(addContact(database, {QStringLiteral("Velmor"), QStringLiteral("Durand"), QString(),
                                          QString::fromLatin1(c.tel1), QString::fromLatin1(c.tel2), QString()}));

        const QString name = QStringLiteral("Velmor - Durand  ");
        const auto callItem = [&] {
            const QTreeWidget* list = p.windows().formAppelSortantCsta.ListView1();
            return list->topLevelItemCount() == 1 ? list->topLevelItem(0)->text(0) : QString();
        };
        s.server.sendFrame(9999, "2001|12|4711|");
        s.server.sendFrame(9999, "2001|14|4711|");
        EXPECT_TRUE(p.waitFor([&] { return callItem().contains(name); })) << qPrintable(p.read<QString>(callItem));

        s.server.sendFrame(9999, "2001|03|4711|");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().formAppelSortantCsta.ListView1()->topLevelItemCount() == 0; }));
        EXPECT_TRUE(s.server.expectSilence(300));
        EXPECT_EQ(p.read<bool>([&p] { return windows(p).busDirectory() != nullptr; }), false)
            << "a second contact for the caller";
    });
    const QList<test::HistoryRow> rows = test::historyTable(database);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Identification, QStringLiteral("Velmor - Durand  "));
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramDirectoryWrittenElsewhere,
    testing::Values(SharedDirectory{"AgentsOwnFile", nullptr, "0102030405", ""},
                    SharedDirectory{"NetworkCopy", "reseau", "", "01 02 03 04 05"}),
    [](const testing::TestParamInfo<SharedDirectory>& i) { return std::string(i.param.name); });

// The agent's database file with its tables, before the program starts.
void seed(test::ProgramHarness& harness, const QStringList& statements)
{
    QDir().mkpath(harness.folder().filePath(QStringLiteral("file")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(harness.folder().filePath(QStringLiteral("file/Vyl101.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const history::schema::Table& t : history::schema::kTables)
            ASSERT_TRUE(q.exec(history::schema::createTable(t)));
        for (const QString& statement : statements)
            ASSERT_TRUE(q.exec(statement)) << qPrintable(statement);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
}

TEST(ProgramHistoryWindows, ARuleEditedInTheFilteringWindowDeflectsTheNextCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        // A delayed rule for the caller: the agent makes it immediate in the window.
        seed(harness, {QStringLiteral("INSERT INTO Redirection (Telephone, Typevia, Immediat, Tempo, Numero) "
                                      "VALUES ('0102', 'Tous', 0, 600, '3000')")});
        ASSERT_TRUE(s.logIn());
        p.post([&p] { windows(p).openFiltering(); });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).filteringWindow() && windows(p).filteringWindow()->SpreadFiltre()->model(); }));
        p.post([&p] {
            QAbstractItemModel* m = windows(p).filteringWindow()->SpreadFiltre()->model();
            m->setData(m->index(0, history::FilterRules::kImmediat), Qt::Checked, Qt::CheckStateRole);
            windows(p).filteringWindow()->close();
        });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).filteringWindow() == nullptr; }));
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, "09|4711|2001|3000|"), 5000)) << qPrintable(s.server.lastError());
    });
}

// Edits one cell of a grid as the agent does: the cell's editor opens, gets its text or its
// choice, and Return writes it; on the program's thread.
void typeCell(QTableView* view, int row, int column, const QString& text)
{
    const QModelIndex cell = view->model()->index(row, column);
    view->setCurrentIndex(cell);
    view->edit(cell);
    QWidget* editor = view->indexWidget(cell);
    ASSERT_NE(editor, nullptr) << "column " << column;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << column << " " << qPrintable(text);
        combo->setCurrentIndex(i);
    } else {
        // The agent types over what the cell shows.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
            spin->selectAll();
        QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
}

// A rule made from scratch in the window, its box left unticked: after the subscriber list,
// "Nouvelle ligne", the caller's prefix typed, a subscriber and the condition picked and a
// delay typed, the window closes and the next call from that prefix is deflected to the
// subscriber's extension once the delay has run.
TEST(ProgramHistoryWindows, ARuleTypedInTheFilteringWindowDeflectsAfterItsDelay)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "zor_abonne|1|300|Martin|Anne|3001||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().voiceMail.tables().NbAbonnes() == 1; }));
        p.post([&p] { windows(p).openFiltering(); });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).filteringWindow() && windows(p).filteringWindow()->SpreadFiltre()->model(); }));
        const auto grid = [&p] { return windows(p).filteringWindow()->SpreadFiltre(); };
        p.gui([&p] { windows(p).filteringWindow()->findChild<QAction*>(QStringLiteral("MnuAjouter"))->trigger(); });
        ASSERT_EQ(p.read<int>([&] { return grid()->model()->rowCount(); }), 1);
        using R = history::FilterRules;
        const QString all = p.read<QString>([&] { return p.windows().texts.ReadString(289); });
        const std::pair<int, QString> typed[] = {
            {R::kTelephone, QStringLiteral("0102")},
            {R::kDestination, QStringLiteral("Martin Anne")},
            {R::kTypevia, all},
            {R::kTempo, QStringLiteral("1")},
        };
        for (const auto& [column, text] : typed)
            p.gui([&, column = column, text = text] { typeCell(grid(), 0, column, text); });
        EXPECT_EQ(p.read<int>([&] { return grid()->model()->index(0, R::kImmediat).data(Qt::CheckStateRole).toInt(); }),
                  int(Qt::Unchecked));
        p.gui([&p] { windows(p).filteringWindow()->findChild<QPushButton*>(QStringLiteral("CdeOk"))->click(); });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).filteringWindow() == nullptr; }));
        s.server.sendFrame(9999, "2001|09|4801|0102030405|2001|D2||||||||||");
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
        EXPECT_TRUE(s.server.expect("999800001609|4801|D2|3001|", 5000)) << qPrintable(s.server.lastError());
        EXPECT_FALSE(harness.folder().read(QStringLiteral("vylErr_101.log")).contains("Null"));
    });
}

TEST(ProgramHistoryWindows, AHistoryOverItsLimitIsAnnouncedAtLogIn)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "NbHisto=2\r\n");
        const QString row = QStringLiteral("INSERT INTO Historique (DateHisto, TypeCall) VALUES ('2026-01-01 08:00:00', 'IN')");
        seed(harness, {row, row, row});
        ASSERT_TRUE(s.logIn());
        ASSERT_TRUE(p.waitFor([&] { return windows(p).notice() != nullptr && windows(p).notice()->isVisible(); }));
        p.post([&p] { windows(p).notice()->findChild<QPushButton*>(QStringLiteral("CdeContinuer"))->click(); });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).purge() != nullptr && windows(p).purge()->isVisible(); }));
    });
}

} // namespace

// Named: the test sources are compiled in combined files.
namespace purgeonscreen {

// Where the agent opens the purge dialog when the link to the server closes, and whether its
// error box is open then.
struct PurgeUnderTheLink {
    const char* name;
    bool fromNotice;  // from the oversized-history notice of the log-in; else the history window's button
    bool refusedDays; // a number of days typed that OK refuses, with its error box open
};

void PrintTo(const PurgeUnderTheLink& c, std::ostream* os) { *os << c.name; }

class ProgramPurgeOnScreen : public test::OnScreenTest, public testing::WithParamInterface<PurgeUnderTheLink> {};

bool drawn(const QWidget* w) { return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

// The purge dialogs that exist, shown or not; on the program's thread.
QList<history::FormDelHistorique*> purgeDialogs()
{
    QList<history::FormDelHistorique*> found;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = qobject_cast<history::FormDelHistorique*>(w))
            found << d;
    return found;
}

history::FormDelHistorique* purgeDialog()
{
    const QList<history::FormDelHistorique*> dialogs = purgeDialogs();
    return dialogs.size() == 1 ? dialogs.first() : nullptr;
}

// The agent's own pointer and keys, the program's own boxes: the link's close takes the purge
// dialog away, with the history window it came from and the box it opened, the program goes on
// and ends cleanly, and nothing of the history is purged.
TEST_P(ProgramPurgeOnScreen, TheLinksCloseTakesTheDialogAwayAndPurgesNothing)
{
    const PurgeUnderTheLink& c = GetParam();
    test::ProgramHarness harness;
    harness.runAsTheBinary();
    const QString file = harness.folder().filePath(QStringLiteral("file/Vyl101.db"));
    const int code = harness.execute([&](test::ProgramScript& p) {
        // Three calls of an earlier day, over a limit of two when the notice is to come.
        test::LoggedInProgram s(harness, p, {}, c.fromNotice ? "NbHisto=2\r\n" : "");
        const QString row = QStringLiteral("INSERT INTO Historique (DateHisto, TypeCall, Tel) VALUES ('2026-01-01 08:00:00', 'IN', '0102030405')");
        seed(harness, {row, row, row});
        ASSERT_TRUE(s.logIn());
        const test::XKeyboard keys;
        const auto click = [&](const std::function<QWidget*()>& control) { pointer.click(test::centreOnScreen(p, control)); };

        if (c.fromNotice) {
            ASSERT_TRUE(p.waitFor([&] { return drawn(windows(p).notice()); }));
            click([&] { return windows(p).notice()->findChild<QPushButton*>(QStringLiteral("CdeContinuer")); });
        } else {
            // The dial pad's history button, then the history window's purge button.
            calls::FormClavier& pad = p.windows().formClavier;
            const auto historyButton = [&] { return static_cast<QWidget*>(pad.findChild<QToolButton*>(QStringLiteral("Cde_Historique"))); };
            p.gui([&] {
                pad.showForDialling();
                pad.move(40, 40);
                pad.raise();
            });
            ASSERT_TRUE(p.waitFor([&] { return drawn(&pad) && historyButton() && historyButton()->isVisible(); }));
            click(historyButton);
            ASSERT_TRUE(p.waitFor([&] { return drawn(windows(p).history()); }));
            // Xvfb has no window manager: the window goes clear of the dial pad, on top.
            p.gui([&] {
                windows(p).history()->move(420, 360);
                windows(p).history()->raise();
            });
            ASSERT_TRUE(p.waitFor([&] { return windows(p).history()->pos() == QPoint(420, 360) && drawn(windows(p).history()); }));
            click([&] { return static_cast<QWidget*>(windows(p).history()->toolButton("CdeDelAllJournal")); });
        }
        ASSERT_TRUE(p.waitFor([&] { return drawn(purgeDialog()); })) << "the purge dialog";

        QPointer<QMessageBox> box;
        if (c.refusedDays) {
            click([&] { return purgeDialog()->OptionDelJour(); });
            ASSERT_TRUE(p.waitFor([&] { return purgeDialog()->OptionDelJour()->isChecked(); }));
            p.gui([&] { EXPECT_TRUE(keys.type(purgeDialog()->TxtNbJours(), QStringLiteral("\b-3"))); });
            ASSERT_TRUE(p.waitFor([&] { return purgeDialog()->TxtNbJours()->text() == QLatin1String("-3"); }))
                << qPrintable(p.read<QString>([&] { return purgeDialog()->TxtNbJours()->text(); }));
            click([&] { return purgeDialog()->findChild<QPushButton*>(QStringLiteral("CdeOk")); });
            ASSERT_TRUE(p.waitFor([&] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return drawn(box);
            })) << "the error box";
            EXPECT_EQ(p.read<QString>([&] { return box->text(); }), QStringLiteral("Nombre de jours invalide : -3"));
        }

        s.server.closeGracefully();
        EXPECT_TRUE(p.waitFor([&] { return purgeDialogs().isEmpty() && windows(p).history() == nullptr; }))
            << "the purge dialog or the history window still there";
        if (c.refusedDays) {
            EXPECT_TRUE(p.read<bool>([&] { return box.isNull() || !box->isVisible(); })) << "the box outlived its dialog";
            // The agent answers it, if it is still there.
            if (p.read<bool>([&] { return !box.isNull() && box->isVisible(); })) {
                p.gui([&] { EXPECT_TRUE(keys.type(box, QStringLiteral("\r"))); });
                EXPECT_TRUE(p.waitFor([&] { return box.isNull() || !box->isVisible(); }));
            }
        }
        EXPECT_FALSE(p.ended());
        EXPECT_EQ(test::historyRows(file), 3) << "purged";
        EXPECT_EQ(p.read<bool>([] { return QApplication::activeModalWidget() == nullptr; }), true) << "a box left open";
        EXPECT_TRUE(p.close()) << "the program did not end on its close request";
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(test::historyRows(file), 3);
}

INSTANTIATE_TEST_SUITE_P(, ProgramPurgeOnScreen,
                         testing::Values(PurgeUnderTheLink{"FromTheHistoryWindow", false, false},
                                         PurgeUnderTheLink{"FromTheHistoryWindowWithItsErrorBox", false, true},
                                         PurgeUnderTheLink{"FromTheNoticeWithItsErrorBox", true, true}),
                         [](const testing::TestParamInfo<PurgeUnderTheLink>& i) { return std::string(i.param.name); });

} // namespace purgeonscreen
