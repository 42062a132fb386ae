#pragma once
// Tooltips as the user meets them: the real pointer rests on a control until Qt shows the
// control's tooltip.
#include <QString>

class QLabel;
class QWidget;

namespace dalvora::test {

class XPointer;

// Moves the pointer onto the middle of the control and waits there; the tooltip's window once
// it is shown reading `text`, null when none does within the timeout.
QLabel* hoverTip(XPointer& pointer, const QWidget& control, const QString& text, int timeoutMs = 5000);

} // namespace dalvora::test
