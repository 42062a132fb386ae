/*
 * Turns the supervisor's menu choices and drags into changes of the board's cells. The grid holds
 * what is shown, while the cell setting holds what the cell stands for: a subscriber's first list
 * column as it is, a queue as CarACD and a number, a comment as CarTexte and its text, or nothing.
 * A grid drag runs through startDrag, dragOver, drop and endDrag, which share the source cell and
 * the last verdict; a list drag is told apart by the flags in DragAbo.
 */
#include "supervision/cellconfiguration.h"

#include "supervision/cellstates.h"
#include "supervision/supervisionpeers.h"
#include "supervision/supervisionsettings.h"
#include "supervision/supvyl.h"

#include "platform/numbers.h"

#include <QPointer>

namespace dalvora::supervision {

CellConfiguration::CellConfiguration(SupVyl& board, DragAbo& drag, const DragSourceList& subscribers,
                                     const DragSourceList& queues, ColourQuestion& colours, QObject* parent)
    : QObject(parent), m_board(board), m_drag(drag), m_subscribers(subscribers), m_queues(queues), m_colours(colours)
{
}

void CellConfiguration::MenuConfigsupervision_Delete(int row, int col)
{
    if (!BoardGrid::inGrid(row, col))
        return;
    BoardGrid& grid = m_board.grid();
    grid.setType(row, col, kTextCell);
    grid.setText(row, col, QString());
    grid.setTag(row, col, QString());
    // Text and background share the board colour, so the emptied cell blends into the board.
    grid.setColours(row, col, m_board.CouleurFond(), m_board.CouleurFond());
    // A former comment's colour keys stay.
    m_board.setCellSetting(row, col, QString());
}

void CellConfiguration::MenuConfigsupervision_backcolor()
{
    const QPointer<CellConfiguration> self(this);
    const std::optional<quint32> chosen = m_colours.chooseColour(QStringLiteral(" Couleur de Fond"), m_board.CouleurFond());
    // The board's configuration goes with the board, which may have unloaded while the dialog
    // was open.
    if (self && chosen)
        m_board.setCouleurFond(*chosen);
}

CommentRequest CellConfiguration::commentFor(int row, int col) const
{
    CommentRequest r{.row = row, .col = col, .text = m_board.cellSetting(row, col), .back = colour::kWhite,
                     .fore = colour::kBlack};
    // Only a comment's setting carries this prefix; a subscriber's or queue's setting reaches the
    // editor whole.
    if (r.text.startsWith(CarTexte))
        r.text = r.text.mid(CarTexte.size());
    const Cell& cell = m_board.grid().at(row, col);
    // A blank cell may have the same colour for back and fore, as a cleared one does, so it keeps
    // black on white and the typed text can be read.
    if (!cell.text.trimmed().isEmpty()) {
        r.back = cell.back;
        r.fore = cell.fore;
    }
    return r;
}

void CellConfiguration::applyComment(int row, int col, const QString& text, quint32 back, quint32 fore)
{
    if (!BoardGrid::inGrid(row, col))
        return;
    BoardGrid& grid = m_board.grid();
    grid.setColours(row, col, back, fore);
    grid.setText(row, col, text);
    m_board.setCellSetting(row, col, CarTexte + text);
    grid.setType(row, col, kTextCell);
    grid.setTag(row, col, CarTexte);
    m_board.setCommentColours(row, col, back, fore);
}

void CellConfiguration::cancelComment(int row, int col, const QString& savedText)
{
    // Only the shown text goes back; opening the editor through commentFor did not touch the
    // setting.
    m_board.grid().setText(row, col, savedText);
}

std::optional<QString> CellConfiguration::startDrag(int row, int col)
{
    // A flag left over from a list drag would make drop read this cell's text as a list row
    // number.
    m_drag.DragAboEnCours = false;
    m_drag.DragACDEnCours = false;
    m_dragRow = row;
    m_dragCol = col;
    m_canDrop = false;
    const QString text = m_board.grid().at(row, col).text;
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

bool CellConfiguration::dragOver(int row, int col, bool ctrl)
{
    // A cell over itself takes no drop of its own; the headers and outside take none.
    const bool fromList = m_drag.DragAboEnCours || m_drag.DragACDEnCours;
    // With a grid drag from row 2, column 3, that same cell refuses the drop; a list drag may land
    // there, since the remembered source is then only a leftover of an earlier grid drag.
    m_canDrop = !(row == m_dragRow && col == m_dragCol && !fromList) && BoardGrid::inGrid(row, col);
    // drop is not told about Ctrl and goes by the key's state at the last move over the grid.
    m_copyDrop = ctrl;
    return m_canDrop;
}

CellConfiguration::Effect CellConfiguration::drop(int row, int col, const std::optional<QString>& text)
{
    if (!m_canDrop || !BoardGrid::inGrid(row, col))
        return None;
    BoardGrid& grid = m_board.grid();
    const Effect effect = m_copyDrop ? Copy : Move;
    if (m_drag.DragAboEnCours) {
        m_drag.DragAboEnCours = false;
        if (text) {
            const ListRow r = m_subscribers.row(int(platform::valInteger(*text)));
            grid.setColours(row, col, colour::kGrey, colour::kButtonText);
            grid.setText(row, col, r.col1 + QLatin1Char(' ') + r.col2);
            m_board.setCellSetting(row, col, r.col1);
            grid.setTag(row, col, r.col1);
        }
        return effect;
    }
    if (m_drag.DragACDEnCours) {
        m_drag.DragACDEnCours = false;
        const ListRow r = m_queues.row(int(platform::valInteger(text.value_or(QString()))));
        const QString tag = CarACD + QString::number(r.tag);
        grid.setType(row, col, kTextCell);
        grid.setText(row, col, r.col1);
        grid.setTag(row, col, tag);
        grid.setColours(row, col, colour::kGrey, colour::kButtonText);
        m_board.setCellSetting(row, col, tag);
        return effect;
    }
    if (text) {
        grid.setText(row, col, *text);
        const QString moved = m_board.cellSetting(m_dragRow, m_dragCol);
        grid.setTag(row, col, moved);
        // A copy of the cell, since the source is recoloured and loses its note before its look is
        // given to the target.
        const Cell source = grid.at(m_dragRow, m_dragCol);
        // A copy (Ctrl held) leaves the source cell and its setting as they were.
        if (!m_copyDrop) {
            grid.setColours(m_dragRow, m_dragCol, colour::kGrey, colour::kButtonText);
            grid.setNote(m_dragRow, m_dragCol, QString(), source.noteMark);
            // The setting is emptied here, after it was read into moved; the source's text and tag
            // stay until endDrag.
            m_board.setCellSetting(m_dragRow, m_dragCol, QString());
        }
        grid.setColours(row, col, source.back, source.fore);
        grid.setNote(row, col, source.note, grid.at(row, col).noteMark);
        m_board.setCellSetting(row, col, moved);
        // A comment's colours go with it: left behind, the moved comment would load in the
        // board colour on both sides, and a later comment there would take them.
        if (moved.startsWith(CarTexte)) {
            m_board.setCommentColours(row, col, source.back, source.fore);
            if (!m_copyDrop)
                m_board.clearCommentColours(m_dragRow, m_dragCol);
        }
    }
    return effect;
}

void CellConfiguration::endDrag(Effect effect)
{
    // After a copy or a refused drop the source stays as it is.
    if (effect != Move || !BoardGrid::inGrid(m_dragRow, m_dragCol))
        return;
    BoardGrid& grid = m_board.grid();
    grid.setText(m_dragRow, m_dragCol, QString());
    grid.setTag(m_dragRow, m_dragCol, QString());
    grid.setColours(m_dragRow, m_dragCol, m_board.CouleurFond(), m_board.CouleurFond());
}

} // namespace dalvora::supervision
