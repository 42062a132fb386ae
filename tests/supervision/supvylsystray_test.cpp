// The supervisor's tray icon: loaded and unloaded with the session, a left press toggles the
// board in display mode, other messages and a double click's second press do nothing, and
// the tip is cut to what the notification area keeps.
#include "supervisionfixture.h"

#include "supervision/supervisionowner.h"
#include "supervision/supvylsystray.h"
#include "supervision/windows/supvylsystrayicon.h"
#include "tests/support/fakectiserver.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

using namespace dalvora;
using supervision::SupVylSystray;

namespace {

struct Tray {
    explicit Tray(std::map<int, QString> texts = {}) : f({}, std::move(texts))
    {
        f.writeSettings({}, "PortSupBcp=" + QByteArray::number(server.port()) + "\r\n");
    }
    test::FakeCtiServer server;
    test::SupervisionFixture f;
    supervision::SupervisionOwner owner{f.services()};
    SupVylSystray tray{owner, f.foundation.texts};
    supervision::SupVylSystrayIcon icon{tray};
};

TEST(SupVylSystray, ALeftPressOpensTheBoardInDisplayModeTheNextClosesIt)
{
    Tray t;
    t.tray.load();
    ASSERT_NE(t.icon.icon(), nullptr);
    for (const int ignored : {SupVylSystray::kLeftDoubleClick, 512, 516})
        t.tray.trayMessage(ignored);
    EXPECT_EQ(t.owner.ObjSupVYL(), nullptr);
    t.tray.trayMessage(SupVylSystray::kLeftButtonDown);
    ASSERT_NE(t.owner.ObjSupVYL(), nullptr);
    EXPECT_TRUE(t.owner.ObjSupVYL()->board.displayMode());
    EXPECT_TRUE(t.owner.mode().InitSupVYL);
    // Opening from the icon announces nothing on the link itself.
    EXPECT_TRUE(t.f.sink.frames.empty());
    t.tray.trayMessage(SupVylSystray::kLeftDoubleClick);
    EXPECT_NE(t.owner.ObjSupVYL(), nullptr);
    t.tray.trayMessage(SupVylSystray::kLeftButtonDown);
    EXPECT_EQ(t.owner.ObjSupVYL(), nullptr);
    t.tray.unload();
    EXPECT_EQ(t.icon.icon(), nullptr);
}

TEST(SupVylSystray, TheTipKeepsSixtyThreeCharacters)
{
    const QString longTip(80, QLatin1Char('x'));
    Tray t({{705, longTip}});
    t.tray.load();
    EXPECT_EQ(t.tray.tip(), longTip.left(63));
    EXPECT_EQ(t.icon.icon()->toolTip(), longTip.left(63));
    Tray shortTip({{705, QStringLiteral("Supervision")}});
    EXPECT_EQ(shortTip.tray.tip(), QStringLiteral("Supervision"));
}

} // namespace
