// The database windows of the running program: a call that rang and was cleared appears in
// the history window and is called back from there; a contact started by the decoder after
// an unknown caller; the notice of an oversized history at log-in.
#include "loggedinprogram.h"
#include "tests/support/ctiframes.h"

#include "calls/windows/frmcall.h"
#include "history/agentschema.h"
#include "history/filterrules.h"
#include "history/windows/formfiltrage.h"
#include "history/historylist.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/formdelhistorique.h"
#include "history/windows/formhistorique.h"
#include "history/windows/historywindows.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

history::HistoryWindows& windows(test::ProgramScript& p) { return p.windows().historyWindows; }

// The history grid's kind and number of each row; on the program's thread.
QStringList historyRows(test::ProgramScript& p)
{
    QStringList out;
    history::FormHistorique* w = windows(p).historique();
    if (!w || !w->SpreadHisto()->model())
        return out;
    QAbstractItemModel* m = w->SpreadHisto()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, history::HistoryModel::kGenre).data().toString() + QLatin1Char(' ')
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

        p.post([&p] { windows(p).ouvrirHistorique(); });
        ASSERT_TRUE(p.waitFor([&] { return historyRows(p).size() == 1; }));
        EXPECT_EQ(p.read<QStringList>([&p] { return historyRows(p); }), QStringList{"Perdu 01 02 03 04 05"});
        p.post([&p] {
            history::FormHistorique* w = windows(p).historique();
            w->SpreadHisto()->setCurrentIndex(w->SpreadHisto()->model()->index(0, 0));
            w->bouton("CdeRappelerJournal")->click();
        });
        EXPECT_TRUE(s.server.expect("999800001401|00102030405", 5000)) << qPrintable(s.server.lastError());
    });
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
        ASSERT_TRUE(p.waitFor([&] { return windows(p).annuaire() != nullptr; }));
        EXPECT_EQ(p.read<QString>([&p] { return windows(p).annuaire()->TxtTel1()->text(); }),
                  QStringLiteral("0102030405"));
    });
}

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
        p.post([&p] { windows(p).ouvrirFiltrage(); });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).filtrage() && windows(p).filtrage()->SpreadFiltre()->model(); }));
        p.post([&p] {
            QAbstractItemModel* m = windows(p).filtrage()->SpreadFiltre()->model();
            m->setData(m->index(0, history::FilterRules::kImmediat), Qt::Checked, Qt::CheckStateRole);
            windows(p).filtrage()->close();
        });
        ASSERT_TRUE(p.waitFor([&] { return windows(p).filtrage() == nullptr; }));
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, "09|4711|2001|3000|"), 5000)) << qPrintable(s.server.lastError());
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
