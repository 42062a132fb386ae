/*
 * Converts between Qt events in pixels and a layout that works in twips, and gives a bar window
 * its behaviour. A mouse event on an icon goes through iconMouse to mouseOnIcon, which feeds the
 * drag to the StatusBarLayout and reports what is left to do: show the menu, run the click or keep
 * the event. The layout is held by reference and must outlive the window. An icon must be placed
 * before its state is applied, as the picture is sized from the label.
 */
#include "barwindow.h"

#include "agent/windows/statusbarpictures.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace dalvora::agent {

QString tipText(const QString& text)
{
    // The paragraph tag makes Qt read the tip as rich text, and the escaping then shows any markup
    // in the text as plain characters. The pre style keeps line breaks. Empty text stays empty, so
    // no tooltip appears.
    return text.isEmpty() ? text
                          : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped()
                                + QStringLiteral("</p>");
}

Qt::CursorShape pointerShape(Pointer p)
{
    switch (p) {
    case Pointer::SizeAll: return Qt::SizeAllCursor;
    case Pointer::Icon: return Qt::PointingHandCursor;
    case Pointer::Default: break;
    }
    return Qt::ArrowCursor;
}

QLabel* createStateIcon(QWidget* bar, int index, QObject* filter)
{
    auto* icon = new QLabel(bar);
    icon->setObjectName(QStringLiteral("ImgEtat%1").arg(index));
    icon->setAlignment(Qt::AlignCenter);
    icon->setMouseTracking(true);
    icon->installEventFilter(filter);
    return icon;
}

void applyStateIcon(QLabel* label, const QString& appPath, int index, const StateIcon& e)
{
    // Two pixels narrower than the label, room for the one-pixel frame on each side; never below
    // 1, even for a label not yet sized.
    const int boxSize = qMax(1, label->width() - 2);
    label->setPixmap(stateImage(appPath, index, e.image, boxSize));
    label->setFrameStyle(e.borderStyle == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
    label->setToolTip(tipText(e.tip));
    label->setProperty("Tag", e.tag);
}

void applyBarGeometry(QWidget* bar, const StatusBarLayout& l)
{
    const double dpi = bar->logicalDpiX();
    bar->setFixedSize(platform::twipsToPixels(l.width(), dpi), platform::twipsToPixels(l.height(), dpi));
    bar->move(platform::twipsToPixels(l.left(), dpi), platform::twipsToPixels(l.top(), dpi));
}

void placeStateIcon(QLabel* label, const StatusBarLayout& l, int index)
{
    const double dpi = label->logicalDpiX();
    const int boxSize = platform::twipsToPixels(StatusBarLayout::kIconSize, dpi);
    label->setGeometry(QRect(platform::twipsToPixels(l.icon(index), dpi), QSize(boxSize, boxSize)));
}

void recordBarScreen(QWidget* bar, StatusBarLayout& l)
{
    if (const QScreen* s = bar->screen()) {
        const QSize screenSize = platform::pixelsToTwips(s->geometry().size(), bar->logicalDpiX());
        l.setScreenSize(screenSize.width(), screenSize.height());
    }
}

MouseAction mouseOnIcon(QWidget& bar, QWidget& control, QEvent* event, StatusBarLayout& l, int icon)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return {};
    // The press is swallowed and the menu waits for the release. A move passes this test, since
    // its button() is NoButton even while one is held.
    if (mouse->button() == Qt::RightButton)
        return {true, event->type() == QEvent::MouseButtonRelease, false};
    const QPoint twips = platform::pixelsToTwips(mouse->position(), bar.logicalDpiX());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Taken here, so that the release comes back to this control.
        if (icon >= 0)
            l.pressIcon(twips);
        return {true, false, false};
    case QEvent::MouseMove:
        if (icon >= 0)
            l.moveIcon(icon);
        return {};
    case QEvent::MouseButtonRelease: {
        // Tested before the layout handles the release, which can move the bar. A button let go
        // outside the control gives no click.
        const bool hovered = control.rect().contains(mouse->position().toPoint());
        if (icon >= 0) {
            // The layout needs the current screen before the release, because docking is tested
            // against its size.
            recordBarScreen(&bar, l);
            l.releaseIcon(icon, twips);
        }
        // The click comes after the release, over the control that was pressed.
        return {true, false, hovered};
    }
    default: return {};
    }
}

void backgroundPressed(QWidget& bar, QMouseEvent* event, StatusBarLayout& l)
{
    if (event->button() == Qt::LeftButton)
        l.pressBackground(platform::pixelsToTwips(event->position(), bar.logicalDpiX()));
}

bool backgroundReleased(QWidget& bar, QMouseEvent* event, StatusBarLayout& l)
{
    if (event->button() == Qt::RightButton)
        return true;
    if (event->button() == Qt::LeftButton)
        l.releaseBackground(platform::pixelsToTwips(event->position(), bar.logicalDpiX()));
    return false;
}

BarWindow::BarWindow(StatusBarLayout& layout, QString appPath, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool
                          | Qt::WindowDoesNotAcceptFocus),
      m_layout(layout), m_appPath(std::move(appPath))
{
    foundation::showWithoutFocus(*this);
}

void BarWindow::bringToFront()
{
    // The screen is recorded first, so that applyGeometry works with a layout that knows it.
    recordBarScreen(this, m_layout);
    applyGeometry();
    // Clears only the minimised bit and keeps the other window states.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

bool BarWindow::iconMouse(QObject* watched, QEvent* event, int icon, int clicked)
{
    // The watched object must be a widget: the cast is unchecked.
    const MouseAction a = mouseOnIcon(*this, *static_cast<QWidget*>(watched), event, m_layout, icon);
    if (a.menu)
        Q_EMIT menuRequested();
    // The two numbers may differ: a control with icon -1 drags nothing yet still clicks for the
    // icon it stands for.
    if (a.clicked)
        iconClicked(clicked);
    return a.consumed;
}

void BarWindow::mousePressEvent(QMouseEvent* event)
{
    backgroundPressed(*this, event, m_layout);
}

void BarWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (backgroundReleased(*this, event, m_layout))
        Q_EMIT menuRequested();
}

// The bar lives as long as the program; only the tray hides it.
void BarWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace dalvora::agent
