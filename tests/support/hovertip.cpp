/*
 * Moves the real pointer, then runs events until Qt's tooltip window shows the wanted text; the
 * last function checks such a tip on the grabbed screen.
 */
#include "hovertip.h"

#include "eventwait.h"
#include "screenshot.h"
#include "xpointer.h"

#include <QApplication>
#include <QLabel>
#include <QToolTip>
#include <gtest/gtest.h>

namespace dalvora::test {

void restPointerAt(XPointer& pointer, QPoint at)
{
    // Stops two pixels to the left first, so the second move is a real motion even if the pointer
    // already rested on the point.
    pointer.moveTo(at - QPoint(2, 0));
    pointer.moveTo(at);
}

QLabel* shownTip(const QString& text)
{
    if (QToolTip::text() != text)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Qt's tooltip window has a private class, so it is found by class name among the
        // top-level windows.
        if (w->inherits("QTipLabel") && w->isVisible())
            return qobject_cast<QLabel*>(w);
    }
    return nullptr;
}

QLabel* hoverTip(XPointer& pointer, QPoint at, const QString& text, int timeoutMs)
{
    restPointerAt(pointer, at);
    QLabel* tip = nullptr;
    // The condition also stores the tip, so a timeout leaves it null.
    runEventsUntil([&] { return (tip = shownTip(text)) != nullptr; }, timeoutMs);
    return tip;
}

QLabel* hoverTip(XPointer& pointer, const QWidget& control, const QString& text, int timeoutMs)
{
    return hoverTip(pointer, control.mapToGlobal(control.rect().center()), text, timeoutMs);
}

void expectTipDrawnOverInactive(QWidget& window, QLabel& tip, const QString& name)
{
    EXPECT_FALSE(window.isActiveWindow()) << "the tip came only once the window was made active";
    DrawnWindows drawn({&window, &tip});
    ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
    const QRect tipPlace = DrawnWindows::placeOnScreen(&tip);
    // Covers window and tip with a margin of 4 pixels, since the tip may reach beyond the window.
    const QRect both = DrawnWindows::placeOnScreen(&window).united(tipPlace).adjusted(-4, -4, 4, 4);
    saveScreenshot(drawn.screen().copy(both), name);
    EXPECT_TRUE(drawn.screen().rect().contains(tipPlace)) << "the tip is not whole on the screen";
    const QImage picture = drawn.picture(&tip);
    EXPECT_TRUE(inkIn(picture, picture.rect(), tip.palette().color(QPalette::ToolTipText).rgb(), 48, 20))
        << "the tip's text is not drawn";
}

} // namespace dalvora::test
