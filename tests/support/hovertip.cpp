#include "hovertip.h"

#include "eventwait.h"
#include "xpointer.h"

#include <QApplication>
#include <QLabel>
#include <QToolTip>

namespace dalvora::test {

namespace {

QLabel* shownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            return qobject_cast<QLabel*>(w);
    }
    return nullptr;
}

} // namespace

QLabel* hoverTip(XPointer& pointer, const QWidget& control, const QString& text, int timeoutMs)
{
    const QPoint middle = control.mapToGlobal(control.rect().center());
    // Two steps, so that the control sees the pointer enter and then move over it.
    pointer.moveTo(middle - QPoint(2, 0));
    pointer.moveTo(middle);
    QLabel* tip = nullptr;
    runEventsUntil(
        [&] {
            tip = shownTip();
            return tip && QToolTip::text() == text;
        },
        timeoutMs);
    return tip && QToolTip::text() == text ? tip : nullptr;
}

} // namespace dalvora::test
