#pragma once
// Tooltips as the user meets them: the real pointer rests on a control until Qt shows the
// control's tooltip.
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

namespace dalvora::test {

class XPointer;

// Brings the pointer to that point of the screen so that the window there sees it come in and
// move: the move that starts a tooltip's wait.
void restPointerAt(XPointer& pointer, QPoint at);
// The tooltip's window while it is shown reading `text`; null otherwise. On the windows' thread.
QLabel* shownTip(const QString& text);
// Rests the pointer on that point of the screen and waits there; the tooltip's window once it
// is shown reading `text`, null when none does within the timeout.
QLabel* hoverTip(XPointer& pointer, QPoint at, const QString& text, int timeoutMs = 5000);
// The same on the middle of the control.
QLabel* hoverTip(XPointer& pointer, const QWidget& control, const QString& text, int timeoutMs = 5000);
// The tip as the screen shows it over a window that is not the active one: the window and its
// tip grabbed from the screen and saved as `name`, the tip's text drawn in the tip's colour.
void expectTipDrawnOverInactive(QWidget& window, QLabel& tip, const QString& name);

} // namespace dalvora::test
