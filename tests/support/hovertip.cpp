#include "hovertip.h"

#include "eventwait.h"
#include "xpointer.h"

#include <QApplication>
#include <QLabel>
#include <QToolTip>

namespace dalvora::test {

void restPointerAt(XPointer& pointer, QPoint at)
{
    pointer.moveTo(at - QPoint(2, 0));
    pointer.moveTo(at);
}

QLabel* shownTip(const QString& text)
{
    if (QToolTip::text() != text)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            return qobject_cast<QLabel*>(w);
    }
    return nullptr;
}

QLabel* hoverTip(XPointer& pointer, const QWidget& control, const QString& text, int timeoutMs)
{
    restPointerAt(pointer, control.mapToGlobal(control.rect().center()));
    QLabel* tip = nullptr;
    runEventsUntil([&] { return (tip = shownTip(text)) != nullptr; }, timeoutMs);
    return tip;
}

} // namespace dalvora::test
