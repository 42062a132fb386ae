#pragma once
// A status bar's geometry in twips: the design layout, the row and column layouts,
// the drag that moves the bar by the pointer's travel at release, the docking to the
// screen edges that a drag on an icon runs, and the saved position. The standard bar and
// the Nortel bar share it, each with its own plan of the three layouts.
#include <QObject>
#include <QPoint>
#include <array>

namespace dalvora::foundation { class Settings; }

namespace dalvora::agent {

enum class Disposition { Design, Line, TableColumn };
// Pointer shapes: the default, the size-all of a drag, the icons' own cursor (99).
enum class Pointer { Default, SizeAll, Icon };

// One layout: the window's size and where its icons, counters and countdown go.
struct Arrangement {
    int width = 0;
    int height = 0;
    std::array<QPoint, 4> icons;
    std::array<QPoint, 4> counters;
    QPoint countdown;
};

struct BarPlan {
    Arrangement design; // from the load until the first docking
    Arrangement line;   // WindowsHorizontal
    Arrangement column; // WindowsVertical
};

// The four-icon bar with its counters, and the two-icon Nortel bar (icons 1 and 3).
const BarPlan& planStandard();
const BarPlan& nortelPlan();

class StatusBarLayout : public QObject {
    Q_OBJECT
public:
    static constexpr int kCounterWidth = 555;
    static constexpr int kCounterHeight = 210;
    static constexpr int kIconSize = 600;

    StatusBarLayout(const foundation::Settings& settings, const BarPlan& plan, QObject* parent = nullptr);

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Disposition disposition() const { return m_disposition; }
    QPoint icon(int index) const { return m_icons.at(size_t(index)); }
    QPoint counter(int index) const { return m_counters.at(size_t(index)); }
    QPoint countdown() const { return m_countdown; }

    // The screen that holds the bar, in twips; the docking tests read it.
    void setScreenSize(int width, int height);
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }

    // The load: design layout at the screen's top-left corner.
    void Load();
    void WindowsHorizontal();
    void WindowsVertical();
    void moveTo(int left, int top);

    // The drag, with positions in the pressed control's coordinates.
    bool dragFlag() const { return m_drag; }
    void pressBackground(QPoint position);
    void releaseBackground(QPoint position);
    void pressIcon(QPoint position);
    void moveIcon(int index);
    void releaseIcon(int index, QPoint position);

    Pointer windowPointer() const { return m_windowPointer; }
    Pointer iconPointer(int index) const { return m_iconPointers.at(size_t(index)); }

    // Left and Top of section SOFTWARE\Velmor\VYL\Log.
    void savePosition() const;
    // The saved position, each edge put back to 0 when it lies off the screen.
    void restorePosition();

Q_SIGNALS:
    void geometryChanged();
    void pointerChanged();

private:
    void moveFrom(QPoint position);
    void dock();
    void apply(Disposition disposition, const Arrangement& arrangement);

    const foundation::Settings& m_settings;
    const BarPlan& m_plan;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    Disposition m_disposition = Disposition::Design;
    std::array<QPoint, 4> m_icons;
    std::array<QPoint, 4> m_counters;
    QPoint m_countdown;
    bool m_drag = false;
    QPoint m_press;
    Pointer m_windowPointer = Pointer::Default;
    std::array<Pointer, 4> m_iconPointers{Pointer::Icon, Pointer::Icon, Pointer::Icon, Pointer::Icon};
};

} // namespace dalvora::agent
