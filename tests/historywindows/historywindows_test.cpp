// The directory, filtering-rules and history windows driven offscreen through their widgets
// against a temporary agent database, with the rows checked after each action; and, under
// Xvfb, their screenshots.
#include "tests/history/windowlogicfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"
#include "tests/support/eventwait.h"
#include "tests/support/seenpointer.h"
#include "tests/support/xkeyboard.h"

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
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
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

// Puts the windows over the real logic and one temporary database: a test acts on the widgets,
// then reads the rows back through a raw connection. The windows are given the four logic objects,
// so they stay declared last and are destroyed first. The history's clock is fixed at 15 December
// 2026, which decides what counts as today.
class DatabaseWindowsTest : public WindowLogicFixture {
protected:
    DatabaseWindowsTest()
        : directory(db, settings, logs, dialler, texts.order()), filter(db, subscriberList, logs),
          history({db, settings, logs, texts, questions, dialler, launcher, card, [] { return QDate(2026, 12, 15); }}),
          purge(db, logs), windows({directory, filter, history, purge}, texts, questions)
    {
        subscriberList.list = {{"Anna", "Blum", "401", "0611111111"}};
        // The dictionary is put in the folder before the texts are loaded, since the tests compare
        // titles and headers with its words.
        folder.write(QStringLiteral("VYL.lg"), readAll(shareDir() + QStringLiteral("/VYL.lg")));
        texts.loadAtStart();
    }
    // Closes what a test left open while the logic objects and the fakes of the fixture still
    // exist.
    ~DatabaseWindowsTest() override { windows.closeAll(); }

    // Fields missing at the end of a list are read as empty strings, so {"A"} is a contact with a
    // company alone.
    void contacts(const QList<QStringList>& list)
    {
        RawDb raw(localDbPath());
        for (const QStringList& c : list)
            raw.exec(QStringLiteral("INSERT INTO Annuaire (Societe, Nom, Prenom, Tel1, Tel2, Tel3) VALUES (?, ?, ?, ?, ?, ?)"),
                     {c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5)});
    }
    // An empty fifth field is stored as NULL, not as an empty text. An incoming call without a
    // duration is the one the history shows as missed.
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
        // The model may hand over its rows in portions, and rowCount() counts those fetched so
        // far. All are fetched first so that the comparison covers the whole column.
        while (m->canFetchMore(QModelIndex()))
            m->fetchMore(QModelIndex());
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data().toString();
        return out;
    }
    template <typename T>
    static T* child(QWidget* w, const char* name)
    {
        // A function that returns a value cannot use ASSERT, so a missing widget is reported here
        // and the null pointer goes back to the caller.
        T* found = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Selects whole rows, which the deletions require, and replaces the earlier selection. The
    // current cell is not set here; tests that need one set it themselves.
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
        // visualRect() answers in the viewport's coordinates, so the click has to go to the
        // viewport and not to the view.
        const QRect r = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Reads one field of a query straight from the file, past the window's model, to show what was
    // really stored.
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
    // alpha comes before Marbre because case is ignored; in byte order the capitals would come
    // first.
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), (QStringList{"alpha", "Marbre", "Orion"}));
    // Header clicks: descending, then ascending again.
    grid->horizontalHeader()->sectionClicked(DirectoryBook::kSociete);
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), (QStringList{"Orion", "Marbre", "alpha"}));
    // Find by the longest beginning, from the current column.
    grid->setCurrentIndex(grid->model()->index(0, DirectoryBook::kNom));
    // No name begins with "vz", so the search falls back to "v" and stops on Vent. The grid is now
    // sorted by Nom, which puts Vent in row 2 and Roy in row 1 for the steps below.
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
    // Roy has no second number, so that entry is hidden and the first and third remain. The menu
    // shows the numbers as stored, spaces included.
    QStringList visible;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            visible << a->text();
    EXPECT_EQ(visible, (QStringList{"Tél. direct : +33 6 22", "Mobile : 0633"}));
    // With two rows selected there is no single contact to dial, so there is no menu at all.
    selectRows(grid, {0, 1});
    EXPECT_EQ(w->dialMenu(), nullptr);
}

TEST_F(DatabaseWindowsTest, DirectoryWithoutItsNetworkFileShowsItsHeadersOverNoRows)
{
    // The path leads to a folder that does not exist. The window must still open with its columns
    // in place, so that the agent sees an empty directory and not a failure.
    setPath(folder.filePath(QStringLiteral("absent/share")));
    windows.openDirectory();
    QTableView* grid = windows.busDirectory()->SpreadAnnuaire();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nom"));
    EXPECT_TRUE(traceLog().contains(" VYL 8 CheminReseau : "));
}

TEST_F(DatabaseWindowsTest, DirectoryEntryFrameSavesOnlyNamedContacts)
{
    // Opens the directory straight on its entry frame with the number filled in. While the frame
    // is shown the grid is disabled, and closing the frame enables it again.
    windows.newDirectoryCard(QStringLiteral("06 12 34 56 78"));
    history::FormAnnuaireVYL* w = windows.busDirectory();
    ASSERT_NE(w, nullptr);
    auto* frame = child<QGroupBox>(w, "FrameAjout");
    EXPECT_FALSE(frame->isHidden());
    EXPECT_FALSE(w->SpreadAnnuaire()->isEnabled());
    EXPECT_EQ(w->TxtTel1()->text(), QStringLiteral("06 12 34 56 78"));
    // A number without a name is not enough: the frame closes as after a save, but no row is
    // written.
    child<QPushButton>(w, "CdeAjouter")->click();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(w->SpreadAnnuaire()->isEnabled());
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Annuaire")).isEmpty());

    w->CdeToolBar_Ajouter_Click();
    auto* nameText = child<QLineEdit>(w, "TxtNom");
    // The field stops at 30 characters however many are typed, and those 30 are what the grid
    // shows after the save.
    QTest::keyClicks(nameText, QString(1000, QLatin1Char('x')));
    EXPECT_EQ(nameText->text().size(), 30);
    w->TxtTel1()->setText(QStringLiteral("06 12 34 56 78"));
    child<QPushButton>(w, "CdeAjouter")->click();
    // The spaces typed in the number are removed before it is stored.
    EXPECT_EQ(table(QStringLiteral("SELECT Nom, Tel1 FROM Annuaire"), "Tel1"), QStringList{"0612345678"});
    EXPECT_EQ(column(w->SpreadAnnuaire(), DirectoryBook::kNom), QStringList{QString(30, QLatin1Char('x'))});

    // The same frame is opened again and left by its cancel button, so the name typed is dropped
    // and the one saved contact remains.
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
    // A single selected cell is not a selected row. The delete button ignores it, which protects a
    // contact the agent had merely clicked.
    grid->selectionModel()->select(grid->model()->index(0, 0), QItemSelectionModel::Select);
    child<QToolButton>(w, "Cde_SupprimerContact")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 3);
    // Rows 0 and 2 go together. Each must be tied to its contact and not to a row number that
    // shifts when the first is removed, or B would be hit.
    selectRows(grid, {0, 2});
    child<QToolButton>(w, "Cde_SupprimerContact")->click();
    EXPECT_EQ(table(QStringLiteral("SELECT Societe FROM Annuaire"), "Societe"), QStringList{"B"});
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), QStringList{"B"});

    // The option is stored in the settings as it is clicked, without waiting for the window to
    // close.
    child<QCheckBox>(w, "OptionCreationFiche")->click();
    EXPECT_EQ(settings.LireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire"), QStringLiteral("CreateFicheAuto")),
              QStringLiteral("Oui"));
    // Closing stores the window's size and closes the directory behind it. The pointer turns null
    // once the deferred deletion has run, which the test forces because no event loop is running.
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
    // The second connection holds the file exclusively, so the edit cannot be saved. The lock is
    // released before the checks, which need to read the file.
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    grid->model()->setData(grid->model()->index(0, DirectoryBook::kSociete), QStringLiteral("Changed"));
    other.exec(QStringLiteral("ROLLBACK"));
    // The error box is not raised inside setData() but afterwards from the event loop. A modal box
    // opened in the middle of a model's edit would run events while the view is still in it.
    EXPECT_TRUE(questions.asked.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(questions.asked.size(), 1);
    EXPECT_TRUE(questions.asked[0].startsWith(QStringLiteral("Répertoire/Enregistrement impossible : ")));
    // The refused text must not stay in the cell, or the grid would show what the file does not
    // hold.
    EXPECT_EQ(column(grid, DirectoryBook::kSociete), QStringList{"Kept"});
    EXPECT_EQ(table(QStringLiteral("SELECT Societe FROM Annuaire"), "Societe"), QStringList{"Kept"});
}

TEST_F(DatabaseWindowsTest, FilteringWindowEditsRulesAndCompletesThemOnClose)
{
    windows.openFiltering();
    history::FormFiltrage* w = windows.filteringWindow();
    ASSERT_NE(w, nullptr);
    QTableView* rules = w->SpreadFiltre();
    // The new row is filled through the model, as the editors of the cells would do it. The
    // destination is a subscriber's name; his number is left out on purpose.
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

    // newRow() and the delete command act on the tab in front, so after this line they concern the
    // exceptions and leave the rule alone.
    w->Tabulateur()->setCurrentIndex(1);
    for (int i = 0; i < 3; ++i) {
        w->newRow();
        QAbstractItemModel* e = w->Spreadexeption()->model();
        e->setData(e->index(i, 0), QStringLiteral("07%1").arg(i));
    }
    // One cell does not count as a row here either: the three exceptions survive this first delete
    // and go with the second, when whole rows are selected.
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
    // Neither value was entered by the test. 401 is the number of the subscriber Anna Blum named
    // as destination, and 5 is the delay given to a rule that has none.
    EXPECT_EQ(all[0]["Numero"].toString(), QStringLiteral("401"));
    EXPECT_EQ(all[0]["Tempo"].toInt(), 5);
    EXPECT_EQ(all[0]["Typevia"].toString(), history::FilterEngine::kPosteOccupe);
}

TEST_F(DatabaseWindowsTest, HistoryWindowShowsCallsBackDeletesAndPurges)
{
    // Three kinds of call over two days. The one of the 14th is what the filter on today must
    // hide, and the incoming one has no duration.
    calls({{"2026-12-14 09:00:00", "OUT", "0611111111", "Ancien", "5 s"},
           {"2026-12-15 10:00:00", "IN", "0622222222", "Perdu", ""},
           {"2026-12-15 11:00:00", "TR", "0633333333", "Transfert", "1 mn 0 s"}});
    windows.openHistory();
    history::FormHistorique* w = windows.history();
    ASSERT_NE(w, nullptr);
    QTableView* grid = w->SpreadHisto();
    // Newest first, with the numbers shown in pairs although they are stored as plain digits.
    EXPECT_EQ(column(grid, HistoryModel::kTel), (QStringList{"06 33 33 33 33", "06 22 22 22 22", "06 11 11 11 11"}));
    // The category comes from the type and the duration together: TR is a transfer, OUT an
    // outgoing call, and IN without a duration a missed one.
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
    // The history hands the dialler the number as shown, with its spaces.
    EXPECT_EQ(dialler.dialled, (QStringList{"06 22 22 22 22", "06 33 33 33 33"}));
    // Delete the selected rows after Yes.
    selectRows(grid, {0, 2});
    w->toolButton("CdeSupJourNal")->click();
    EXPECT_EQ(table(QStringLiteral("SELECT Tel FROM Historique"), "Tel"), QStringList{"0622222222"});
    EXPECT_EQ(column(grid, HistoryModel::kTel), QStringList{"06 22 22 22 22"});
    // Add the number to the directory: a new contact with it.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    w->toolButton("CdeRepertoire")->click();
    // No directory window was open before: the button opens it and fills the first number of a new
    // contact.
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
    // The dialog opens on the mildest choice, today's calls kept out of the purge, with 8 days
    // already proposed for the other.
    EXPECT_TRUE(d->OptionToday()->isChecked());
    EXPECT_EQ(d->TxtNbJours()->text(), QStringLiteral("8"));
    d->OptionDelJour()->setChecked(true);
    d->TxtNbJours()->setText(QStringLiteral("-3"));
    // A negative number brings one message, deletes nothing and leaves the dialog up so that the
    // agent can correct it. With 8 the same button purges and hides the dialog.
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
    // The close box and Escape are tried separately since a window can receive them by different
    // ways. The notice stays until its button is used, and that button opens the purge.
    n->close();
    EXPECT_TRUE(n->isVisible());
    QTest::keyClick(n, Qt::Key_Escape);
    EXPECT_TRUE(n->isVisible());
    n->findChild<QPushButton*>(QStringLiteral("CdeContinuer"))->click();
    EXPECT_FALSE(n->isVisible());
    ASSERT_NE(windows.purge(), nullptr);
    EXPECT_TRUE(windows.purge()->isVisible());
    // Not modal here, whereas the history window opens the same purge as a modal dialog.
    EXPECT_FALSE(windows.purge()->isModal());
}

// Adds the drawing and real input of an X server to the fixture. The checks pair what a model says
// with the pixels of the screenshot, since a right text may still be hidden, cut or drawn in the
// colour of its background.
class HistoryWindowsScreen : public DatabaseWindowsTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test's body from running, so on the offscreen platform
        // nothing tries to move a pointer or take a picture.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    }
    // The callers stop on a null image, as every later check would read its pixels.
    QImage shoot(QWidget& w, const char* name)
    {
        return test::takeScreenshot(&w, QString::fromLatin1(name), {20, 20});
    }
    // Each shown section of a grid's header reads its dictionary text and shows it.
    void expectHeaders(const QImage& shot, const QTableView* view, const QList<int>& textIds)
    {
        const QHeaderView* header = view->horizontalHeader();
        for (int c = 0; c < textIds.size(); ++c) {
            // Identifier 0 stands for a column without a caption, the dial buttons, whose header
            // holds a single space.
            const QString text = textIds[c] ? texts.ReadString(textIds[c]) : QStringLiteral(" ");
            EXPECT_EQ(view->model()->headerData(c, Qt::Horizontal).toString(), text) << c;
            const QRect place = test::headerPlace(header, c);
            // A section partly outside the picture has its text checked but not its ink.
            if (textIds[c] && shot.rect().contains(place)) {
                EXPECT_TRUE(test::inkIn(shot, place, header->palette().color(QPalette::ButtonText).rgb()))
                    << qPrintable(view->objectName()) << " header " << c;
            }
        }
    }
    // The cells of a column read these texts, each drawn in the grid's text colour.
    void expectColumn(const QImage& shot, const QTableView* view, int column, const QStringList& cells)
    {
        // The row count is settled first and ends the helper when it is wrong, so the loop neither
        // misses extra rows nor asks for absent ones.
        ASSERT_EQ(view->model()->rowCount(), cells.size()) << qPrintable(view->objectName());
        for (int row = 0; row < cells.size(); ++row) {
            const QModelIndex index = view->model()->index(row, column);
            EXPECT_EQ(index.data().toString(), cells[row]) << row;
            // An empty cell has its text compared but no ink looked for, as there is nothing to
            // draw.
            if (!cells[row].isEmpty()) {
                // A lone small sign such as "*" inks only a pixel or two at full strength.
                EXPECT_TRUE(test::inkIn(shot, test::cellPlace(view, index), view->palette().color(QPalette::Text).rgb(),
                                        48, cells[row].size() < 2 ? 1 : 3))
                    << qPrintable(view->objectName()) << " row " << row << " column " << column;
            }
        }
    }
    // The captions and the cells holding a text of these columns are drawn whole.
    static void expectWhole(const QImage& shot, const QTableView* view, const QList<int>& columns)
    {
        for (int c : columns) {
            EXPECT_TRUE(test::showsSection(shot, view->horizontalHeader(), c));
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, c);
                // Cells without text are passed over; a contact without a second number is not a
                // drawing fault.
                if (!index.data().toString().isEmpty()) {
                    EXPECT_TRUE(test::showsCell(shot, view, index));
                }
            }
        }
    }
    // Each menu of a window's menu bar shows its title.
    void expectMenuBar(const QImage& shot, const QWidget& window, const QList<int>& textIds)
    {
        auto* bar = window.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        const QList<QAction*> menus = bar->actions();
        // Stops here when the counts differ, since the identifiers are read by the position of the
        // menu.
        ASSERT_EQ(menus.size(), textIds.size());
        for (int m = 0; m < menus.size(); ++m) {
            EXPECT_EQ(menus[m]->text(), texts.ReadString(textIds[m]));
            // The geometry is given inside the menu bar and has to be moved to the window's
            // coordinates, which are those of the picture.
            const QRect r = bar->actionGeometry(menus[m]);
            EXPECT_TRUE(test::inkIn(shot, QRect(bar->mapTo(&window, r.topLeft()), r.size()),
                                    bar->palette().color(QPalette::ButtonText).rgb()))
                << "menu " << m;
        }
    }
};

// The agent's mouse and keys through the X server: a click on the name's header, then names
// typed into the find box and Return.
TEST_F(HistoryWindowsScreen, TheFindSearchesTheColumnOfTheHeaderClickedCaseAndAccentsIgnored)
{
    SeenPointer pointer;
    const XKeyboard keys;
    // Chosen so that capitals and accents matter: two names begin with É, one with a small letter,
    // and Zoé is typed later without its accent.
    contacts({{"Librairie Centrale", "Martin", "Anne"},
              {"Atelier Dupuis", "Lebrun", "Paul"},
              {"Banque du Nord", "Étienne", "Marc"},
              {"Cabinet Morel", "de la Tour", "Anne"},
              {"Fleurs et Jardins", "Zoé", "Luc"},
              {"Éditions du Lac", "Émilie", "Rose"}});
    windows.openDirectory();
    history::FormAnnuaireVYL& w = *windows.busDirectory();
    ASSERT_FALSE(shoot(w, "history-directory-names").isNull());
    QTableView* grid = w.SpreadAnnuaire();
    // Éditions stands between Cabinet and Fleurs, as if it began with a plain E; by character code
    // it would come last.
    EXPECT_EQ(column(grid, DirectoryBook::kSociete),
              (QStringList{"Atelier Dupuis", "Banque du Nord", "Cabinet Morel", "Éditions du Lac", "Fleurs et Jardins",
                           "Librairie Centrale"}));

    QHeaderView* header = grid->horizontalHeader();
    // The position inside the viewport follows any scrolling, and the middle of the section keeps
    // clear of its edges, where a press would resize the column.
    const QPoint name(header->sectionViewportPosition(DirectoryBook::kNom) + header->sectionSize(DirectoryBook::kNom) / 2,
                      header->height() / 2);
    ASSERT_TRUE(pointer.click(header->viewport(), name));
    // After the ascending sort of the load, the first click sorts descending.
    ASSERT_TRUE(runEventsUntil([&] { return directory.sortColumn() == DirectoryBook::kNom; }, 5000));
    EXPECT_EQ(column(grid, DirectoryBook::kNom), (QStringList{"Zoé", "Martin", "Lebrun", "Étienne", "Émilie", "de la Tour"}));
    // The click on the header hands the keyboard to the find box, so the agent can type at once.
    EXPECT_EQ(QApplication::focusWidget(), w.StrFind());

    struct Case {
        QString typed;
        QString name;
    };
    // The box keeps its text after Return, so each case starts by erasing the one before, or adds
    // to it. Six backspaces remove Lebrun; "TI" then follows the é to make "éTI", which moves on
    // from Émilie to Étienne; three and four backspaces clear the next two.
    const Case cases[] = {
        {QStringLiteral("Lebrun\r"), QStringLiteral("Lebrun")},
        {QStringLiteral("\b\b\b\b\b\bé\r"), QStringLiteral("Émilie")},
        {QStringLiteral("TI\r"), QStringLiteral("Étienne")},
        {QStringLiteral("\b\b\bDE L\r"), QStringLiteral("de la Tour")},
        {QStringLiteral("\b\b\b\bzoe\r"), QStringLiteral("Zoé")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(keys.type(w.StrFind(), c.typed)) << qPrintable(c.typed);
        // The keys travel through the X server and arrive later, so the result is awaited. The
        // column is checked with the name, because a match in another column would be wrong.
        EXPECT_TRUE(runEventsUntil(
            [&] {
                const QModelIndex at = grid->currentIndex();
                return at.column() == DirectoryBook::kNom && at.data().toString() == c.name;
            },
            5000))
            << qPrintable(c.typed) << " found " << qPrintable(grid->currentIndex().data().toString());
    }
    // The click had left the column descending; the find has sorted it ascending.
    EXPECT_EQ(column(grid, DirectoryBook::kNom), (QStringList{"de la Tour", "Émilie", "Étienne", "Lebrun", "Martin", "Zoé"}));
    ASSERT_FALSE(shoot(w, "history-directory-found").isNull());
    w.hide();
}

// After the agent's own write, a number edited in its cell or a contact added in the entry
// frame, the find still searches the column it searched and the dial menu dials the contact
// found there: the write moves, adds or removes its row and leaves the current cell.
TEST_F(HistoryWindowsScreen, AWriteKeepsTheCurrentColumnSoTheNextFindAndDialReachTheRightContact)
{
    SeenPointer pointer;
    const XKeyboard keys;
    enum class Write { EditedNumber, AddedContact };
    for (const Write write : {Write::EditedNumber, Write::AddedContact}) {
        SCOPED_TRACE(write == Write::EditedNumber ? "edited number" : "added contact");
        // Both rounds start from the same three contacts, whatever the first one wrote.
        RawDb(localDbPath()).exec(QStringLiteral("DELETE FROM Annuaire"));
        contacts({{"Acme", "de la Tour", "Anne", "0633333333"},
                  {"Banque du Nord", "Roux", "Marc", "0644444444"},
                  {"Cabinet Morel", "Martin", "Paul", "0655555555"}});
        dialler.dialled.clear();
        windows.openDirectory();
        history::FormAnnuaireVYL& w = *windows.busDirectory();
        ASSERT_FALSE(shoot(w, "history-directory-before-write").isNull());
        QTableView* grid = w.SpreadAnnuaire();
        QHeaderView* header = grid->horizontalHeader();
        // The pointer comes to the header from elsewhere, as the agent's does.
        ASSERT_TRUE(pointer.moveTo(w.StrFind()->mapToGlobal(w.StrFind()->rect().center())));
        ASSERT_TRUE(pointer.click(header->viewport(),
                                  QPoint(header->sectionViewportPosition(DirectoryBook::kNom)
                                             + header->sectionSize(DirectoryBook::kNom) / 2,
                                         header->height() / 2)));
        ASSERT_TRUE(runEventsUntil([&] { return directory.sortColumn() == DirectoryBook::kNom; }, 5000));
        ASSERT_TRUE(keys.type(w.StrFind(), QStringLiteral("de la\r")));
        ASSERT_TRUE(runEventsUntil([&] { return grid->currentIndex().data().toString() == "de la Tour"; }, 5000))
            << qPrintable(grid->currentIndex().data().toString()) << " " << grid->currentIndex().column() << " "
            << qPrintable(w.StrFind()->text());

        QString findText;
        if (write == Write::EditedNumber) {
            // A click on its number cell, the new number typed over it, Return.
            const QModelIndex number = grid->currentIndex().siblingAtColumn(DirectoryBook::kTel1);
            ASSERT_TRUE(pointer.click(grid->viewport(), grid->visualRect(number).center()));
            ASSERT_TRUE(keys.type(grid, QStringLiteral("0611111111\r")));
            // The file is watched and not the cell, since the typed text can show before it is
            // saved.
            ASSERT_TRUE(runEventsUntil(
                [&] { return table(QStringLiteral("SELECT Tel1 FROM Annuaire WHERE Nom = 'de la Tour'"), "Tel1")
                             == QStringList{"0611111111"}; },
                5000));
            EXPECT_EQ(grid->currentIndex().column(), DirectoryBook::kTel1);
            EXPECT_EQ(grid->currentIndex().siblingAtColumn(DirectoryBook::kNom).data().toString(), "de la Tour");
            // The number column is the one searched now.
            findText = QStringLiteral("\b\b\b\b\b0644\r");
        } else {
            ASSERT_TRUE(pointer.click(child<QToolButton>(&w, "CdeToolBar_Ajouter")));
            ASSERT_TRUE(runEventsUntil([&] { return child<QGroupBox>(&w, "FrameAjout")->isVisible(); }, 5000));
            const std::pair<const char*, QString> typed[] = {
                {"TxtSociete", QStringLiteral("Zénith")}, {"TxtNom", QStringLiteral("Durand")}, {"TxtTel1", QStringLiteral("0666666666")}};
            for (const auto& [field, text] : typed) {
                QLineEdit* edit = child<QLineEdit>(&w, field);
                ASSERT_TRUE(keys.type(edit, text));
                // Waits for the text to arrive before the next field is used, otherwise late keys
                // could land in the wrong one. The copy in the capture is needed because C++17
                // does not let a lambda capture a structured binding by name.
                ASSERT_TRUE(runEventsUntil([&, text = text] { return edit->text() == text; }, 5000)) << field;
            }
            ASSERT_TRUE(pointer.click(child<QPushButton>(&w, "CdeAjouter")));
            // The fourth row shows that the contact was added and the grid refilled. The current
            // cell must still be in Nom, or "Roux" would be searched in another column.
            ASSERT_TRUE(runEventsUntil([&] { return grid->model()->rowCount() == 4; }, 5000))
                << qPrintable(table(QStringLiteral("SELECT Nom FROM Annuaire"), "Nom").join(u','));
            EXPECT_EQ(grid->currentIndex().column(), DirectoryBook::kNom);
            findText = QStringLiteral("\b\b\b\b\bRoux\r");
        }
        ASSERT_TRUE(keys.type(w.StrFind(), findText));
        ASSERT_TRUE(runEventsUntil(
            [&] { return grid->currentIndex().siblingAtColumn(DirectoryBook::kNom).data().toString() == "Roux"; }, 5000))
            << "found " << qPrintable(grid->currentIndex().data().toString()) << " in column "
            << grid->currentIndex().column();

        // The dial button's menu, then its direct-number entry.
        QToolButton* dial = child<QToolButton>(&w, "CdeNumerotation");
        ASSERT_TRUE(pointer.click(dial));
        QMenu* menu = nullptr;
        // The assignment inside the condition is intended: it keeps the popup once it appears and
        // is false while there is none.
        ASSERT_TRUE(runEventsUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 5000));
        QAction* direct = menu->findChild<QAction*>(QStringLiteral("MnuTel1"));
        ASSERT_NE(direct, nullptr);
        ASSERT_TRUE(pointer.click(menu, menu->actionGeometry(direct).center()));
        ASSERT_TRUE(runEventsUntil([&] { return !dialler.dialled.isEmpty(); }, 5000));
        // Roux's number in both rounds. Dialling another one would mean that the menu followed a
        // row position from before the write.
        EXPECT_EQ(dialler.dialled, QStringList{"0644444444"});
        ASSERT_FALSE(shoot(w, "history-directory-after-write").isNull());
        // Closed and deleted so that the next round opens a new window with its initial sort and
        // an empty find box.
        w.close();
        deleteClosed();
    }
}

TEST_F(HistoryWindowsScreen, TheThreeWindowsWithRowsAreDrawnOnTheScreen)
{
    using test::showsText;
    // Entered out of alphabetical order, with some numbers missing, so that both the sort and the
    // empty cells are seen.
    contacts({{"Orion Conseil", "Lac", "Eva", "0611111111", "0140000000", "0699999999"},
              {"Alpha Transports", "Roy", "Jo", "0622222222"},
              {"Marbre et Fils", "Vent", "Paul", "", "0155555555"}});
    // Entered oldest first, the reverse of the order expected on the screen, with one call for
    // each of the five row colours.
    calls({{"2026-12-15 09:12:00", "IN", "0611111111", "Orion Conseil - Lac  Eva", "2 mn 5 s"},
           {"2026-12-15 10:03:00", "IN", "0622222222", "Alpha Transports - Roy  Jo", ""},
           {"2026-12-15 11:40:00", "OUT", "0155555555", "Marbre et Fils", "45 s"},
           {"2026-12-15 14:20:00", "TR", "0644444444", "", "1 h 2 mn 5 s"},
           {"2026-12-15 16:05:00", "AUT", "0655555555", "Campagne", "12 s"}});
    insert(QStringLiteral("INSERT INTO Redirection (Telephone, Destination, Typevia, Immediat, Tempo, Commentaire) "
                          "VALUES ('061', 'Anna Blum', 'Poste Libre', 1, 5, 'Clients Paris'), "
                          "('*', 'Anna Blum', 'Poste Occupé', 0, 10, 'Sans numéro')"));
    insert(QStringLiteral("INSERT INTO Exceptions (Telephone, Commentaire) VALUES ('0611111111', 'Direction')"));

    {
        // The directory at its design size of 9750 x 5415 twips: the tools menu, the search row
        // with the option, the grid of nine columns with a dial button before each number.
        windows.openDirectory();
        QWidget& w = *windows.busDirectory();
        const QImage shot = shoot(w, "history-directory");
        ASSERT_FALSE(shot.isNull());
        // A twip is 1/1440 inch, so at 96 dots per inch 9750 x 5415 twips make 650 x 361 pixels.
        // The expected size follows the screen's own resolution.
        EXPECT_EQ(shot.size(), test::twipsRect(0, 0, 9750, 5415, test::screenDpi(&w)).size());
        EXPECT_EQ(w.windowTitle(), texts.ReadString(200));
        expectMenuBar(shot, w, {201});
        EXPECT_TRUE(showsText(shot, test::named(w, "OptionCreationFiche"), texts.ReadString(248)));
        EXPECT_FALSE(test::named(w, "FrameAjout")->isVisible());
        auto* grid = child<QTableView>(&w, "SpreadAnnuaire");
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_GT(test::placeIn(grid).top(), test::placeIn(test::named(w, "StrFind")).bottom());
        // The three zeros are the columns of dial buttons, each just before its number.
        expectHeaders(shot, grid, {204, 205, 206, 0, 207, 0, 208, 0, 209});
        expectColumn(shot, grid, 0, {"Alpha Transports", "Marbre et Fils", "Orion Conseil"});
        expectColumn(shot, grid, 1, {"Roy", "Vent", "Lac"});
        expectColumn(shot, grid, 2, {"Jo", "Paul", "Eva"});
        // Every caption and every name and number is drawn whole at the design size.
        expectWhole(shot, grid, {0, 1, 2, 4, 6, 8});
        // Row 1, Marbre et Fils, has no first number, yet its button is drawn like the others.
        for (int row = 0; row < 3; ++row) {
            EXPECT_TRUE(test::inkIn(shot, test::cellPlace(grid, grid->model()->index(row, 3)),
                                    grid->palette().color(QPalette::ButtonText).rgb()))
                << "the dial button of row " << row;
        }
        w.hide();
    }
    {
        // The rules on the first tab, the close button under the tabs.
        windows.openFiltering();
        QWidget& w = *windows.filteringWindow();
        const QImage shot = shoot(w, "history-filtering");
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(w.windowTitle(), texts.ReadString(290));
        expectMenuBar(shot, w, {293});
        auto* tabs = child<QTabWidget>(&w, "Tabulateur");
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->currentIndex(), 0);
        // The tab's rectangle is relative to the tab bar, hence the mapping to the window before
        // the pixels are read.
        for (const auto& [tab, text] : {std::pair{0, 291}, std::pair{1, 292}}) {
            EXPECT_EQ(tabs->tabText(tab), texts.ReadString(text));
            const QRect r = tabs->tabBar()->tabRect(tab);
            EXPECT_TRUE(test::inkIn(shot, QRect(tabs->tabBar()->mapTo(&w, r.topLeft()), r.size()),
                                    tabs->palette().color(QPalette::WindowText).rgb()))
                << "tab " << tab;
        }
        QWidget* ok = test::named(w, "CdeOk");
        EXPECT_TRUE(showsText(shot, ok, texts.ReadString(301)));
        EXPECT_GT(test::placeIn(ok).top(), test::placeIn(tabs).bottom());
        auto* rules = child<QTableView>(&w, "SpreadFiltre");
        ASSERT_NE(rules, nullptr);
        expectHeaders(shot, rules, {295, 296, 297, 298, 299, 300});
        // The rules stand in the order they were inserted, unlike the directory, which is sorted.
        expectColumn(shot, rules, 0, {"061", "*"});
        expectColumn(shot, rules, 1, {"Anna Blum", "Anna Blum"});
        expectColumn(shot, rules, 5, {"Clients Paris", "Sans numéro"});
        // The condition shows the dictionary's words for the stored ones.
        for (const auto& [row, text] : {std::pair{0, 287}, std::pair{1, 288}}) {
            const QModelIndex cell = rules->model()->index(row, 2);
            auto* delegate = qobject_cast<QStyledItemDelegate*>(rules->itemDelegateForIndex(cell));
            ASSERT_NE(delegate, nullptr);
            EXPECT_EQ(delegate->displayText(cell.data(), QLocale()), texts.ReadString(text)) << row;
            EXPECT_TRUE(test::inkIn(shot, test::cellPlace(rules, cell), rules->palette().color(QPalette::Text).rgb()))
                << texts.ReadString(text).toStdString();
        }
        w.hide();
    }
    {
        // The calls, newest first, each row in the colour of its kind, under the strip of six
        // buttons of 24 x 24 pixels; the client area of 8790 x 4710 twips.
        windows.openHistory();
        QWidget& w = *windows.history();
        const QImage shot = shoot(w, "history-calls");
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), test::twipsRect(0, 0, 8790, 4710, test::screenDpi(&w)).size());
        EXPECT_EQ(w.windowTitle(), texts.ReadString(669));
        QWidget* strip = test::named(w, "Picture1");
        EXPECT_EQ(test::placeIn(strip).topLeft(), QPoint(0, 0));
        // Starts at -1 so that a first button at 0 passes. It then holds the right edge of the
        // button before, so each one must begin beyond it: this checks the order and the absence
        // of overlap together.
        int left = -1;
        for (const char* name : {"CdeDelAllJournal", "CdeRappelerJournal", "CdeSupJourNal", "CdeRepertoire",
                                 "CdeAujourdhui", "CdeFiche"}) {
            auto* button = child<QToolButton>(&w, name);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->iconSize(), QSize(24, 24)) << name;
            const QRect r = test::placeIn(button);
            EXPECT_TRUE(test::placeIn(strip).contains(r)) << name;
            EXPECT_GT(r.left(), left) << name << " in its place in the row";
            left = r.right();
            // A button without its picture would show a few plain colours; more than four in its
            // place means that an image was drawn.
            EXPECT_GT(test::coloursIn(shot, r).size(), 4) << name << " shows its picture";
        }
        auto* grid = child<QTableView>(&w, "SpreadHisto");
        ASSERT_NE(grid, nullptr);
        // QRect::bottom() is the last row inside the rectangle, and one less is allowed, so the
        // grid may touch the strip by a single row of pixels.
        EXPECT_GT(test::placeIn(grid).top(), test::placeIn(strip).bottom() - 1);
        EXPECT_FALSE(grid->verticalHeader()->isVisible());
        expectHeaders(shot, grid, {670, 671, 672, 673, 678});
        // The kind, date, number, correspondent and duration of every call are drawn whole.
        expectWhole(shot, grid, {0, 1, 2, 3, 4});
        EXPECT_TRUE(grid->isColumnHidden(5));
        expectColumn(shot, grid, 3, {"Campagne", "", "Marbre et Fils", "Alpha Transports - Roy  Jo",
                                     "Orion Conseil - Lac  Eva"});
        // In the order of the screen: the 16:05 call of type AUT, the transfer, the outgoing call,
        // the incoming one without a duration, the answered one. The last has the palette's
        // tooltip colour instead of a fixed one, so it follows the desktop.
        const struct {
            int kind;
            QRgb background;
        } rows[] = {{695, qRgb(255, 255, 192)},
                    {676, qRgb(224, 245, 254)},
                    {674, qRgb(255, 224, 192)},
                    {679, qRgb(253, 100, 96)},
                    {675, QApplication::palette().color(QPalette::ToolTipBase).rgb()}};
        for (int row = 0; row < 5; ++row) {
            const QModelIndex kind = grid->model()->index(row, 0);
            EXPECT_EQ(kind.data().toString(), texts.ReadString(rows[row].kind)) << row;
            EXPECT_TRUE(test::inkIn(shot, test::cellPlace(grid, kind), grid->palette().color(QPalette::Text).rgb()))
                << row;
            for (int column = 0; column < 5; ++column) {
                // One pixel is taken off each side to leave out the grid lines, then the part
                // outside the viewport is cut away. What remains is skipped when narrower than 4
                // pixels.
                const QRect cell = test::cellPlace(grid, grid->model()->index(row, column)).adjusted(1, 1, -1, -1);
                const QRect shown = cell.intersected(test::placeIn(grid->viewport()));
                if (shown.width() < 4)
                    continue;
                // More than half the pixels must have the row's colour, which leaves room for the
                // text drawn over it.
                EXPECT_GT(test::pixelsOf(shot, shown, rows[row].background), shown.width() * shown.height() / 2)
                    << "row " << row << " column " << column;
            }
        }
        w.hide();
    }
    {
        // The purge: three exclusive choices in the frame, the number of days between its
        // words, the two buttons under the frame at its edges.
        windows.openPurge();
        QWidget& w = *windows.purge();
        const QImage shot = shoot(w, "history-purge");
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(w.windowTitle(), texts.ReadString(680));
        test::expectCaptions(shot, w, texts,
                             {{"Frame", 681}, {"OptionToday", 682}, {"OptionDelJour", 683}, {"LabJour", 684},
                              {"OptionTous", 685}, {"CdeOk", 10}, {"CdeAnnuler", 13}});
        EXPECT_TRUE(showsText(shot, test::named(w, "TxtNbJours"), QStringLiteral("8")));
        EXPECT_TRUE(child<QRadioButton>(&w, "OptionToday")->isChecked());
        const QRect frame = test::placeIn(test::named(w, "Frame"));
        const QRect today = test::placeIn(test::named(w, "OptionToday"));
        const QRect days = test::placeIn(test::named(w, "OptionDelJour"));
        const QRect all = test::placeIn(test::named(w, "OptionTous"));
        const QRect count = test::placeIn(test::named(w, "TxtNbJours"));
        const QRect word = test::placeIn(test::named(w, "LabJour"));
        // The positions are compared with each other and not with fixed numbers, so the test holds
        // for other fonts and resolutions. Centres and edges that should line up may differ by 2
        // pixels for rounding.
        EXPECT_LT(today.bottom(), days.top());
        EXPECT_LT(days.bottom(), all.top());
        EXPECT_GT(count.left(), days.right());
        EXPECT_GT(word.left(), count.right());
        EXPECT_LE(std::abs(count.center().y() - days.center().y()), 2);
        EXPECT_LE(std::abs(word.center().y() - days.center().y()), 2);
        for (const QRect& r : {today, days, all, count, word})
            EXPECT_TRUE(frame.contains(r));
        const QRect ok = test::placeIn(test::named(w, "CdeOk"));
        const QRect cancel = test::placeIn(test::named(w, "CdeAnnuler"));
        EXPECT_GT(ok.top(), frame.bottom());
        EXPECT_GT(cancel.top(), frame.bottom());
        EXPECT_LE(std::abs(ok.left() - frame.left()), 2);
        EXPECT_LE(std::abs(cancel.right() - frame.right()), 2);
        w.hide();
    }
}

} // namespace
} // namespace dalvora::test
