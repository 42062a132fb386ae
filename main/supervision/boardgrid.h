#pragma once
// GridSup: the board's 50 rows and 10 columns of cells, numbered from 1, with per-row heights
// and per-column widths. Cells are found by tag through an index, so that a state line costs
// the same on a full board as on an empty one; the row-major order of the cells is kept.
#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>
#include <array>

namespace dalvora::supervision {

struct Cell {
    QString text;
    QString tag;
    quint32 back = 0;
    quint32 fore = 0;
    QString note;
    int noteMark = 0;
    int fontSize = 8;
    int type = 0;
};

class BoardGrid : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 50;
    static constexpr int kCols = 10;

    explicit BoardGrid(QObject* parent = nullptr);

    static bool inGrid(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }
    // The cell at row, col; a blank cell outside the grid.
    const Cell& at(int row, int col) const;

    void setTag(int row, int col, const QString& tag);
    void setText(int row, int col, const QString& text);
    void setColours(int row, int col, quint32 back, quint32 fore);
    void setNote(int row, int col, const QString& note, int mark);
    void setNoteMark(int row, int col, int mark);
    void setFontSize(int row, int col, int size);
    void setType(int row, int col, int type);

    // The positions of the cells whose tag is exactly tag, in row order, then column order.
    const QVector<int>& tagged(const QString& tag) const;
    static int position(int row, int col) { return (row - 1) * kCols + (col - 1); }
    static int rowOf(int position) { return position / kCols + 1; }
    static int colOf(int position) { return position % kCols + 1; }

    int rowHeight(int row) const { return row >= 1 && row <= kRows ? m_rowHeights[row - 1] : 0; }
    int columnWidth(int col) const { return col >= 1 && col <= kCols ? m_colWidths[col - 1] : 0; }
    void setRowHeight(int row, int height);
    void setColumnWidth(int col, int width);

Q_SIGNALS:
    void cellChanged(int row, int col);
    void rowHeightChanged(int row, int height);
    void columnWidthChanged(int col, int width);

private:
    Cell* cell(int row, int col) { return inGrid(row, col) ? &m_cells[position(row, col)] : nullptr; }

    std::array<Cell, kRows * kCols> m_cells;
    QHash<QString, QVector<int>> m_byTag;
    std::array<int, kRows> m_rowHeights{};
    std::array<int, kCols> m_colWidths{};
    const Cell m_blank;
    const QVector<int> m_none;
};

} // namespace dalvora::supervision
