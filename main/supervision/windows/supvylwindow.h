#pragma once
// The supervision board's window SupVyl: the grid GridSup over the whole surface, the menu bar
// of configuration mode and the pop-up menus. It draws the board's cells and hands the mouse
// and the menu items to the board's logic.
#include <QColor>
#include <QHash>
#include <QTimer>
#include <QWidget>

class QAbstractItemDelegate;
class QAction;
class QModelIndex;
class QMenu;
class QMenuBar;
class QTableWidget;

namespace dalvora::foundation { class Texts; }

namespace dalvora::supervision {

class BoardBoxes;
class BoardSession;
class CellConfiguration;
class SupervisionActions;

class SupVylWindow : public QWidget {
    Q_OBJECT
public:
    // boxes: the board's boxes and drags, through which its windows unload.
    SupVylWindow(BoardSession& session, const foundation::Texts& texts, SupervisionActions& actions,
                 BoardBoxes& boxes, QWidget* parent = nullptr);

    // Shows the board in the mode its logic has: in display mode on top unless told not to,
    // without the menu bar; in configuration mode with it, moved back on the screen.
    void showBoard();

    QTableWidget& GridSup() { return *m_grid; }
    QMenuBar& menuBar() { return *m_menuBar; }
    // The items and menus by their names (MnuCallAgent, mnu_taille9, mnuCol4, MnuActionPoste...).
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    // The pop-up menu of the last right press; nullptr when none was shown.
    QMenu* lastPopup() const { return m_lastPopup; }

    // Configuration mode's drops and drags go to that board's cell configuration.
    void setCellConfiguration(CellConfiguration& cells) { m_cells = &cells; }
    // The held press's drag of the cell at row, col, run from the grid.
    void runCellDrag(int row, int col);
    // The format of a dragged cell's text.
    static QString cellMimeType();

    // A colour of the board's cells (0xBBGGRR, or the system's button text) on this screen.
    QColor colourOf(quint32 winColour) const;
    // The pixels of the grid's units: row-height choices and column widths in characters.
    int rowPixels(int height) const;
    int columnPixels(int width) const;

Q_SIGNALS:
    // The supervisor closes the window: the board is to be unloaded.
    void unloadRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus(const foundation::Texts& texts);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    QMenu* addMenu(const QString& name, const QString& caption);
    void paintCell(int row, int col);
    void applyChecks();
    void applyAgentItems();
    void layOutGrid();
    void trackGeometry();
    void gridPress(QMouseEvent* event);
    void popUp(QMenu* menu, const QPoint& global);
    bool dragEvent(QEvent* event);
    // The red frame on the drop target; none for an invalid index.
    void frameCell(const QModelIndex& index);
    void autoScroll(const QPoint& at);

    BoardSession& m_session;
    SupervisionActions& m_peers;
    BoardBoxes& m_boxes;
    QMenuBar* m_menuBar = nullptr;
    QTableWidget* m_grid = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QMenu* m_lastPopup = nullptr;
    QTimer m_timeOutMouseDown;
    bool m_applyingLayout = false;
    CellConfiguration* m_cells = nullptr;
    QAbstractItemDelegate* m_frame = nullptr;
};

} // namespace dalvora::supervision
