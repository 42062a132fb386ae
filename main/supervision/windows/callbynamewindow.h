#pragma once
// The colleague board's window FormCallByName: a borderless, always-on-top strip with its
// title bar, close and tools pictures over the grid ListeBVToCall (name, mailbox, state
// picture, state text) and the popup menu MnuActionPoste. It draws the board's rows and hands
// the mouse, the keys and the menu items to the board's logic.
#include <QHash>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::supervision {

class CallByName;

class CallByNameWindow : public QWidget {
    Q_OBJECT
public:
    CallByNameWindow(CallByName& board, const foundation::Texts& texts, QWidget* parent = nullptr);

    QTableWidget& ListeBVToCall() { return *m_grid; }
    QMenu& MnuActionPoste() { return *m_menu; }
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QToolButton& Img_Close() { return *m_close; }
    QToolButton& Cde_Outils() { return *m_tools; }

    // The grid's units on this screen: row heights in points, column widths in characters.
    int rowPixels(int height) const;
    double columnUnit() const;

    // Enter from the dial pad with several rows: the focus goes to row 1, column 1.
    void focusGrid();

Q_SIGNALS:
    // Img_Close: the board is to close.
    void closeRequested();
    // Cde_Outils: the settings window is to open beside the board.
    void settingsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillRows();
    void paintRow(int row);
    void applyLayout();
    void applyMenuItems();
    void layOut();

    CallByName& m_board;
    QLabel* m_bar;
    QToolButton* m_close;
    QToolButton* m_tools;
    QTableWidget* m_grid;
    QMenu* m_menu;
    QHash<QString, QAction*> m_actions;
    bool m_applying = false;
};

} // namespace dalvora::supervision
