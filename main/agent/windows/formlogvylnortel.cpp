/*
 * Shows a status bar reduced to two icons, not ready and log on, driven by the NortelStatusBar
 * logic. The icons keep the logic's own numbers, which index the layout's positions and pointers
 * as well as the pictures, and ImgEtat maps such a number to its label. Signals from the logic and
 * its layout refresh the labels, while the event filter maps a label back to its number for the
 * shared mouse handling.
 */
#include "formlogvylnortel.h"

#include "agent/nortelstatusbar.h"
#include "agent/windows/barwindow.h"

#include <QLabel>

namespace dalvora::agent {

FormLogVYLNORTEL::FormLogVYLNORTEL(NortelStatusBar& logic, QString appPath, QWidget* parent)
    : BarWindow(logic.layout(), std::move(appPath), parent), m_logic(logic)
{
    setObjectName(QStringLiteral("FormLogVYLNORTEL"));
    m_notReady = createStateIcon(this, NortelStatusBar::kNotReady, this);
    m_connected = createStateIcon(this, NortelStatusBar::kLogOn, this);

    connect(&m_logic, &NortelStatusBar::iconChanged, this, &FormLogVYLNORTEL::applyIcon);
    connect(&m_logic.layout(), &StatusBarLayout::geometryChanged, this, &FormLogVYLNORTEL::applyGeometry);
    connect(&m_logic.layout(), &StatusBarLayout::pointerChanged, this, &FormLogVYLNORTEL::applyPointers);
    // Unlike FormLogVYL, this window does not show itself when visible turns true: the signal only
    // hides it.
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
    // Other numbers give null. The loops below pass just the two known ones and use the result
    // unchecked, so a number added there needs a label here.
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
    // The number comes from a signal, so one without a label on this bar is passed over.
    if (QLabel* label = ImgEtat(index))
        applyStateIcon(label, appPath(), index, m_logic.icon(index));
}

void FormLogVYLNORTEL::applyPointers()
{
    const StatusBarLayout& l = m_logic.layout();
    setCursor(pointerShape(l.windowPointer()));
    for (const int i : {NortelStatusBar::kNotReady, NortelStatusBar::kLogOn})
        ImgEtat(i)->setCursor(pointerShape(l.iconPointer(i)));
}

bool FormLogVYLNORTEL::eventFilter(QObject* watched, QEvent* event)
{
    const int icon = watched == m_notReady ? NortelStatusBar::kNotReady
                      : watched == m_connected ? NortelStatusBar::kLogOn
                                              : -1;
    if (icon < 0)
        return QWidget::eventFilter(watched, event);
    // There are no counters here, so the icon under the mouse and the icon clicked are the same.
    return iconMouse(watched, event, icon, icon);
}

void FormLogVYLNORTEL::iconClicked(int index)
{
    m_logic.ImgEtat_Click(index);
}

} // namespace dalvora::agent
