// The directory, filtering-rules and history windows driven offscreen through their widgets
// against a temporary agent database, with the rows checked after each action; and, under
// Xvfb, their screenshots.
#include "tests/history/windowlogicfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"

#include "history/directorybook.h"
#include "history/filterengine.h"
#include "history/filterrules.h"
#include "history/historylist.h"
#include "history/historypurge.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/formdelhistorique.h"
#include "history/windows/formfiltrage.h"
#include "history/windows/formhistorique.h"
#include "history/windows/historywindows.h"

#include <QStyledItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace dalvora::test {
namespace {

using history::DirectoryBook;
using history::FilterRules;
using history::HistoryModel;

class DatabaseWindowsTest : public WindowLogicFixture {
protected:
    DatabaseWindowsTest()
        : directory(db, settings, logs, dialler), filter(db, subscriberList, logs),
          history({db, settings, logs, texts, questions, dialler, launcher, card, [] { return QDate(2026, 12, 15); }}),
          purge(db, logs), windows({directory, filter, history, purge}, texts, questions)
    {
        subscriberList.list = {{"Anna", "Blum", "401", "0611111111"}};
        folder.write(QStringLiteral("VYL.lg"), readAll(shareDir() + QStringLiteral("/VYL.lg")));
        texts.loadAtStart();
    }
    ~DatabaseWindowsTest() override { windows.closeAll(); }

    void contacts(const QList<QStringList>& list)
    {
        RawDb raw(localDbPath());
        for (const QStringList& c : list)
            raw.exec(QStringLiteral("INSERT INTO Annuaire (Societe, Nom, Prenom, Tel1, Tel2, Tel3) VALUES (?, ?, ?, ?, ?, ?)"),
                     {c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5)});
    }
    void calls(const QList<QStringList>& list)
    {
        RawDb raw(localDbPath());
        for (const QStringList& c : list)
            raw.exec(QStringLiteral("INSERT INTO Historique (DateHisto, TypeCall, Tel, Identification, Ref, AffTps) "
                                    "VALUES (?, ?, ?, ?, 0, ?)"),
                     {c.value(0), c.value(1), c.value(2), c.value(3), c.value(4).isEmpty() ? QVariant() : c.value(4)});
    }
    static QStringList column(QTableView* view, int c)
    {
        QStringList out;
        QAbstractItemModel* m = view->model();
        while (m->canFetchMore(QModelIndex()))
            m->fetchMore(QModelIndex());
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data().toString();
        return out;
    }
    template <typename T>
    static T* child(QWidget* w, const char* name)
    {
        T* found = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void selectRows(QTableView* view, const QList<int>& rows)
    {
        view->clearSelection();
        for (int r : rows)
            view->selectionModel()->select(view->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Windows deleted on close are gone once the deferred deletions ran.
    static void deleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void clickCell(QTableView* view, int row, int column)
    {
        const QRect r = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    QStringList table(const QString& sql, const char* field)
    {
        QStringList out;
        for (const QVariantMap& r : rows(sql))
            out << r.value(QString::fromLatin1(field)).toString();
        return out;
    }

    FakeSubscribers subscriberList;
    DirectoryBook directory;
    FilterRules filter;
    history::HistoryList history;
    history::HistoryPurge purge;
    history::HistoryWindows windows;
};

TEST_F(DatabaseWindowsTest, DirectoryWindowSortsFindsAndDialsFromItsGrid)
{
    contacts({{"Orion", "Lac", "Eva", "0611111111"}, {"alpha", "Roy", "Jo", "+33 6 22", "", "0633"}, {"Marbre", "Vent"}});
    windows.openDirectory();
    history::FormAnnuaireVYL* w = windows.busDirectory();
    ASSERT_NE(w, nullptr);
    QTableView* grid = w->SpreadAnnuaire();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Répertoire"));
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Société"));
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), (QStringList{"alpha", "Marbre", "Orion"}));
    // Header clicks: descending, then ascending again.
    grid->horizontalHeader()->sectionClicked(DirectoryBook::kSociete);
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), (QStringList{"Orion", "Marbre", "alpha"}));
    // Find by the longest beginning, from the current column.
    grid->setCurrentIndex(grid->model()->index(0, DirectoryBook::kNom));
    QTest::keyClicks(w->StrFind(), QStringLiteral("vz"));
    child<QToolButton>(w, "CdeFind")->click();
    EXPECT_EQ(column(grid, DirectoryBook::kNom), (QStringList{"Lac", "Roy", "Vent"}));
    EXPECT_EQ(grid->currentIndex().row(), 2);
    // The dial button before a number dials its cleaned form.
    clickCell(grid, 1, DirectoryBook::kButton1);
    EXPECT_EQ(dialler.dialled, QStringList{"+33622"});
    // The dial menu of the one selected row lists its numbers.
    selectRows(grid, {1});
    QMenu* menu = w->dialMenu();
    ASSERT_NE(menu, nullptr);
    QStringList visible;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            visible << a->text();
    EXPECT_EQ(visible, (QStringList{"Tél. direct : +33 6 22", "Mobile : 0633"}));
    selectRows(grid, {0, 1});
    EXPECT_EQ(w->dialMenu(), nullptr);
}

TEST_F(DatabaseWindowsTest, DirectoryWithoutItsNetworkFileShowsItsHeadersOverNoRows)
{
    setPath(folder.filePath(QStringLiteral("absent/share")));
    windows.openDirectory();
    QTableView* grid = windows.busDirectory()->SpreadAnnuaire();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nom"));
    EXPECT_TRUE(traceLog().contains(" VYL 8 CheminReseau : "));
}

TEST_F(DatabaseWindowsTest, DirectoryEntryFrameSavesOnlyNamedContacts)
{
    windows.newDirectoryCard(QStringLiteral("06 12 34 56 78"));
    history::FormAnnuaireVYL* w = windows.busDirectory();
    ASSERT_NE(w, nullptr);
    auto* frame = child<QGroupBox>(w, "FrameAjout");
    EXPECT_FALSE(frame->isHidden());
    EXPECT_FALSE(w->SpreadAnnuaire()->isEnabled());
    EXPECT_EQ(w->TxtTel1()->text(), QStringLiteral("06 12 34 56 78"));
    child<QPushButton>(w, "CdeAjouter")->click();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(w->SpreadAnnuaire()->isEnabled());
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Annuaire")).isEmpty());

    w->CdeToolBar_Ajouter_Click();
    auto* nameText = child<QLineEdit>(w, "TxtNom");
    QTest::keyClicks(nameText, QString(1000, QLatin1Char('x')));
    EXPECT_EQ(nameText->text().size(), 30);
    w->TxtTel1()->setText(QStringLiteral("06 12 34 56 78"));
    child<QPushButton>(w, "CdeAjouter")->click();
    EXPECT_EQ(table(QStringLiteral("SELECT Nom, Tel1 FROM Annuaire"), "Tel1"), QStringList{"0612345678"});
    EXPECT_EQ(column(w->SpreadAnnuaire(), DirectoryBook::kNom), QStringList{QString(30, QLatin1Char('x'))});

    w->CdeToolBar_Ajouter_Click();
    QTest::keyClicks(nameText, QStringLiteral("Cancelled"));
    child<QPushButton>(w, "CdeAnnuler")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 1);
}

TEST_F(DatabaseWindowsTest, DirectoryDeletesOnlyWholeRowsAndKeepsItsPlaceAndOptions)
{
    contacts({{"A"}, {"B"}, {"C"}});
    windows.openDirectory();
    history::FormAnnuaireVYL* w = windows.busDirectory();
    QTableView* grid = w->SpreadAnnuaire();
    grid->selectionModel()->select(grid->model()->index(0, 0), QItemSelectionModel::Select);
    child<QToolButton>(w, "Cde_SupprimerContact")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 3);
    selectRows(grid, {0, 2});
    child<QToolButton>(w, "Cde_SupprimerContact")->click();
    EXPECT_EQ(table(QStringLiteral("SELECT Societe FROM Annuaire"), "Societe"), QStringList{"B"});
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), QStringList{"B"});

    child<QCheckBox>(w, "OptionCreationFiche")->click();
    EXPECT_EQ(settings.LireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire"), QStringLiteral("CreateFicheAuto")),
              QStringLiteral("Oui"));
    w->move(40, 50);
    w->close();
    deleteClosed();
    EXPECT_EQ(windows.busDirectory(), nullptr);
    EXPECT_FALSE(settings.LireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire"), QStringLiteral("Width")).isEmpty());
    EXPECT_FALSE(directory.isOpen());
}

TEST_F(DatabaseWindowsTest, ALockedFileRefusesTheEditWithAnErrorBoxAndKeepsTheRow)
{
    contacts({{"Kept", "", "", "0611"}});
    windows.openDirectory();
    QTableView* grid = windows.busDirectory()->SpreadAnnuaire();
    RawDb other(localDbPath());
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    grid->model()->setData(grid->model()->index(0, DirectoryBook::kSociete), QStringLiteral("Changed"));
    other.exec(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(questions.asked.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(questions.asked.size(), 1);
    EXPECT_TRUE(questions.asked[0].startsWith(QStringLiteral("Répertoire/Enregistrement impossible : ")));
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), QStringList{"Kept"});
    EXPECT_EQ(table(QStringLiteral("SELECT Societe FROM Annuaire"), "Societe"), QStringList{"Kept"});
}

TEST_F(DatabaseWindowsTest, FilteringWindowEditsRulesAndCompletesThemOnClose)
{
    windows.openFiltering();
    history::FormFiltrage* w = windows.filteringWindow();
    ASSERT_NE(w, nullptr);
    QTableView* rules = w->SpreadFiltre();
    w->newRow();
    QAbstractItemModel* m = rules->model();
    ASSERT_EQ(m->rowCount(), 1);
    m->setData(m->index(0, FilterRules::kTelephone), QStringLiteral("061"));
    m->setData(m->index(0, FilterRules::kDestination), QStringLiteral("Anna Blum"));
    m->setData(m->index(0, FilterRules::kTypevia), history::FilterEngine::kPosteOccupe);
    // The condition shows as its dictionary text, stored as the engine's word.
    const QModelIndex typevia = m->index(0, FilterRules::kTypevia);
    EXPECT_EQ(static_cast<QStyledItemDelegate*>(rules->itemDelegateForIndex(typevia))->displayText(typevia.data(), QLocale()),
              QStringLiteral("Poste occupé"));
    // A right click other than a single click makes the cell current, with no menu.
    EXPECT_EQ(w->rightClick(rules, m->index(0, 1), 1), nullptr);
    EXPECT_EQ(rules->currentIndex(), m->index(0, 1));
    EXPECT_NE(w->rightClick(rules, m->index(0, 1), 0), nullptr);

    w->Tabulateur()->setCurrentIndex(1);
    for (int i = 0; i < 3; ++i) {
        w->newRow();
        QAbstractItemModel* e = w->Spreadexeption()->model();
        e->setData(e->index(i, 0), QStringLiteral("07%1").arg(i));
    }
    w->Spreadexeption()->selectionModel()->select(w->Spreadexeption()->model()->index(1, 0), QItemSelectionModel::Select);
    w->MnuSupprimer_Click();
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Exceptions")).size(), 3);
    selectRows(w->Spreadexeption(), {0, 1, 2});
    w->MnuSupprimer_Click();
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Exceptions")).isEmpty());

    child<QPushButton>(w, "CdeOk")->click();
    deleteClosed();
    EXPECT_EQ(windows.filteringWindow(), nullptr);
    const auto all = rows(QStringLiteral("SELECT Telephone, Numero, Tempo, Typevia FROM Redirection"));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0]["Numero"].toString(), QStringLiteral("401"));
    EXPECT_EQ(all[0]["Tempo"].toInt(), 5);
    EXPECT_EQ(all[0]["Typevia"].toString(), history::FilterEngine::kPosteOccupe);
}

TEST_F(DatabaseWindowsTest, HistoryWindowShowsCallsBackDeletesAndPurges)
{
    calls({{"2026-12-14 09:00:00", "OUT", "0611111111", "Ancien", "5 s"},
           {"2026-12-15 10:00:00", "IN", "0622222222", "Perdu", ""},
           {"2026-12-15 11:00:00", "TR", "0633333333", "Transfert", "1 mn 0 s"}});
    windows.openHistory();
    history::FormHistorique* w = windows.history();
    ASSERT_NE(w, nullptr);
    QTableView* grid = w->SpreadHisto();
    EXPECT_EQ(column(grid, HistoryModel::kTel), (QStringList{"06 33 33 33 33", "06 22 22 22 22", "06 11 11 11 11"}));
    EXPECT_EQ(column(grid, HistoryModel::kCategory), (QStringList{"Transféré", "Perdu", "Sortant"}));
    EXPECT_TRUE(grid->isColumnHidden(HistoryModel::kRefHisto));
    // Today's calls only, and back.
    w->toolButton("CdeAujourdhui")->click();
    EXPECT_EQ(column(grid, HistoryModel::kTel).size(), 2);
    EXPECT_EQ(w->toolButton("CdeAujourdhui")->toolTip(), QStringLiteral("Afficher tous les appels"));
    w->toolButton("CdeAujourdhui")->click();
    EXPECT_EQ(column(grid, HistoryModel::kTel).size(), 3);
    // A double click calls back; Enter calls back the current row.
    Q_EMIT grid->doubleClicked(grid->model()->index(1, HistoryModel::kTel));
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(dialler.dialled, (QStringList{"06 22 22 22 22", "06 33 33 33 33"}));
    // Delete the selected rows after Yes.
    selectRows(grid, {0, 2});
    w->toolButton("CdeSupJourNal")->click();
    EXPECT_EQ(table(QStringLiteral("SELECT Tel FROM Historique"), "Tel"), QStringList{"0622222222"});
    EXPECT_EQ(column(grid, HistoryModel::kTel), QStringList{"06 22 22 22 22"});
    // Add the number to the directory: a new contact with it.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    w->toolButton("CdeRepertoire")->click();
    ASSERT_NE(windows.busDirectory(), nullptr);
    EXPECT_EQ(windows.busDirectory()->TxtTel1()->text(), QStringLiteral("06 22 22 22 22"));
    // The purge dialog, modal, then the grid is filled again.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<history::FormDelHistorique*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->OptionTous()->setChecked(true);
        dialog->findChild<QPushButton*>(QStringLiteral("CdeOk"))->click();
    });
    w->toolButton("CdeDelAllJournal")->click();
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Historique")).isEmpty());
    EXPECT_TRUE(column(grid, HistoryModel::kTel).isEmpty());
}

TEST_F(DatabaseWindowsTest, PurgeDialogRefusesABadNumberOfDaysAndStaysOpen)
{
    calls({{"2026-01-01 09:00:00", "IN", "0611"}});
    windows.openPurge();
    history::FormDelHistorique* d = windows.purge();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->OptionToday()->isChecked());
    EXPECT_EQ(d->TxtNbJours()->text(), QStringLiteral("8"));
    d->OptionDelJour()->setChecked(true);
    d->TxtNbJours()->setText(QStringLiteral("-3"));
    d->CdeOk_Click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(questions.asked.size(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Historique")).size(), 1);
    d->TxtNbJours()->setText(QStringLiteral("8"));
    d->CdeOk_Click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Historique")).isEmpty());
}

TEST_F(DatabaseWindowsTest, NoticeRefusesItsCloseBoxAndLeadsToThePurge)
{
    windows.warnLargeHistory();
    history::FormInfoHisto* n = windows.notice();
    ASSERT_NE(n, nullptr);
    n->close();
    EXPECT_TRUE(n->isVisible());
    QTest::keyClick(n, Qt::Key_Escape);
    EXPECT_TRUE(n->isVisible());
    n->findChild<QPushButton*>(QStringLiteral("CdeContinuer"))->click();
    EXPECT_FALSE(n->isVisible());
    ASSERT_NE(windows.purge(), nullptr);
    EXPECT_TRUE(windows.purge()->isVisible());
    EXPECT_FALSE(windows.purge()->isModal());
}

class HistoryWindowsScreen : public DatabaseWindowsTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    }
    void save(QWidget& w, const char* name, int)
    {
        const QImage shot = test::takeScreenshot(&w, QString::fromLatin1(name), {20, 20});
        ASSERT_FALSE(shot.isNull());
        w.hide();
    }
};

TEST_F(HistoryWindowsScreen, TheThreeWindowsWithRowsAreDrawnOnTheScreen)
{
    contacts({{"Orion Conseil", "Lac", "Eva", "0611111111", "0140000000", "0699999999"},
              {"Alpha Transports", "Roy", "Jo", "0622222222"},
              {"Marbre et Fils", "Vent", "Paul", "", "0155555555"}});
    calls({{"2026-12-15 09:12:00", "IN", "0611111111", "Orion Conseil - Lac  Eva", "2 mn 5 s"},
           {"2026-12-15 10:03:00", "IN", "0622222222", "Alpha Transports - Roy  Jo", ""},
           {"2026-12-15 11:40:00", "OUT", "0155555555", "Marbre et Fils", "45 s"},
           {"2026-12-15 14:20:00", "TR", "0644444444", "", "1 h 2 mn 5 s"},
           {"2026-12-15 16:05:00", "AUT", "0655555555", "Campagne", "12 s"}});
    insert(QStringLiteral("INSERT INTO Redirection (Telephone, Destination, Typevia, Immediat, Tempo, Commentaire) "
                          "VALUES ('061', 'Anna Blum', 'Poste Libre', 1, 5, 'Clients Paris'), "
                          "('*', 'Anna Blum', 'Poste Occupé', 0, 10, 'Sans numéro')"));
    insert(QStringLiteral("INSERT INTO Exceptions (Telephone, Commentaire) VALUES ('0611111111', 'Direction')"));

    windows.openDirectory();
    save(*windows.busDirectory(), "history-directory", 20);
    windows.openFiltering();
    save(*windows.filteringWindow(), "history-filtering", 20);
    windows.openHistory();
    save(*windows.history(), "history-calls", 20);
    windows.openPurge();
    save(*windows.purge(), "history-purge", 10);
}

} // namespace
} // namespace dalvora::test
