// The kit window offscreen: clicks on its controls reach the kit's logic, and it shows the
// kit's state.
#include "kitfixture.h"

#include "appinterface/windows/kit.h"
#include "appinterface/windows/kithost.h"
#include "tests/support/storedsections.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;
using appinterface::Kit;
using appinterface::KitTraces;
using dalvora::test::KitFixture;
using dalvora::test::kTel1;
using namespace dalvora::appinterface::kitstate;

namespace {
using test::kVyl;

// The kit is declared after the fixture because it is built on f.kit, and it is destroyed before
// it.
class KitWindow : public ::testing::Test {
protected:
    KitWindow() : f(QByteArray("[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\nNiveau=2\r\n")), kit(f.kit)
    {
        // Needed by the visibility checks: isVisible() is false for a child as long as its window
        // is hidden.
        kit.show();
    }
    // Looks a control up by object name and type, so renaming one in the window breaks these
    // tests. EXPECT is used because a fatal assertion can't stand in a function that returns a
    // value.
    template <typename T>
    T* child(const char* name)
    {
        T* w = kit.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    KitFixture f;
    Kit kit;
};

TEST_F(KitWindow, ItsLoadPreparesTheKit)
{
    EXPECT_TRUE(f.kit.form().KitOuvert());
    EXPECT_EQ(kit.windowTitle(), QStringLiteral("Kit évaluation"));
    EXPECT_EQ(child<QLineEdit>("Tel1")->text(), kTel1);
    EXPECT_EQ(child<QLineEdit>("Tel3")->text(), "102");
    EXPECT_EQ(child<QLineEdit>("SDATel")->text(), "599");
    EXPECT_EQ(child<QLabel>("TelVYL")->text(), "101");
    EXPECT_EQ(child<QWidget>("CdeTel1")->toolTip(), "T1502");
    EXPECT_TRUE(child<QPushButton>("CdeComExt")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeConsult")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeTrfData")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeTransfertAppel")->isVisible());
    // That is 525 by 640.
    EXPECT_EQ(kit.size(), QSize(7875 / 15, 9600 / 15));
}

// The same control calls and then hangs up: the first click presents reference 1 and engages the
// line at once, before any answer; the second sends event 15 for that reference and frees it.
TEST_F(KitWindow, ClicksOnPhone1PlayTheCaller)
{
    click(child<QWidget>("CdeTel1"));
    ASSERT_EQ(f.decoder.bodies.size(), 1);
    // Only the start is compared, so fields after the called numbers are left open.
    EXPECT_TRUE(f.decoder.bodies[0].startsWith("101|09|1|" + kTel1 + "|599|101|"));
    EXPECT_EQ(f.line(1).Etat, kEngaged);
    EXPECT_EQ(child<QWidget>("CdeTel1")->toolTip(), "T1503");

    click(child<QWidget>("CdeTel1"));
    EXPECT_EQ(f.decoder.bodies.last(), "101|15|1|");
    EXPECT_EQ(f.line(1).Etat, kIdle);
}

TEST_F(KitWindow, Phone2PresentsItselfWithThePrefix)
{
    click(child<QWidget>("CdeTel2"));
    ASSERT_EQ(f.decoder.bodies.size(), 1);
    EXPECT_TRUE(f.decoder.bodies[0].startsWith("101|09|1|0" + dalvora::test::kTel2 + "|599|"));
}

// The call must wait for a release inside the control. Letting go outside it, at (-5, -5), cancels
// the press, as with an ordinary button.
TEST_F(KitWindow, APressWithoutReleaseDoesNotCall)
{
    QWidget* tel = child<QWidget>("CdeTel3");
    QTest::mousePress(tel, Qt::LeftButton, {}, tel->rect().center());
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    QTest::mouseRelease(tel, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
}

// Each click uncovers the next step. The first sends no event, the consultation then arrives under
// reference 2, and the data and the transfer keep that reference. After the transfer the buttons
// are back at the start.
TEST_F(KitWindow, TheScenarioFollowsTheButtons)
{
    click(child<QPushButton>("CdeComExt"));
    EXPECT_FALSE(child<QPushButton>("CdeComExt")->isVisible());
    EXPECT_TRUE(child<QPushButton>("CdeConsult")->isVisible());
    click(child<QPushButton>("CdeConsult"));
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|2|102|101|"});
    EXPECT_TRUE(child<QPushButton>("CdeTrfData")->isVisible());
    // The text the data button will get from its prompt; it returns as the last field of event 18.
    f.prompt.answer = QStringLiteral("x");
    click(child<QPushButton>("CdeTrfData"));
    EXPECT_EQ(f.decoder.bodies.last(), "101|18|2|x|");
    click(child<QPushButton>("CdeTransfertAppel"));
    EXPECT_EQ(f.decoder.bodies.last(), "101|17|2|3|" + kTel1 + "|");
    EXPECT_TRUE(child<QPushButton>("CdeComExt")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeTransfertAppel")->isVisible());
}

TEST_F(KitWindow, ATypedNumberFollowsTheLine)
{
    QLineEdit* tel2 = child<QLineEdit>("Tel2");
    // keyClicks types into the existing text, so the loaded number has to go first. No Enter is
    // sent and the focus doesn't move: the line must follow the text as it is typed.
    tel2->clear();
    QTest::keyClicks(tel2, "0388776655");
    EXPECT_EQ(f.line(2).Numero, "0388776655");
    f.simulate("01|0388776655|");
    EXPECT_EQ(f.line(2).Etat, kRinging);
}

// A QLabel left on its automatic format would take the tags for markup and show a bold word; the
// text must appear as received.
TEST_F(KitWindow, TheTransferDataIsPlainText)
{
    f.simulate("13|1|0600|<b>client</b>|");
    QLabel* lab = child<QLabel>("LabTrfData");
    EXPECT_EQ(lab->textFormat(), Qt::PlainText);
    EXPECT_EQ(lab->text(), "Data: <b>client</b>");
}

// The box has two effects to keep together: the type in use changes at once, and the choice is
// written to the settings.
TEST_F(KitWindow, TheNortelOption)
{
    click(child<QCheckBox>("PabxNortel"));
    EXPECT_EQ(f.pabx.TypePABX(), 106);
    EXPECT_EQ(f.settings.LireGestion(kVyl, QStringLiteral("PabxNortel")), "1");
}

// The widths are 973 with the traces and 525 without. The tooltip changes along with the width,
// and a second click must restore the first size.
TEST_F(KitWindow, TheTracesButtonChangesTheWidth)
{
    QToolButton* b = child<QToolButton>("CdeTraceVYL");
    EXPECT_EQ(b->toolTip(), "T1500");
    click(b);
    EXPECT_EQ(kit.width(), 14595 / 15);
    EXPECT_EQ(b->toolTip(), "T1501");
    click(b);
    EXPECT_EQ(kit.width(), 7875 / 15);
}

// Lines are added to the kit's traces and not to the widgets, so this covers the path from one to
// the other, and then the button that empties both lists.
TEST_F(KitWindow, TheTraceLists)
{
    f.kit.traces().add(KitTraces::TraceInfoVYL, "haut");
    f.kit.traces().add(KitTraces::TraceVYLInfo, "bas");
    EXPECT_EQ(child<QListWidget>("TraceInfoVYL")->count(), 1);
    EXPECT_EQ(child<QListWidget>("TraceVYLInfo")->item(0)->text(), "bas");
    click(child<QToolButton>("Cdedeltrace"));
    EXPECT_EQ(child<QListWidget>("TraceInfoVYL")->count(), 0);
    EXPECT_EQ(child<QListWidget>("TraceVYLInfo")->count(), 0);
}

TEST_F(KitWindow, TheEmulationButtons)
{
    click(child<QPushButton>("Cde_ResultPreview"));
    // Comparing the whole vector also proves that one click raises one event.
    EXPECT_EQ(f.automaton.events, (std::vector<std::pair<int, QString>>{{27, "1|1|1|qualif|"}}));
}

// close() returns false when the window ignores the close event, so the kit stays on screen.
TEST_F(KitWindow, ClosingIsRefused)
{
    EXPECT_FALSE(kit.close());
    EXPECT_TRUE(kit.isVisible());
}

TEST_F(KitWindow, ScreenCapture)
{
    // A ringing line, the wide layout and one trace give the picture something to show.
    f.simulate("01|" + kTel1 + "|");
    click(child<QToolButton>("CdeTraceVYL"));
    f.kit.traces().add(KitTraces::TraceInfoVYL, "01/02/2024  10:00:00  trace");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("kit.png");
    ASSERT_TRUE(kit.grab().save(png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // grab() renders in device pixels, so on a scaled display the image is larger than the
    // widget's size.
    EXPECT_EQ(image.size(), kit.size() * kit.devicePixelRatio());
    QSet<QRgb> colours;
    // Samples every fourth pixel and stops after the row that brings the third colour. Two colours
    // are enough to rule out a blank image.
    for (int y = 0; y < image.height() && colours.size() < 3; y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 1);
}

} // namespace

namespace {

// The window doesn't exist until the first show(); a second one must reuse it, otherwise the kit
// would have two windows on the same state.
TEST(KitHost, CreatesTheWindowOnce)
{
    KitFixture f;
    appinterface::KitHost host(f.kit);
    EXPECT_EQ(host.window(), nullptr);
    host.show();
    Kit* firstOne = host.window();
    ASSERT_NE(firstOne, nullptr);
    EXPECT_TRUE(firstOne->isVisible());
    host.show();
    EXPECT_EQ(host.window(), firstOne);
}

} // namespace
