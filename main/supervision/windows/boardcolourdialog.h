#pragma once
// The board's colour dialog, and the boxes of the board's windows with the unload that goes
// through them. A box runs modal inside the handler of the window that opened it; when the board
// unloads meanwhile, the box is closed first and its answer dropped, and every window of the
// board is hidden at once but deleted only once the box has returned, as that handler is still
// running inside its window.
#include "supervision/supervisionpeers.h"

#include <QList>
#include <QPointer>

class QDialog;
class QWidget;

namespace dalvora::foundation { class Logs; }

namespace dalvora::supervision {

class BoardBoxes {
public:
    explicit BoardBoxes(const foundation::Logs& logs) : m_logs(logs) {}

    // Runs the box modal; true when it was accepted and the board is still there.
    bool run(QDialog& box);
    // A window of the board unloads: deleted at once, or, while a box runs, the box closed and
    // the window hidden now and deleted once the box has returned.
    void unload(QWidget* window);

private:
    const foundation::Logs& m_logs;
    QPointer<QDialog> m_running;
    bool m_dropped = false;
    QList<QPointer<QWidget>> m_leaving;
};

// The system colour picker, started from the colour given.
class BoardColourDialog final : public ColourQuestion {
public:
    explicit BoardColourDialog(BoardBoxes& boxes) : m_boxes(boxes) {}
    std::optional<quint32> chooseColour(const QString& title, quint32 initial) override;

private:
    BoardBoxes& m_boxes;
};

} // namespace dalvora::supervision
