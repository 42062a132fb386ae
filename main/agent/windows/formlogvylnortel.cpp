#include "formlogvylnortel.h"

#include "agent/nortelstatusbar.h"
#include "agent/windows/barwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

namespace dalvora::agent {

FormLogVYLNORTEL::FormLogVYLNORTEL(NortelStatusBar& logic, QString appPath, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool
                          | Qt::WindowDoesNotAcceptFocus),
      m_logic(logic), m_appPath(std::move(appPath))
{
    setObjectName(QStringLiteral("FormLogVYLNORTEL"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_notReady = createStateIcon(this, NortelStatusBar::kNotReady, this);
    m_connected = createStateIcon(this, NortelStatusBar::kLogOn, this);

    connect(&m_logic, &NortelStatusBar::iconChanged, this, &FormLogVYLNORTEL::applyIcon);
    connect(&m_logic.layout(), &StatusBarLayout::geometryChanged, this, &FormLogVYLNORTEL::applyGeometry);
    connect(&m_logic.layout(), &StatusBarLayout::pointerChanged, this, &FormLogVYLNORTEL::applyPointers);
    connect(&m_logic, &NortelStatusBar::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            hide();
    });
    connect(&m_logic, &NortelStatusBar::raiseRequested, this, &FormLogVYLNORTEL::bringToFront);
    applyGeometry();
    applyPointers();
}

QLabel* FormLogVYLNORTEL::ImgEtat(int index) const
{
    return index == NortelStatusBar::kNotReady ? m_notReady : index == NortelStatusBar::kLogOn ? m_connected : nullptr;
}

void FormLogVYLNORTEL::applyGeometry()
{
    const StatusBarLayout& l = m_logic.layout();
    applyBarGeometry(this, l);
    for (const int i : {NortelStatusBar::kNotReady, NortelStatusBar::kLogOn}) {
        placeStateIcon(ImgEtat(i), l, i);
        applyIcon(i);
    }
}

void FormLogVYLNORTEL::applyIcon(int index)
{
    if (QLabel* label = ImgEtat(index))
        applyStateIcon(label, m_appPath, index, m_logic.icon(index));
}

void FormLogVYLNORTEL::applyPointers()
{
    const StatusBarLayout& l = m_logic.layout();
    setCursor(pointerShape(l.windowPointer()));
    for (const int i : {NortelStatusBar::kNotReady, NortelStatusBar::kLogOn})
        ImgEtat(i)->setCursor(pointerShape(l.iconPointer(i)));
}

void FormLogVYLNORTEL::bringToFront()
{
    recordBarScreen(this, m_logic.layout());
    applyGeometry();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

bool FormLogVYLNORTEL::eventFilter(QObject* watched, QEvent* event)
{
    const int icon = watched == m_notReady ? NortelStatusBar::kNotReady
                      : watched == m_connected ? NortelStatusBar::kLogOn
                                              : -1;
    if (icon < 0)
        return QWidget::eventFilter(watched, event);
    const MouseAction a = mouseOnIcon(*this, *static_cast<QWidget*>(watched), event, m_logic.layout(), icon);
    if (a.menu)
        Q_EMIT menuRequested();
    if (a.clicked)
        m_logic.ImgEtat_Click(icon);
    return a.consumed;
}

void FormLogVYLNORTEL::mousePressEvent(QMouseEvent* event)
{
    backgroundPressed(*this, event, m_logic.layout());
}

void FormLogVYLNORTEL::mouseReleaseEvent(QMouseEvent* event)
{
    if (backgroundReleased(*this, event, m_logic.layout()))
        Q_EMIT menuRequested();
}

// The bar lives as long as the program; only the tray hides it.
void FormLogVYLNORTEL::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace dalvora::agent
