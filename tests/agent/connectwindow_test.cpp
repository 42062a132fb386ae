/*
 * Drives a ConnectWindow over the fixture's frm, once without a notification area and otherwise
 * with one, and checks what the agent sees. State set on frm comes back out as enabled menu
 * entries, tray tooltip and tray picture, so the tests change frm and read the window. Closing is
 * followed the other way, from the window to frm's end signal, the published event and the link. A
 * separate test compares the icon pictures with one another.
 */
#include "agent/agentmenu.h"
#include "agent/windows/agenticons.h"
#include "agent/windows/connectwindow.h"
#include "tests/support/agentfixture.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

using namespace dalvora;
using agent::AgentIcon;
using agent::ConnectFRM;
using agent::ConnectWindow;
namespace menu = agent::menu;

namespace {

class ConnectWindowTest : public ::testing::Test, protected test::AgentFixture {};

// Lists the top level in menu order and does not go down into submenus. Separators are actions
// too, so T0 or mnuSep1 appear among the names and a moved separator fails the comparison.
QStringList rootNames(const QMenu* m)
{
    QStringList out;
    for (const QAction* a : m->actions())
        out << a->objectName();
    return out;
}

TEST_F(ConnectWindowTest, WithoutANotificationAreaTheProgramRunsOnAndSaysSo)
{
    // The false argument stands for a desktop without a notification area: the window then has no
    // tray icon and stays hidden, and one trace line reports it.
    ConnectWindow window(frm, false);
    EXPECT_EQ(window.trayIcon(), nullptr);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(f.traceLines().filter(QStringLiteral("zone de notification")).size(), 1);
    // The menu is still there for the status bar, and follows the state.
    frm.setAgentACD(2);
    // State 2 reverses log-off: it is enabled right after loading and disabled here, which shows
    // that the menu is updated without a tray icon.
    EXPECT_TRUE(window.action(menu::kMnuPauseCafe)->isEnabled());
    EXPECT_FALSE(window.action(menu::kMnuDeconnexion)->isEnabled());
}

TEST_F(ConnectWindowTest, MenuHasTheDesignedEntriesByName)
{
    ConnectWindow window(frm, false);
    EXPECT_EQ(window.menu()->objectName(), QStringLiteral("MnuGenerale"));
    EXPECT_EQ(rootNames(window.menu()),
              QStringList({"Mnu_Enregistreur", "Mnu_Choixlanquage", "T0", "MnuConfiguration", "MnuStat",
                           "MnuSupervision", "mnu_reception_appelsACD", "T1", "MnuConnexion", "mnuSep1",
                           "MnuPostTraitement", "MnuPauseCafé", "MnuDisponible", "T2", "MnuDeconnexion",
                           "T3", "MnuQuitter"}));
    QMenu* languages = window.action(menu::kMnuChoixlanquage)->menu();
    ASSERT_NE(languages, nullptr);
    QStringList captions;
    for (const QAction* a : languages->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Français", "English", "Deutsch", "Catalan", "Español"}));
    EXPECT_EQ(window.action(menu::kMnuQuitter)->text(), QStringLiteral("T1401"));
    EXPECT_TRUE(window.action(menu::kT2)->isSeparator());
    EXPECT_FALSE(window.action(menu::kMnuSupervision)->isVisible());
    // Load: connect disabled, log-off and ready enabled.
    EXPECT_FALSE(window.action(menu::kMnuConnexion)->isEnabled());
    EXPECT_TRUE(window.action(menu::kMnuDeconnexion)->isEnabled());
    EXPECT_TRUE(window.action(menu::kMnuDisponible)->isEnabled());
    EXPECT_FALSE(window.action(menu::kMnuPostTraitement)->isEnabled());
}

TEST_F(ConnectWindowTest, TrayIconFollowsTheAgentState)
{
    ConnectWindow window(frm, true);
    QSystemTrayIcon* tray = window.trayIcon();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->contextMenu(), window.menu());
    EXPECT_EQ(tray->toolTip(), QStringLiteral("T1423"));
    EXPECT_FALSE(tray->icon().isNull());
    EXPECT_TRUE(f.traceLines().filter(QStringLiteral("zone de notification")).isEmpty());

    // The picture is kept as a QImage because QIcon has no equality operator, while QImage
    // compares its contents.
    const QImage stop = tray->icon().pixmap(32).toImage();
    // The 70 letters are there to overflow the tooltip: "T1429 : " takes 8 characters, so 78 are
    // cut to 63 and 55 letters of the name remain.
    link.nomAppelant = QString(70, u'n');
    frm.setAgentACD(6);
    EXPECT_EQ(tray->toolTip(), (QStringLiteral("T1429 : ") + link.nomAppelant).left(63));
    EXPECT_NE(tray->icon().pixmap(32).toImage(), stop);
    // The chosen icon replaces the tooltip although the agent is still in state 6.
    frm.setSelectIcone(524);
    EXPECT_EQ(tray->toolTip(), QStringLiteral("T1600"));
}

TEST_F(ConnectWindowTest, ClosingRemovesTheIconAndEndsTheProgram)
{
    ConnectWindow window(frm, true);
    // The spy has to exist before close(), since the count is read straight afterwards without
    // running the event loop.
    QSignalSpy end(&frm, &ConnectFRM::programEndRequested);
    window.close();
    EXPECT_EQ(window.trayIcon(), nullptr);
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(applications.events, QStringList{"17|"});
    EXPECT_EQ(link.linkWindowCloses, 1);
}

TEST(AgentIcons, EveryPictureIsDistinct)
{
    std::vector<QImage> images;
    // Walks the enumeration by number, so a picture added outside these two bounds is not
    // compared. Each image is checked against those already collected, which covers every pair
    // once. The failure message turns the index j back into an AgentIcon, which names the right
    // picture as long as the first enumerator is 0.
    for (int i = int(AgentIcon::IconeAgentACDStop); i <= int(AgentIcon::Ico3Automate); ++i) {
        const QImage image = agent::iconImage(AgentIcon(i), 16);
        EXPECT_EQ(image.size(), QSize(16, 16));
        for (size_t j = 0; j < images.size(); ++j)
            EXPECT_NE(image, images[j]) << agent::iconName(AgentIcon(i)).toStdString() << " looks like "
                                        << agent::iconName(AgentIcon(int(j))).toStdString();
        images.push_back(image);
    }
}

} // namespace
