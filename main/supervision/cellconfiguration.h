#pragma once
// The board's cells as the supervisor lays them out in configuration mode: the menu's clear,
// board colour and comment commands, the comment editor's apply and cancel, and drag and drop
// onto the grid from the two lists and from the grid itself. Every change is written to the
// cell's setting at once.
#include "supervision/draglists.h"

#include <QObject>
#include <QString>
#include <optional>

namespace dalvora::supervision {

class ColourQuestion;
class SupVyl;

// What the comment editor opens with.
struct CommentRequest {
    int row = 0;
    int col = 0;
    QString text;
    quint32 back = 0;
    quint32 fore = 0;
};

class CellConfiguration : public QObject {
    Q_OBJECT
public:
    // The drop effects.
    enum Effect { None = 0, Copy = 1, Move = 2 };
    // The type of a cell cleared or given a queue or a comment.
    static constexpr int kTextCell = 5;

    CellConfiguration(SupVyl& board, DragAbo& drag, const DragSourceList& subscribers, const DragSourceList& queues,
                      ColourQuestion& colours, QObject* parent = nullptr);

    void MenuConfigsupervision_Delete(int row, int col);
    void MenuConfigsupervision_backcolor();
    // MenuConfigsupervision_Texte: the comment editor's text and colours for that cell.
    CommentRequest commentFor(int row, int col) const;
    // The editor's Apply: the cell becomes a comment with that text and those colours.
    void applyComment(int row, int col, const QString& text, quint32 back, quint32 fore);
    // The editor's Cancel: the cell's text as it was when the editor opened.
    void cancelComment(int row, int col, const QString& savedText);

    // A drag of the pressed cell starts in the grid: both list flags cleared; the cell's text
    // is the data, nothing when it is empty.
    std::optional<QString> startDrag(int row, int col);
    // The pointer over the cell at row, col (0 or below: a header, or outside the cells).
    bool dragOver(int row, int col, bool ctrl);
    bool canDrop() const { return m_canDrop; }
    // The drop on the cell at row, col with the data offered; the effect returned.
    Effect drop(int row, int col, const std::optional<QString>& text);
    // The end of a drag started in the grid: a move clears the source cell.
    void endDrag(Effect effect);

private:
    SupVyl& m_board;
    DragAbo& m_drag;
    const DragSourceList& m_subscribers;
    const DragSourceList& m_queues;
    ColourQuestion& m_colours;
    int m_dragRow = 0;
    int m_dragCol = 0;
    bool m_canDrop = false;
    bool m_copyDrop = false;
};

} // namespace dalvora::supervision
