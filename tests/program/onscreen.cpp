/*
 * Lets pointer tests run just where an X server with XTEST takes their input, and finds the point
 * to aim at.
 */
#include "onscreen.h"

#include <QGuiApplication>

namespace dalvora::test {

void OnScreenTest::SetUp()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    ASSERT_TRUE(pointer.available()) << "no XTEST on the X server";
}

QPoint centreOnScreen(ProgramScript& p, const std::function<QWidget*()>& control)
{
    // control runs on the program's thread as well, and must not return null.
    return p.read<QPoint>([&] {
        const QWidget* w = control();
        return w->mapToGlobal(w->rect().center());
    });
}

} // namespace dalvora::test
