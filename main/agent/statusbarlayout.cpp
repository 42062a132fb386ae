/*
 * Holds the bar's place and size, and the positions of its parts, as plain numbers that a window
 * can follow through geometryChanged. A press only notes the pointer; the release moves the bar by
 * the distance travelled and saves the position. A release on an icon also docks the bar, which
 * picks the row or the column layout by the edge it is near.
 */
#include "statusbarlayout.h"

#include "agent/statusbarsettings.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::agent {

// Built on the first call and kept for the life of the program, as StatusBarLayout holds only a
// reference to its plan.
const BarPlan& planStandard()
{
    static const BarPlan plan = [] {
        BarPlan p;
        p.design = {2610, 630, {QPoint(0, 15), QPoint(660, 15), QPoint(1330, 15), QPoint(1995, 15)},
                    {QPoint(30, 450), QPoint(690, 450), QPoint(1350, 450), QPoint(2010, 450)}, QPoint(1380, 90)};
        p.line = {2700, 730, {QPoint(30, 15), QPoint(665, 15), QPoint(1330, 15), QPoint(1995, 15)},
                   {QPoint(30, 450), QPoint(690, 450), QPoint(1350, 450), QPoint(2010, 450)}, QPoint(1380, 90)};
        // In a column the counters sit under their icons, the first one a little lower.
        p.column = {730, 2700, {QPoint(15, 30), QPoint(15, 665), QPoint(15, 1330), QPoint(15, 1995)},
                     {QPoint(30, 470), QPoint(30, 1085), QPoint(30, 1750), QPoint(30, 2415)}, QPoint(50, 1390)};
        return p;
    }();
    return plan;
}

// Entries 0 and 2 and the counters stay at (0, 0), as this bar has only icons 1 and 3.
const BarPlan& nortelPlan()
{
    static const BarPlan plan = [] {
        BarPlan p;
        p.design = {1230, 645, {QPoint(), QPoint(0, 15), QPoint(), QPoint(600, 15)}, {}, QPoint()};
        p.line = {1400, 750, {QPoint(), QPoint(15, 15), QPoint(), QPoint(665, 15)}, {}, QPoint()};
        p.column = {750, 1400, {QPoint(), QPoint(15, 15), QPoint(), QPoint(15, 665)}, {}, QPoint()};
        return p;
    }();
    return plan;
}

StatusBarLayout::StatusBarLayout(const foundation::Settings& settings, const BarPlan& plan, QObject* parent)
    : QObject(parent), m_settings(settings), m_plan(plan)
{
    Load();
}

// Needed before docking or restoring: while the width is still 0, restorePosition turns a saved
// left above 0 into 0.
void StatusBarLayout::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}

// Leaves the position alone and emits nothing, so that callers can correct the position before
// they announce the change.
void StatusBarLayout::apply(Disposition disposition, const Arrangement& arrangement)
{
    m_disposition = disposition;
    m_width = arrangement.width;
    m_height = arrangement.height;
    m_icons = arrangement.icons;
    m_counters = arrangement.counters;
    m_countdown = arrangement.countdown;
}

void StatusBarLayout::Load()
{
    apply(Disposition::Design, m_plan.design);
    m_left = 0;
    m_top = 0;
    Q_EMIT geometryChanged();
}

void StatusBarLayout::WindowsHorizontal()
{
    apply(Disposition::Line, m_plan.line);
    // Pulls the row back from the right edge: on a screen 15360 wide, a left of 13000 becomes
    // 15360 - 2700 = 12660.
    if (m_left > m_screenWidth - m_width)
        m_left = m_screenWidth - m_width;
    Q_EMIT geometryChanged();
}

void StatusBarLayout::WindowsVertical()
{
    apply(Disposition::TableColumn, m_plan.column);
    Q_EMIT geometryChanged();
}

void StatusBarLayout::moveTo(int left, int top)
{
    m_left = left;
    m_top = top;
    Q_EMIT geometryChanged();
}

// The bar stays still until the release, so the difference of the two points is the travel: left
// 100, pressed at 40 and released at 240, gives 300.
void StatusBarLayout::moveFrom(QPoint position)
{
    moveTo(m_left + position.x() - m_press.x(), m_top + position.y() - m_press.y());
}

void StatusBarLayout::pressBackground(QPoint position)
{
    m_drag = true;
    m_press = position;
    m_windowPointer = Pointer::SizeAll;
    Q_EMIT pointerChanged();
}

void StatusBarLayout::releaseBackground(QPoint position)
{
    if (m_drag)
        moveFrom(position);
    m_drag = false;
    m_windowPointer = Pointer::Default;
    Q_EMIT pointerChanged();
    savePosition();
}

// The pointer shape is left to moveIcon, so a plain click does not show the drag pointer.
void StatusBarLayout::pressIcon(QPoint position)
{
    m_drag = true;
    m_press = position;
}

void StatusBarLayout::moveIcon(int index)
{
    if (!m_drag || m_iconPointers.at(size_t(index)) == Pointer::SizeAll)
        return;
    m_iconPointers[size_t(index)] = Pointer::SizeAll;
    Q_EMIT pointerChanged();
}

void StatusBarLayout::releaseIcon(int index, QPoint position)
{
    if (m_drag)
        moveFrom(position);
    m_drag = false;
    m_iconPointers.at(size_t(index)) = Pointer::Icon;
    Q_EMIT pointerChanged();
    dock();
    savePosition();
}

// Each test works on the size and position that the one before left.
void StatusBarLayout::dock()
{
    // With a 2700 by 730 row at (1000, 5000), this gives a column at left 0. At (1000, 500) the
    // next test then turns that column into a row at (0, 0), so the top edge wins in this corner.
    if (m_left < m_width) {
        WindowsVertical();
        moveTo(0, m_top);
    }
    if (m_top < m_height) {
        WindowsHorizontal();
        moveTo(m_left, 0);
    }
    if (m_left > m_screenWidth - m_width) {
        // The layout changes first because the move needs the new width: on a screen 15360 wide
        // the column goes to 15360 - 730 = 14630.
        WindowsVertical();
        moveTo(m_screenWidth - m_width, m_top);
    }
    if (m_top > m_screenHeight - m_height) {
        WindowsHorizontal();
        moveTo(m_left, m_screenHeight - m_height);
    }
}

void StatusBarLayout::savePosition() const
{
    m_settings.EcrireParam(sections::kLog, keys::kLeft, QString::number(double(float(m_left))));
    m_settings.EcrireParam(sections::kLog, keys::kTop, QString::number(double(float(m_top))));
}

void StatusBarLayout::restorePosition()
{
    qint64 left = platform::valInteger(m_settings.LireParam(sections::kLog, keys::kLeft));
    qint64 top = platform::valInteger(m_settings.LireParam(sections::kLog, keys::kTop));
    // Checked as 64-bit values, before the narrowing to int. Each edge is judged alone, so a bad
    // left does not discard a good top.
    if (left < 0 || left > m_screenWidth)
        left = 0;
    if (top < 0 || top > m_screenHeight)
        top = 0;
    moveTo(int(left), int(top));
}

} // namespace dalvora::agent
