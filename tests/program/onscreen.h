#pragma once
// The running program's windows on a real X server, pointed at and clicked through it: the
// pointer's input goes in through the X server, so it reaches whichever control lies on top.
#include "programharness.h"
#include "tests/support/xpointer.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace dalvora::test {

// Skips where the platform is not xcb: the CTest entry runs these under xvfb-run.
class OnScreenTest : public ::testing::Test {
protected:
    void SetUp() override;

    XPointer pointer;
};

// The centre of a control on the screen, read on the program's thread.
QPoint centreOnScreen(ProgramScript& p, const std::function<QWidget*()>& control);

} // namespace dalvora::test
