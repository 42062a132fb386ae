#pragma once
// The pause-reason picker FormListePause: a small topmost window with the grid
// ListePause (number, label, code of each reason). A click on the header sorts, a click
// on a row picks that reason; the size, sort and column widths follow the PausePicker
// logic, which saves them. The window is dragged by its own surface around the grid.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>

class QTableWidget;

namespace dalvora::agent {

class PausePicker;
class StateIconCommands;

// Built when first shown: most agents never open it. Its size and place follow the logic
// from the start.
class FormListePause : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    // commands: the status bar's icon commands, whose meeting icon shows the picker.
    FormListePause(PausePicker& logic, StateIconCommands& commands, QWidget* parent = nullptr);

    QTableWidget* ListePause() const { return (ensureBuilt(), m_grid); }

protected:
    void build() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fill();
    void applyGeometry();
    void placeGrid();
    QSize gridSize() const;
    void layOutGrid();
    struct ColumnWidths {
        int number = 0;
        int label = 0;
        int code = 0;
        int margins = 0; // what each keeps around its text
        int sum() const { return number + label + code; }
    };
    ColumnWidths textWidths(const QFont& text) const;
    void applyVisibility(bool visible);
    void sortBy(int column, bool ascending);
    void showUnderPointer();

    static constexpr int kRowsAtFullHeight = 10; // reasons the designed 3000 twips hold
    static constexpr int kDesignRowHeight = 300;  // twips
    static constexpr double kSmallestPointSize = 6.5;

    PausePicker& m_logic;
    QTableWidget* m_grid = nullptr;
    bool m_application = false; // a size set from the logic is not the user's
};

} // namespace dalvora::agent
