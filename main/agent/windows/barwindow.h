#pragma once
// What the two status bar windows share: their icon labels, the pictures and marks an icon
// shows, the pointer shapes of a drag, the twips of a bar's geometry, and tooltips that
// never read outside text as rich text.
#include "agent/statusbaricons.h"
#include "agent/statusbarlayout.h"

#include <QString>
#include <QWidget>

class QCloseEvent;
class QEvent;
class QLabel;
class QMouseEvent;

namespace dalvora::agent {

QString tipText(const QString& text);
Qt::CursorShape pointerShape(Pointer p);
// A state icon ImgEtat(index) of the bar, whose mouse the filter watches.
QLabel* createStateIcon(QWidget* bar, int index, QObject* filter);
// The picture, the border, the tooltip and the Tag of the icon.
void applyStateIcon(QLabel* label, const QString& appPath, int index, const StateIcon& e);
// The bar's size and place, and the icon's place, from its layout.
void applyBarGeometry(QWidget* bar, const StatusBarLayout& l);
void placeStateIcon(QLabel* label, const StatusBarLayout& l, int index);
// The screen that holds the bar, in twips, for the docking tests.
void recordBarScreen(QWidget* bar, StatusBarLayout& l);

// What a mouse event on a bar's control asks of the bar: a right button's release the agent
// menu, a left release over the control its click; consumed when the bar keeps the event.
struct MouseAction {
    bool consumed = false;
    bool menu = false;
    bool clicked = false;
};
// On the control of icon `icon` (-1: a control that only clicks for an icon): a press starts
// the drag, a move shows the drag pointer, a release moves the bar and docks it.
MouseAction mouseOnIcon(QWidget& bar, QWidget& control, QEvent* event, StatusBarLayout& l, int icon);
// On the bar's background: a press starts the drag, a release moves the bar and saves its
// place; true when the release asks for the menu.
void backgroundPressed(QWidget& bar, QMouseEvent* event, StatusBarLayout& l);
bool backgroundReleased(QWidget& bar, QMouseEvent* event, StatusBarLayout& l);

// A status bar window: borderless, topmost, shown without activation, never closed but by the
// tray. Its background drags and docks it and a right click asks for the agent menu; the
// bar itself places its icons and says what a click on one does.
class BarWindow : public QWidget {
    Q_OBJECT
public:
    BarWindow(StatusBarLayout& layout, QString appPath, QWidget* parent);

Q_SIGNALS:
    void menuRequested();

protected:
    const QString& appPath() const { return m_appPath; }
    // The bar's size and place, and its icons', from the layout.
    virtual void applyGeometry() = 0;
    virtual void iconClicked(int index) = 0;
    // Raised above the other windows on the screen that holds it, unminimised.
    void bringToFront();
    // A mouse event on the control `watched` of icon `icon` (-1: a control that only clicks
    // for an icon), which stands for icon `clicked`; true when the bar keeps the event.
    bool iconMouse(QObject* watched, QEvent* event, int icon, int clicked);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    StatusBarLayout& m_layout;
    QString m_appPath;
};

} // namespace dalvora::agent
