#pragma once
// The ACD group window FormListeACDAdmin: a title strip that moves it (Lab_Windows), a grid
// of the agent's groups with a box each (SpreadACD) and a close button (Cde_Ok); topmost,
// resizable from its edges. It follows the ListeAcdAdmin logic and hands it the clicks on
// the boxes, its moves and its size.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace dalvora::foundation { class Texts; }

namespace dalvora::agent {

class ListeAcdAdmin;

// Built at its first load; its place and size follow the logic from the start.
class FormListeACDAdmin : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormListeACDAdmin(ListeAcdAdmin& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLabel* Lab_Windows() const { return (ensureBuilt(), m_title); }
    QTableWidget* SpreadACD() const { return (ensureBuilt(), m_grid); }
    QPushButton* Cde_Ok() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void fill();
    void applyRow(int line);
    void applyGeometry();
    void recordScreen();
    void placeChildren();

    ListeAcdAdmin& m_logic;
    const foundation::Texts& m_texts;
    QLabel* m_title = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_reconstruction = false;
    bool m_application = false;
};

} // namespace dalvora::agent
