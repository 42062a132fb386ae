/*
 * Keeps the cells, the row and column sizes and the index from tag to positions in step. A setter
 * ignores a place outside the grid; a real change is announced by a signal, except in setType(),
 * which stores without one. The index is maintained in setTag() alone, so a tag written to a cell
 * in another way would not be found by tagged().
 */
#include "supervision/boardgrid.h"

#include <algorithm>

namespace dalvora::supervision {

BoardGrid::BoardGrid(QObject* parent) : QObject(parent) {}

const Cell& BoardGrid::at(int row, int col) const
{
    return inGrid(row, col) ? m_cells[position(row, col)] : m_blank;
}

const QVector<int>& BoardGrid::tagged(const QString& tag) const
{
    // The result refers to the index itself: setTag() can change or erase that list, so a loop
    // that changes tags needs its own copy.
    const auto found = m_byTag.constFind(tag);
    return found == m_byTag.constEnd() ? m_none : *found;
}

void BoardGrid::setTag(int row, int col, const QString& tag)
{
    Cell* c = cell(row, col);
    if (c == nullptr || c->tag == tag)
        return;
    // Row 2, column 3 is position (2 - 1) * 10 + 2 = 12.
    const int pos = position(row, col);
    if (!c->tag.isEmpty()) {
        auto old = m_byTag.find(c->tag);
        if (old != m_byTag.end()) {
            old->removeOne(pos);
            // An emptied list is removed, so the index does not grow with tags no longer in use.
            if (old->isEmpty())
                m_byTag.erase(old);
        }
    }
    c->tag = tag;
    if (!tag.isEmpty()) {
        QVector<int>& list = m_byTag[tag];
        // Inserting at the lower bound keeps the list sorted: 12 added to 4 and 27 gives 4, 12,
        // 27, which is row order, then column order.
        list.insert(std::lower_bound(list.begin(), list.end(), pos), pos);
    }
    Q_EMIT cellChanged(row, col);
}

void BoardGrid::setText(int row, int col, const QString& text)
{
    if (Cell* c = cell(row, col); c && c->text != text) {
        c->text = text;
        Q_EMIT cellChanged(row, col);
    }
}

void BoardGrid::setColours(int row, int col, quint32 back, quint32 fore)
{
    if (Cell* c = cell(row, col); c && (c->back != back || c->fore != fore)) {
        c->back = back;
        c->fore = fore;
        Q_EMIT cellChanged(row, col);
    }
}

void BoardGrid::setNote(int row, int col, const QString& note, int mark)
{
    if (Cell* c = cell(row, col); c && (c->note != note || c->noteMark != mark)) {
        c->note = note;
        c->noteMark = mark;
        Q_EMIT cellChanged(row, col);
    }
}

void BoardGrid::setNoteMark(int row, int col, int mark)
{
    if (Cell* c = cell(row, col); c && c->noteMark != mark) {
        c->noteMark = mark;
        Q_EMIT cellChanged(row, col);
    }
}

void BoardGrid::setFontSize(int row, int col, int size)
{
    if (Cell* c = cell(row, col); c && c->fontSize != size) {
        c->fontSize = size;
        Q_EMIT cellChanged(row, col);
    }
}

void BoardGrid::setType(int row, int col, int type)
{
    if (Cell* c = cell(row, col))
        c->type = type;
}

void BoardGrid::setRowHeight(int row, int height)
{
    if (row >= 1 && row <= kRows && m_rowHeights[row - 1] != height) {
        m_rowHeights[row - 1] = height;
        Q_EMIT rowHeightChanged(row, height);
    }
}

void BoardGrid::setColumnWidth(int col, int width)
{
    if (col >= 1 && col <= kCols && m_colWidths[col - 1] != width) {
        m_colWidths[col - 1] = width;
        Q_EMIT columnWidthChanged(col, width);
    }
}

} // namespace dalvora::supervision
