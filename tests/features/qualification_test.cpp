// The qualification pickers against fakes: the lists they show, what a pick sends to the
// server and the applications, the window's stored place and its layout rules.
#include "cardfixture.h"
#include "features/qualificationpicker.h"

#include <gtest/gtest.h>

using namespace dalvora;
using features::QualificationPicker;
using features::QualifKind;

namespace {

// GoogleTest builds a new fixture for each test, so the codes and calls one test sets up do not
// carry over into the next.
class Pickers : public ::testing::Test, protected test::CardFixture {
protected:
    Pickers()
    {
        codes.reset();
        // The same code is added twice and then a code 0, so group 7 gives three rows: 1 and 2
        // read Vente with code 11, and row 3 is Sans code. The tests below pick rows by these
        // numbers.
        codes.addAcd(7, 11, QStringLiteral("Vente"));
        codes.addAcd(7, 11, QStringLiteral("Vente"));
        codes.addAcd(7, 0, QStringLiteral("Sans code"));
        codes.addIn(4, QStringLiteral("Info"));
        codes.addOut(5, QStringLiteral("Relance"));
        // The screen is given by hand, so the results do not hang on the machine's display. Its
        // halves, 9600 and 7200, are the Left and Top the tests expect of a picker without a
        // usable stored place.
        pickers.acd().setGeometryTwips(QualificationPicker::kDesign, QSize(19200, 14400));
        pickers.incoming().setGeometryTwips(QualificationPicker::kDesign, QSize(19200, 14400));
    }
    // Returns the record's index in the call table, not the call reference; openForCall takes that
    // index.
    qint32 callInfo(qint32 ref, const QString& numberValue)
    {
        const qint32 i = calls.AllouerCom();
        calls[i].RefCom = ref;
        calls[i].Numero = numberValue;
        return i;
    }
};

// Each 514 refills the picker from the group's codes in arrival order, repeats included,
// selects row 1 and tells the server the picker is open.
TEST_F(Pickers, TheAcdPickerShowsTheGroupsCodesAndSaysItIsOpen)
{
    pickers.showAcd(1, QStringLiteral("0102"), QStringLiteral("Dupont"), QStringLiteral("Ventes"),
                        QStringLiteral("4711"));
    const QualificationPicker& p = pickers.acd();
    ASSERT_EQ(p.rows().size(), 3u);
    EXPECT_EQ(p.rows()[0].label, QStringLiteral("Vente"));
    // Row 2 is the repeated code; its tag holds the code as text.
    EXPECT_EQ(p.rows()[1].tag, QStringLiteral("11"));
    // LigneQualif counts from 1 while rows() is indexed from 0, so 1 here means rows()[0].
    EXPECT_EQ(p.LigneQualif(), 1);
    EXPECT_TRUE(p.isVisible());
    // Showing it again while it is already open, with empty texts, still sends a second 611 6
    // frame.
    pickers.showAcd(1, {}, {}, {}, {});
    EXPECT_EQ(window.frames, QStringList({"611 6|", "611 6|"}));
}

// Double-clicking a row picks it without the OK button: the applications get event 32, the server
// gets frame 611 with the code, and the picker hides.
TEST_F(Pickers, AnAcdPickWithACodeIsSentAndHidesThePicker)
{
    pickers.showAcd(1, QStringLiteral("0102"), QStringLiteral("Dupont"), QStringLiteral("Ventes"),
                        QStringLiteral("4711"));
    // Showing the picker has already sent its 611 6 frame; clearing it leaves just what the pick
    // sends.
    window.frames.clear();
    pickers.acd().doubleClickRow(2);
    // After 32 come the group's name, the code, its label, the call reference and the number. The
    // correspondent's name, Dupont, is not passed on.
    EXPECT_EQ(events.events, QStringList({"32|Ventes|11|Vente|4711|0102|"}));
    EXPECT_EQ(window.frames, QStringList({"611 11|"}));
    EXPECT_FALSE(pickers.acd().isVisible());
    // Hiding also stores the window's place, so its width can be read back from the settings.
    EXPECT_EQ(f.settings.LireParam(QStringLiteral("VYL_QUALIF"), QStringLiteral("Width")), QStringLiteral("3200"));
}

// Code 0 is told to the applications only: nothing goes to the server and the picker stays.
TEST_F(Pickers, AnAcdPickOfCode0SendsNothingAndKeepsThePicker)
{
    pickers.showAcd(1, {}, {}, {}, {});
    window.frames.clear();
    pickers.acd().select(3);
    pickers.acd().Cde_Ok_Click();
    // The texts left empty in showAcd keep their separators, so the fields of the event stay at
    // the same positions.
    EXPECT_EQ(events.events, QStringList({"32||0|Sans code|||"}));
    EXPECT_TRUE(window.frames.isEmpty());
    EXPECT_TRUE(pickers.acd().isVisible());
}

// The pick takes the call reference from the record at the given index, and the number from the
// text passed to openForCall. Afterwards the record must have let go of the picker.
TEST_F(Pickers, AnIncomingPickIsSentWithTheCallAndUnloadsThePicker)
{
    const qint32 i = callInfo(4711, QStringLiteral("0102030405"));
    calls[i].FenetreQualif = pickers.openForCall(true, QStringLiteral("01 02 03 04 05"), QStringLiteral("Dupont"), i);
    // Unlike the ACD picker, this one tells the server nothing when it opens.
    EXPECT_TRUE(window.frames.isEmpty());
    pickers.incoming().Cde_Ok_Click();
    // The number keeps the blanks of the displayed text; the record's own Numero, 0102030405, is
    // not used.
    EXPECT_EQ(events.events, QStringList({"32|IN|4|Info|4711|01 02 03 04 05|"}));
    EXPECT_EQ(window.frames, QStringList({"628 101|4|4711|"}));
    EXPECT_EQ(calls[i].FenetreQualif, nullptr);
    EXPECT_FALSE(pickers.incoming().isLoaded());
}

// With no row to pick (an empty list) the OK button does nothing at all.
TEST_F(Pickers, AnEmptyPickSendsNothingAndKeepsThePicker)
{
    // Takes out the outgoing code added by the constructor, which leaves the outgoing list without
    // a row.
    codes.reset();
    const qint32 i = callInfo(4711, QStringLiteral("0102"));
    pickers.openForCall(false, QStringLiteral("0102"), {}, i);
    pickers.outgoing().Cde_Ok_Click();
    EXPECT_TRUE(events.events.isEmpty());
    EXPECT_TRUE(window.frames.isEmpty());
    EXPECT_TRUE(pickers.outgoing().isVisible());
}

// A second incoming call takes the picker over; the first call's end leaves it open.
TEST_F(Pickers, ASecondCallTakesOverThePickerOfItsDirection)
{
    const qint32 first = callInfo(1, QStringLiteral("0101"));
    const qint32 second = callInfo(2, QStringLiteral("0202"));
    calls[first].FenetreQualif = pickers.openForCall(true, QStringLiteral("0101"), {}, first);
    calls[second].FenetreQualif = pickers.openForCall(true, QStringLiteral("0202"), QStringLiteral("B"), second);
    // Both references lead to the same picker, but it now belongs to the second call. Unloading
    // through the first one must therefore change nothing, and IndexCom stays at the second index.
    calls[first].FenetreQualif->unload();
    EXPECT_TRUE(pickers.incoming().isVisible());
    EXPECT_EQ(pickers.incoming().IndexCom(), second);
    calls[second].FenetreQualif->unload();
    EXPECT_FALSE(pickers.incoming().isLoaded());
}

// An ACD place needs both values: a Left of 0 or a missing Top centres it. An incoming one needs
// its Left, while a missing Top becomes 1200. Centring keeps the stored width of 4000 but takes
// the default height of 3800. Widths and heights that are zero, negative or not a number give 3200
// and 3800.
TEST_F(Pickers, TheStoredPlaceIsReadAsEachPickerReadsIt)
{
    struct Row {
        QualifKind kind;
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        QRect expected;
    };
    const QSize screen(19200, 14400);
    const std::vector<Row> rows = {
        {QualifKind::Acd, "2000", "1500", "4000", "5000", {2000, 1500, 4000, 5000}},
        {QualifKind::Acd, "0", "1500", "4000", "5000", {9600, 7200, 4000, 3800}},
        {QualifKind::Acd, "2000", nullptr, "4000", "5000", {9600, 7200, 4000, 3800}},
        {QualifKind::In, "2000", nullptr, "4000", "5000", {2000, 1200, 4000, 5000}},
        {QualifKind::In, nullptr, "1500", "4000", "5000", {9600, 7200, 4000, 3800}},
        {QualifKind::Out, "2000", "1500", "-5", "x", {2000, 1500, 3200, 3800}},
        {QualifKind::Out, "2000", "1500", "0", "0", {2000, 1500, 3200, 3800}},
    };
    for (const Row& r : rows) {
        QualificationPicker p(r.kind, {codes, window, events, calls, identity, f.settings, f.logs});
        const QString s = p.section();
        const auto set = [&](const char* key, const char* v) {
            // A missing value is written as an empty text. Skipping the write instead would leave
            // the value of an earlier row in the same section.
            f.settings.EcrireParam(s, QString::fromUtf8(key), v ? QString::fromUtf8(v) : QString());
        };
        set("Left", r.left);
        set("Top", r.top);
        set("Width", r.width);
        set("Height", r.height);
        EXPECT_EQ(p.readPosition(screen), r.expected) << qPrintable(s) << " " << (r.left ? r.left : "-") << " "
                                                       << (r.top ? r.top : "-");
    }
}

// A place off the screen is not stored: the last stored Left and Top stay.
TEST_F(Pickers, APlaceOffTheScreenKeepsTheLastStoredOne)
{
    QualificationPicker& p = pickers.acd();
    // Both values miss the screen: Left is negative and Top 20000 lies below its height of 14400.
    p.setGeometryTwips({-300, 20000, 3500, 4000}, QSize(19200, 14400));
    f.settings.EcrireParam(p.section(), QStringLiteral("Left"), QStringLiteral("2000"));
    f.settings.EcrireParam(p.section(), QStringLiteral("Top"), QStringLiteral("1500"));
    p.SavPositionQualif();
    EXPECT_EQ(f.settings.LireParam(p.section(), QStringLiteral("Left")), QStringLiteral("2000"));
    EXPECT_EQ(f.settings.LireParam(p.section(), QStringLiteral("Top")), QStringLiteral("1500"));
    // The size is stored even when the place is refused.
    EXPECT_EQ(f.settings.LireParam(p.section(), QStringLiteral("Width")), QStringLiteral("3500"));
    EXPECT_EQ(f.settings.LireParam(p.section(), QStringLiteral("Height")), QStringLiteral("4000"));
}

// The height left to the grid depends on the picker and on the name. An ACD picker keeps 1350
// free, or 1550 with a name; the other two keep 1100, or 1300 with a name. A window 1000 wide is
// laid out as 1600.
TEST_F(Pickers, TheGridLeavesRoomForTheLabelsBelowIt)
{
    struct Row {
        QualifKind kind;
        const char* name;
        QSize window;
        int gridHeight;
        int width;
    };
    const std::vector<Row> rows = {
        {QualifKind::Acd, "", {3200, 3800}, 3800 - 1350, 3200},
        {QualifKind::Acd, "Dupont", {3200, 3800}, 3800 - 1550, 3200},
        {QualifKind::In, "", {3200, 3800}, 3800 - 1100, 3200},
        {QualifKind::Out, "Dupont", {1000, 3800}, 3800 - 1300, 1600},
    };
    for (const Row& r : rows) {
        QualificationPicker p(r.kind, {codes, window, events, calls, identity, f.settings, f.logs});
        p.setCorrespondantName(QString::fromUtf8(r.name));
        const features::PickerLayout l = p.layout(r.window);
        EXPECT_EQ(l.grid.height(), r.gridHeight) << int(r.kind) << r.name;
        EXPECT_EQ(l.width, r.width);
        EXPECT_EQ(l.grid.width(), r.width - 100);
        EXPECT_EQ(l.cdeOk.top(), r.window.height() - 450);
        // QRect::right() is left plus width minus 1, so 1 is added to get the true edge: 3100 for
        // a width of 3200.
        EXPECT_EQ(l.cdeOk.right() + 1, r.width - 100);
    }
}

// With no place stored, the first line shows the picker still at 0 and the second shows it after
// centring.
TEST_F(Pickers, TheLoadTracesThePlaceBeforeAndAfterCentring)
{
    pickers.showAcd(1, {}, {}, {}, {});
    const QStringList trace = f.traceLines();
    EXPECT_TRUE(trace.contains(QStringLiteral("Frm_Qualification Start load : Top : 0 Left : 0")));
    EXPECT_TRUE(trace.contains(QStringLiteral("Frm_Qualification End load : Top : 7200 Left : 9600")));
}

} // namespace

namespace {

// The call table outlives the pickers at the program's end: a record's reference then does
// nothing, and the open picker has stored its place on the way out.
TEST(QualificationPickersEnd, TheEndStoresTheOpenPickersPlaceAndReferencesOutliveIt)
{
    test::CardFixture c;
    c.codes.addIn(4, QStringLiteral("Info"));
    // Declared outside the inner block so that it is still held once the pickers are destroyed.
    std::shared_ptr<cti::QualificationWindow> reference;
    {
        features::QualificationPickers pickers{{c.codes, c.window, c.events, c.calls, c.identity, c.f.settings, c.f.logs}};
        pickers.incoming().setGeometryTwips({2000, 1500, 3300, 3900}, QSize(19200, 14400));
        reference = pickers.openForCall(true, QStringLiteral("0101"), {}, 1);
        // Moved after opening: reading 2100 back, not 2000, shows that the place was stored at the
        // end and not at the opening.
        pickers.incoming().setGeometryTwips({2100, 1600, 3300, 3900}, QSize(19200, 14400));
    }
    EXPECT_EQ(c.f.settings.LireParam(QStringLiteral("VYL_QUALIF_IN"), QStringLiteral("Left")), QStringLiteral("2100"));
    reference->unload();
    EXPECT_TRUE(c.window.frames.isEmpty());
}

} // namespace
