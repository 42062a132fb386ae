// The forwarding dialogs and the deflection window driven through their widgets, as the
// agent clicks and types, with the frames they send; and their screenshots on a real X server.
#include "cti/tabcom.h"
#include "features/numrediriger.h"
#include "features/windows/formnumrediriger.h"
#include "features/windows/forwardingwindow.h"
#include "features/windows/forwardingwindows.h"
#include "featurefixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/eventwait.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"
#include "tests/support/testpaths.h"
#include "tests/support/storedsections.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;
using features::ForwardingDialog;

namespace {
using test::kPreredirect;
using test::kRenvoi;

// A double click as the item views take it: a click, then the second press.
void doubleClickRow(QWidget* viewport, QPoint at)
{
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

// Finds a widget by its object name at any depth under the window. A null window or an unknown
// name is a non-fatal failure that returns null, so a test that cannot go on without the widget
// has to assert on the result. To check that a widget is absent, the tests call findChild
// directly, as this helper would report a failure.
template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w ? w->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The fixture is a base class and not a member, so its fakes exist before the windows member is
// built from services() and outlive it at the end of the test.
class FeatureWindowsTest : public ::testing::Test, protected test::FeatureFixture {
protected:
    FeatureWindowsTest()
    {
        // The two numbers of a subscriber differ by the leading 0, which shows which one a window
        // takes: a row of the forwarding grid gives "0205", an entry of the deflection list gives
        // "203".
        subscribers.list = {{QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("0201"), QStringLiteral("201"), false},
                         {QStringLiteral("Durand"), QStringLiteral("Eve"), QStringLiteral("0203"), QStringLiteral("203"), false},
                         {QStringLiteral("Petit"), QStringLiteral("Luc"), QStringLiteral("0205"), QStringLiteral("205"), false}};
    }
    // Shows a dialog for a PBX type and waits until it is exposed, so that the clicks that follow
    // reach a window on screen. The type is set first because the controls depend on it: 100
    // brings FrameTypeRenvoiSiemens, 101 brings OptionRenvoiVYLInterne. A failure here does not
    // stop the test, and the result can be null.
    QWidget* open(qint16 type, ForwardingDialog d)
    {
        pabx.setTypePABX(type);
        windows.open(d);
        QWidget* w = windows.window(d);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w));
        return w;
    }
    void typeInto(QWidget* w, const QString& text)
    {
        // The field is emptied first because a dialog may open with a stored destination, and
        // typed keys would be added to it. The keys go through the field's own key handling, which
        // setText would bypass.
        QLineEdit* station = child<QLineEdit>(w, "PosteDestinataire");
        station->clear();
        QTest::keyClicks(station, text);
    }
    // Options and check boxes take a click on their indicator, not anywhere in their width.
    void clickOn(QWidget* w, const char* name)
    {
        QAbstractButton* b = child<QAbstractButton>(w, name);
        // This assertion only leaves clickOn(); the test that called it goes on with its next
        // step.
        ASSERT_NE(b, nullptr);
        // The indicator sits at the left edge, hence 6 pixels in at half height. A push button
        // takes the click at its centre.
        const bool indicator = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, indicator ? QPoint(6, b->height() / 2) : b->rect().center());
    }

    features::ForwardingWindows windows{services()};
};

// Follows one OK from the chosen option to the frame, then to the closing of the window. The
// option chosen decides the part before the bar, and the typed destination follows it.
TEST_F(FeatureWindowsTest, ExtensionDialogOfPbx100SendsTheExternalForwardingAndUnloads)
{
    QWidget* w = open(100, ForwardingDialog::Extension);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("T350"));
    EXPECT_TRUE(child<QGroupBox>(w, "FrameTypeRenvoiSiemens"));
    // Type 100 must not have this frame at all, so a null result is the success here.
    EXPECT_EQ(w->findChild<QGroupBox*>(QStringLiteral("FrameRenvoiAlcatel")), nullptr);
    EXPECT_EQ(child<QTableWidget>(w, "SpreadBV")->rowCount(), 3);
    clickOn(w, "OptionRenvoiExt");
    typeInto(w, QStringLiteral("5000"));
    clickOn(w, "CdeOk");
    EXPECT_EQ(sender.frames(), QStringList{"99950000062|5000"});
    // Read before the wait below: the window is hidden as soon as OK is handled, but it is
    // unloaded only later, when events run, and the pointer must not be used after that.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.window(ForwardingDialog::Extension) == nullptr; }, 2000))
        << "unloaded once closed";
    EXPECT_FALSE(f.settings.LireParam(kRenvoi, QStringLiteral("Top")).isEmpty())
        << "the geometry is saved";
}

// A refused entry leaves the dialog open and sends nothing, so the same window can then be
// corrected from the grid and sent. The single frame at the end also confirms that the first OK
// added none.
TEST_F(FeatureWindowsTest, ExtensionDialogRefusesLettersAndTakesAGridRow)
{
    QWidget* w = open(101, ForwardingDialog::Extension);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(child<QRadioButton>(w, "OptionRenvoiVYLInterne"));
    typeInto(w, QStringLiteral("abc"));
    clickOn(w, "CdeOk");
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_TRUE(w->isVisible());
    // The recorded question holds the dictionary's texts 365 and 364, joined by a slash.
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("Renvoi/Pas un numero")});
    QTableWidget* grid = child<QTableWidget>(w, "SpreadBV");
    // visualItemRect() answers in viewport coordinates, which is why the viewport and not the
    // table gets the clicks. Row 2 is Petit Luc, and his number replaces the refused "abc" instead
    // of being added to it.
    doubleClickRow(grid->viewport(), grid->visualItemRect(grid->item(2, 1)).center());
    EXPECT_EQ(child<QLineEdit>(w, "PosteDestinataire")->text(), QStringLiteral("0205"));
    clickOn(w, "OptionRenvoiBusy");
    clickOn(w, "CdeOk");
    EXPECT_EQ(sender.frames(), QStringList{"99950000064|0205"});
}

// This kind of forwarding is kept on the client: the destination goes to the settings and no frame
// leaves. The same OK also triggers the pause entry that matches the chosen option and shows the
// cancel entry, whose caption is text 543 followed by the number.
TEST_F(FeatureWindowsTest, ExtensionDialogClientSideForwardingPausesTheAgent)
{
    QWidget* w = open(101, ForwardingDialog::Extension);
    clickOn(w, "OptionRenvoiVYLInterne");
    clickOn(w, "OptionPauseAdministrativeRenvoi");
    typeInto(w, QStringLiteral("600"));
    clickOn(w, "CdeOk");
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(param(QStringLiteral("RenvoiVYLInt")), QStringLiteral("600"));
    EXPECT_EQ(agent.clicks, QStringList{QStringLiteral("PostTraitement")});
    EXPECT_EQ(cancel.captions, QStringList{QStringLiteral("Internes vers 600")});
}

// The kind of forwarding and the call type are two separate choices, and the frame depends on
// both: busy with internal gives 99950000066, no answer with external gives 99950000068.
TEST_F(FeatureWindowsTest, MatraDialogSendsOneFramePerOkAndStaysOpen)
{
    QWidget* w = open(104, ForwardingDialog::Matra);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QPushButton>(w, "CdeAnnuler")->text(), QStringLiteral("T11"));
    clickOn(w, "OptionRenvoiBusy");
    clickOn(w, "OptionRenvoiInt");
    typeInto(w, QStringLiteral("4000"));
    clickOn(w, "CdeOk");
    // The destination is not typed again: the dialog stayed open and still holds 4000, which the
    // second frame must carry.
    clickOn(w, "OptionRenvoiNoAnswer");
    clickOn(w, "OptionRenvoiExt");
    clickOn(w, "CdeOk");
    EXPECT_EQ(sender.frames(), QStringList({"99950000066|4000", "99950000068|4000"}));
    EXPECT_TRUE(w->isVisible());
    clickOn(w, "CdeAnnuler");
    EXPECT_FALSE(w->isVisible());
}

// With type 109 the kind alone decides the frame: no answer gives 99950000067, where type 104 with
// external calls gave 99950000068.
TEST_F(FeatureWindowsTest, MatraDialogOfPbx109HidesTheCallTypes)
{
    QWidget* w = open(109, ForwardingDialog::Matra);
    // The group box is still created, only hidden, so it can be found by name and isHidden() is
    // the right question, not whether it exists.
    EXPECT_TRUE(child<QGroupBox>(w, "FrameRenvoiMatraTypeAppel")->isHidden());
    clickOn(w, "OptionRenvoiNoAnswer");
    typeInto(w, QStringLiteral("4000"));
    clickOn(w, "CdeOk");
    EXPECT_EQ(sender.frames(), QStringList{"99950000067|4000"});
}

// The stored value has to be written before open(), as the dialog fills its field when it is
// shown. OK without any typing then sends that same number.
TEST_F(FeatureWindowsTest, Pbx4004DialogShowsTheStoredDestinationAndSendsItAgain)
{
    setParam(QStringLiteral("RenvoiVYLALL"), QStringLiteral("7000"));
    QWidget* w = open(102, ForwardingDialog::Pabx4004);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLineEdit>(w, "PosteDestinataire")->text(), QStringLiteral("7000"));
    // Searched without a name, so a table called anything else would fail this check too.
    EXPECT_EQ(w->findChild<QTableWidget*>(), nullptr);
    clickOn(w, "CdeOk");
    EXPECT_EQ(sender.frames(), QStringList{"99950000061|7000"});
    EXPECT_FALSE(w->isVisible());
}

// With the box ticked the destination comes from the account's voiceMail, "8888" in the fake, and
// not from the field. That is why nothing is typed before OK.
TEST_F(FeatureWindowsTest, VoiceMailBoxOfTheDialogDisablesTheField)
{
    QWidget* w = open(101, ForwardingDialog::Extension);
    clickOn(w, "CheckRenvMV");
    EXPECT_FALSE(child<QLineEdit>(w, "PosteDestinataire")->isEnabled());
    clickOn(w, "CdeOk");
    EXPECT_EQ(sender.frames(), QStringList{"99950000061|8888"});
}

// The members stand in the order they need each other: the calls take the clock and the durations,
// the logic takes the calls, and the window takes the logic. Moving one up would hand an object to
// a constructor before it is built.
class DeflectionWindowTest : public FeatureWindowsTest {
protected:
    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    features::NumRediriger logic{f.settings, f.logs, sender, calls, subscribers, questions, f.texts};
    features::FormNumRediriger window{logic, f.texts};
};

// Opens the window three times for the same call, once for each way of giving a number, and
// compares the frames together at the end. The typed and the preset number go out under
// 999800001809, the one picked from the list under 999800001709.
TEST_F(DeflectionWindowTest, TypedListedAndPresetNumbersDeflectTheRingingCall)
{
    f.settings.EcrireParam(kPreredirect, QStringLiteral("2Comments"), QStringLiteral("Accueil"));
    f.settings.EcrireParam(kPreredirect, QStringLiteral("2NumtelRedirect"), QStringLiteral("0100"));
    // The call is set up by hand as a ringing one. Its reference 4711 and its device 2001 come
    // back as the second and third fields of the frames, so a mix-up between calls would show.
    const qint32 i = calls.AllouerCom();
    calls[i].RefCom = 4711;
    calls[i].Etat = cti::etat::kSonnerie;
    calls[i].DeviceCom = QStringLiteral("2001");

    logic.openForCall(i);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.LabPreredirection(2)->text(), QStringLiteral("Accueil"));
    EXPECT_EQ(window.ListeBv()->count(), 3);
    QTest::keyClicks(window.TxtRedirection(), QStringLiteral("5000"));
    QTest::mouseClick(window.CdeOk(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());

    logic.openForCall(i);
    QListWidget* list = window.ListeBv();
    // Entry 1 is Durand Eve. The double click only fills the field, without the leading 0; the
    // frame leaves with the OK that follows.
    doubleClickRow(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(window.TxtRedirection()->text(), QStringLiteral("203"));
    QTest::mouseClick(window.CdeOk(), Qt::LeftButton);

    logic.openForCall(i);
    // The preset button is pressed by its number: 2 stands for the settings "2Comments" and
    // "2NumtelRedirect" written above, and 0100 is the number that goes out.
    QTest::mouseClick(window.CdePreRedirection(2), Qt::LeftButton);
    QTest::mouseClick(window.CdeOk(), Qt::LeftButton);
    EXPECT_EQ(sender.frames(), QStringList({"999800001809|4711|2001|5000|", "999800001709|4711|2001|203|",
                                            "999800001809|4711|2001|0100|"}));
}

// Until a deflection opens it the window holds no widgets, its size set; opened, it shows the
// presets and subscribers read meanwhile.
TEST_F(DeflectionWindowTest, TheWindowIsBuiltWhenADeflectionOpensIt)
{
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(window.size(), QSize(320, 360));
    // Written after the window object exists, so the label can only show this preset if the
    // settings are read when the window opens.
    f.settings.EcrireParam(kPreredirect, QStringLiteral("4Comments"), QStringLiteral("Standard"));
    f.settings.EcrireParam(kPreredirect, QStringLiteral("4NumtelRedirect"), QStringLiteral("0300"));
    const qint32 i = calls.AllouerCom();
    calls[i].RefCom = 4711;
    calls[i].Etat = cti::etat::kSonnerie;
    // A ringing call in the table is not enough to build the window; openForCall() does that.
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());

    logic.openForCall(i);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(320, 360));
    EXPECT_EQ(window.LabPreredirection(4)->text(), QStringLiteral("Standard"));
    EXPECT_EQ(window.LabPreredirection(4)->toolTip(), QStringLiteral("0300"));
    EXPECT_EQ(window.ListeBv()->count(), 3);
    // The number field is shown for a call, whereas the configuration mode of the same window
    // hides it.
    EXPECT_TRUE(window.TxtRedirection()->isVisibleTo(&window));
}

// In this mode a click on a label opens an editor for that preset instead of choosing a number. OK
// in the editor has to reach both the settings and the label of the window that is still open, and
// no frame may be sent.
TEST_F(DeflectionWindowTest, ConfigurationModeEditsAPresetThroughItsLabel)
{
    logic.openConfiguration();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.TxtRedirection()->isHidden());
    QTest::mouseClick(window.LabPreredirection(3), Qt::LeftButton);
    // The editor is looked for as the active window first. A platform may not activate a window
    // that has just been shown, so the search falls back to the top-level widgets and takes only a
    // visible editor.
    auto* presetEditor = qobject_cast<features::FormPreConfigRedirection*>(
        QApplication::activeWindow() ? QApplication::activeWindow() : nullptr);
    if (!presetEditor)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<features::FormPreConfigRedirection*>(top); e && e->isVisible())
                presetEditor = e;
    ASSERT_NE(presetEditor, nullptr);
    // The editor must know which label was clicked, since the number of the preset forms the key
    // it writes: 3 gives "3NumtelRedirect".
    EXPECT_EQ(presetEditor->preset(), 3);
    QTest::keyClicks(presetEditor->StrTxtName(), QStringLiteral("Standard"));
    QTest::keyClicks(presetEditor->StrTxtTelephone(), QStringLiteral("0300"));
    QTest::mouseClick(presetEditor->CdeOk(), Qt::LeftButton);
    EXPECT_EQ(window.LabPreredirection(3)->text(), QStringLiteral("Standard"));
    EXPECT_EQ(window.LabPreredirection(3)->toolTip(), QStringLiteral("0300"));
    EXPECT_EQ(f.settings.LireParam(kPreredirect, QStringLiteral("3NumtelRedirect")),
              QStringLiteral("0300"));
    QTest::mouseClick(window.CdeOk(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(sender.sent().empty());
}

using test::takeScreenshot;

// Base of the tests that look at drawn pixels. They use the shipped texts instead of the "T350"
// placeholders, so captions have their real lengths and are compared by text number through
// f.texts.
class FeaturesScreen : public FeatureWindowsTest {
protected:
    void SetUp() override
    {
        // Skipping in SetUp() also keeps the test body from running, so on another platform no
        // screenshot is attempted.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        // An assertion that fails inside the loader only leaves the loader. This wrapper makes
        // SetUp() fail with it, so no test runs on half-loaded texts.
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(f.folder(), f.texts));
    }
};

// The rows of a list or grid column show ink of its text colour.
void expectRowsDrawn(const QImage& shot, const QAbstractItemView* view, int rows, int column = 0)
{
    // A wrong row count ends the helper here, before the loop could ask the model for rows it does
    // not have.
    ASSERT_EQ(view->model()->rowCount(), rows) << qPrintable(view->objectName());
    for (int row = 0; row < rows; ++row) {
        EXPECT_TRUE(test::inkIn(shot, test::cellPlace(view, view->model()->index(row, column)),
                                view->palette().color(QPalette::Text).rgb()))
            << qPrintable(view->objectName()) << " row " << row;
    }
}

// The subscriber list's captions and every subscriber's name and number drawn whole.
void expectWhole(const QImage& shot, const QTableWidget* grid)
{
    // Without this check an empty grid would pass, as the inner loop would have nothing to test.
    ASSERT_GT(grid->rowCount(), 0);
    for (int c = 0; c < 2; ++c) {
        EXPECT_TRUE(test::showsSection(shot, grid->horizontalHeader(), c));
        for (int row = 0; row < grid->rowCount(); ++row)
            EXPECT_TRUE(test::showsCell(shot, grid, grid->model()->index(row, c)));
    }
}

// The frames of a forwarding dialog stand one under the other, the buttons under the last.
void expectStacked(const QWidget& window, std::initializer_list<const char*> frames)
{
    // Starts at -1 so that a first frame at y = 0 still counts as lying below it.
    int bottom = -1;
    for (const char* name : frames) {
        const QRect r = test::placeIn(test::named(window, name));
        // QRect::bottom() is the last row inside the rectangle. A frame at 0 with a height of 100
        // ends at 99: the next may start at 100, but at 99 it would overlap and fail.
        EXPECT_GT(r.top(), bottom) << name;
        EXPECT_TRUE(window.rect().contains(r)) << name;
        bottom = r.bottom();
    }
    for (const char* button : {"CdeOk", "CdeAnnuler"})
        EXPECT_GT(test::placeIn(test::named(window, button)).top(), bottom) << button;
    // x() counts from the parent's left edge, so this comparison has a meaning only while both
    // buttons share a parent.
    EXPECT_LT(test::named(window, "CdeOk")->x(), test::named(window, "CdeAnnuler")->x());
}

// Through the X server: a click on the name's header sorts the subscribers descending in the
// language's order, accents and small letters among the others, the next click ascending; a
// double click then takes the number of the row drawn there.
TEST_F(FeaturesScreen, HeaderClicksSortTheSubscribersInTheLanguagesOrder)
{
    test::SeenPointer pointer;
    // The names are chosen so that a plain comparison of character codes fails: it would give
    // Martin, Zed, de la Tour, Élise, while the language's order is de la Tour, Élise, Martin,
    // Zed. The list is replaced before open(), which fills the grid from it.
    subscribers.list = {{QStringLiteral("Zed"), QStringLiteral("Paul"), QStringLiteral("0301"), QStringLiteral("301"), false},
                        {QStringLiteral("Élise"), QStringLiteral("Roy"), QStringLiteral("0302"), QStringLiteral("302"), false},
                        {QStringLiteral("de la Tour"), QStringLiteral("Anne"), QStringLiteral("0303"), QStringLiteral("303"), false},
                        {QStringLiteral("Martin"), QStringLiteral("Luc"), QStringLiteral("0304"), QStringLiteral("304"), false}};
    QWidget* w = open(101, ForwardingDialog::Extension);
    ASSERT_NE(w, nullptr);
    QTableWidget* grid = child<QTableWidget>(w, "SpreadBV");
    ASSERT_NE(grid, nullptr);
    const QPoint away(1200, 1000);
    // The pointer goes to the same point before each screenshot, so the pictures compared below
    // differ by the order of the rows and not by where it stands.
    ASSERT_TRUE(pointer.moveTo(away));
    const QImage unsorted = takeScreenshot(w, QStringLiteral("forwarding-subscribers-unsorted"));
    ASSERT_FALSE(unsorted.isNull());
    // Until a header is clicked the grid keeps the order of the subscriber list.
    ASSERT_EQ(test::columnTexts(grid, 0), (QStringList{"Zed Paul", "Élise Roy", "de la Tour Anne", "Martin Luc"}));
    // The numbers as drawn: a press on the header makes the grid's first cell current, and the
    // grid keeps that cell in place while its rows move.
    const std::map<QString, QImage> before = test::drawnRows(unsorted, grid, 0, 1);

    const QHeaderView* header = grid->horizontalHeader();
    // The place in the section is given as a fraction of its width, so the click stays on the
    // name's header whatever width the column has.
    const auto clickName = [&](double across) {
        return pointer.click(header->viewport(),
                             QPoint(header->sectionViewportPosition(0) + int(header->sectionSize(0) * across),
                                    header->height() / 2));
    };
    const struct {
        double across; // a second click elsewhere: the window system tells of no move back
        QStringList order;
        const char* screenshot;
    } clicks[] = {
        {0.5, {"Zed Paul", "Martin Luc", "Élise Roy", "de la Tour Anne"}, "forwarding-subscribers-descending"},
        {0.25, {"de la Tour Anne", "Élise Roy", "Martin Luc", "Zed Paul"}, "forwarding-subscribers-ascending"},
    };
    for (const auto& c : clicks) {
        ASSERT_TRUE(clickName(c.across));
        // The click travels through the X server and arrives as an event later, so the order is
        // awaited for up to five seconds instead of being read at once.
        ASSERT_TRUE(test::runEventsUntil([&] { return test::columnTexts(grid, 0) == c.order; }, 5000))
            << qPrintable(test::columnTexts(grid, 0).join(u','));
        ASSERT_TRUE(pointer.moveTo(away));
        const QImage shot = takeScreenshot(w, QLatin1String(c.screenshot));
        ASSERT_FALSE(shot.isNull());
        // The cell texts alone would not show that the screen was repainted. Here the numbers
        // drawn in the new picture are matched with those drawn beside the same names before
        // sorting.
        EXPECT_TRUE(test::drawnInOrder(shot, before, grid, 0, c.order, 1)) << c.screenshot;
        for (int row = 0; row < grid->rowCount(); ++row) {
            EXPECT_TRUE(test::showsCell(shot, grid, grid->model()->index(row, 0))) << row;
        }
    }

    // The row drawn second, double-clicked, gives the destination its number.
    const QPoint second = grid->visualItemRect(grid->item(1, 0)).center();
    // Two real clicks on the same point, which the toolkit itself has to join into a double click,
    // unlike doubleClickRow(), which sends that event directly.
    ASSERT_TRUE(pointer.click(grid->viewport(), second));
    ASSERT_TRUE(pointer.click(grid->viewport(), second));
    QLineEdit* destination = child<QLineEdit>(w, "PosteDestinataire");
    ASSERT_TRUE(test::runEventsUntil([&] { return !destination->text().isEmpty(); }, 5000));
    // The last click left the names ascending, so the second row is Élise Roy with 0302. In the
    // descending order it would have been Martin Luc with 0304.
    EXPECT_EQ(destination->text(), QStringLiteral("0302"));
}

// Takes one picture of each window and checks its size, captions and layout against it. The
// dialogs are opened one after another with their own PBX type, then a deflection window is built
// by hand, as this class does not derive from the deflection fixture.
TEST_F(FeaturesScreen, TheForwardingDialogsAndTheDeflectionWindowAreDrawn)
{
    using test::named;
    using test::px;
    using test::showsText;
    QWidget* station = open(100, ForwardingDialog::Extension);
    typeInto(station, QStringLiteral("5000"));
    {
        // PBX 100: the call kinds of the Siemens frame, at its designed 5145 x 7000 twips.
        const QImage shot = takeScreenshot(station, QStringLiteral("forwarding-pbx100"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = test::screenDpi(station);
        // A twip is 1/1440 inch, so at 96 dpi the width of 5145 becomes 343 pixels. Using the
        // screen's own resolution keeps the check valid on other displays.
        EXPECT_EQ(shot.size(), QSize(px(5145, dpi), px(7000, dpi)));
        // A fixed size smaller than the layout's minimum would press the frames together, and the
        // size check above would still pass.
        EXPECT_LE(station->minimumSizeHint().height(), station->height()) << "no frame squeezed";
        EXPECT_FALSE(station->findChild<QWidget*>(QStringLiteral("FrameRenvoiAlcatel")));
        // Each pair is a widget's object name and the number of the text it must show, so a change
        // in the wording of the dictionary does not touch this list.
        test::expectCaptions(shot, *station, f.texts,
                       {{"FrameTypeRenvoiSiemens", 351}, {"OptionRenvoiAll", 363}, {"OptionRenvoiExt", 362},
                        {"OptionRenvoiInt", 361}, {"FrameDestinataire", 352}, {"CheckRenvMV", 353},
                        {"FrameTypePause", 354}, {"OptionPausePersoRenvoi", 355},
                        {"OptionPauseAdministrativeRenvoi", 356}, {"CdeOk", 357}, {"CdeAnnuler", 358}});
        expectStacked(*station, {"FrameTypeRenvoiSiemens", "FrameDestinataire", "FrameTypePause"});
        EXPECT_TRUE(showsText(shot, named(*station, "PosteDestinataire"), QStringLiteral("5000")));
        auto* grid = station->findChild<QTableWidget*>(QStringLiteral("SpreadBV"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), f.texts.ReadString(359));
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), f.texts.ReadString(360));
        expectRowsDrawn(shot, grid, 3, 0);
        expectRowsDrawn(shot, grid, 3, 1);
        expectWhole(shot, grid);
        // The grid fills the destination frame under the number.
        EXPECT_GT(grid->y(), named(*station, "PosteDestinataire")->geometry().bottom());
    }
    {
        // Matra: the kind and the call type at its designed 5320 x 7100 twips, the subscribers
        // still shown whole under them; the cancel button closes.
        QWidget* matra = open(104, ForwardingDialog::Matra);
        const QImage shot = takeScreenshot(matra, QStringLiteral("forwarding-pbx104"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = test::screenDpi(matra);
        EXPECT_EQ(shot.size(), QSize(px(5320, dpi), px(7100, dpi)));
        EXPECT_LE(matra->minimumSizeHint().height(), matra->height()) << "no frame squeezed";
        auto* grid = matra->findChild<QTableWidget*>(QStringLiteral("SpreadBV"));
        ASSERT_NE(grid, nullptr);
        expectWhole(shot, grid);
        // The cancel button takes text 11 here, where the other two dialogs take 358, because this
        // dialog stays open after OK and the button serves to close it.
        test::expectCaptions(shot, *matra, f.texts,
                       {{"FrameRenvoiMatraType", 351}, {"OptionRenvoiImmediat", 348}, {"OptionRenvoiBusy", 349},
                        {"OptionRenvoiNoAnswer", 347}, {"FrameRenvoiMatraTypeAppel", 346}, {"OptionRenvoiAll", 363},
                        {"OptionRenvoiExt", 362}, {"OptionRenvoiInt", 361}, {"FrameDestinataire", 352},
                        {"CheckRenvMV", 353}, {"FrameTypePause", 354}, {"CdeOk", 357}, {"CdeAnnuler", 11}});
        expectStacked(*matra, {"FrameRenvoiMatraType", "FrameRenvoiMatraTypeAppel", "FrameDestinataire", "FrameTypePause"});
    }
    {
        // 4004: the destination alone, 5670 twips wide; the 1740 twips of its design are too low
        // for the system font, the window takes the height its controls need.
        QWidget* pabx = open(102, ForwardingDialog::Pabx4004);
        const QImage shot = takeScreenshot(pabx, QStringLiteral("forwarding-pbx102"));
        ASSERT_FALSE(shot.isNull());
        const double dpi = test::screenDpi(pabx);
        EXPECT_EQ(shot.width(), px(5670, dpi));
        // Only a lower bound, 116 pixels at 96 dpi, since the height follows the system font; the
        // width above stays exact.
        EXPECT_GE(shot.height(), px(1740, dpi));
        test::expectCaptions(shot, *pabx, f.texts, {{"FrameDestinataire", 352}, {"CheckRenvMV", 353}, {"CdeOk", 357}, {"CdeAnnuler", 358}});
        for (const char* absent : {"SpreadBV", "FrameTypePause", "FrameRenvoiAlcatel", "FrameTypeRenvoiSiemens"})
            EXPECT_FALSE(pabx->findChild<QWidget*>(QString::fromLatin1(absent))) << absent;
        // With a single frame the order has nothing to compare, but the helper still checks that
        // the frame lies inside the window and that both buttons are below it.
        expectStacked(*pabx, {"FrameDestinataire"});
    }

    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    f.settings.EcrireParam(kPreredirect, QStringLiteral("1Comments"), QStringLiteral("Accueil"));
    f.settings.EcrireParam(kPreredirect, QStringLiteral("1NumtelRedirect"), QStringLiteral("0100"));
    features::NumRediriger logic{f.settings, f.logs, sender, calls, subscribers, questions, f.texts};
    features::FormNumRediriger window{logic, f.texts};
    const qint32 i = calls.AllouerCom();
    // Only the state is set. The reference and the device would matter in a frame, and nothing is
    // sent here.
    calls[i].Etat = cti::etat::kSonnerie;
    logic.openForCall(i);
    // The number is given to the logic and not typed, so finding it in the picture shows that the
    // window follows the logic.
    logic.setTxtRedirection(QStringLiteral("0612345678"));
    const QImage shot = takeScreenshot(&window, QStringLiteral("deflection"));
    ASSERT_FALSE(shot.isNull());
    test::expectCaptions(shot, window, f.texts, {{"LabListe", 310}, {"LabRedirection", 311}, {"CdeOk", 10}, {"CdeAnnuler", 13}});
    EXPECT_TRUE(showsText(shot, named(window, "TxtRedirection"), QStringLiteral("0612345678")));
    EXPECT_TRUE(showsText(shot, named(window, "LabPréredirection(1)"), QStringLiteral("Accueil")));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("ListeBv"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    // The list shows the number with its leading 0, although picking an entry puts the one without
    // it into the field.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Martin Paul ( 0201)"));
    expectRowsDrawn(shot, list, 3);
    // Only preset 1 is stored, yet the buttons 1 to 5 must all be there: an empty preset does not
    // hide its button.
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(named(window, qPrintable(QStringLiteral("CdePréRedirection(%1)").arg(n)))->isVisible()) << n;
}

} // namespace
