#pragma once
// The board's colour dialog, and the boxes and drags of the board's windows with the unload that
// goes through them. A box or a drag runs inside the handler of the window that started it; when
// the board unloads meanwhile, the box is closed or the drag cancelled first and its outcome
// dropped, and every window of the board is hidden at once but deleted only once the box or the
// drag has returned, as that handler is still running inside its window. A drag whose window went
// from under it would otherwise never end: the pointer's release no longer reaches the program.
#include "supervision/supervisionpeers.h"

#include <QList>
#include <QPointer>
#include <optional>

class QDialog;
class QDrag;
class QWidget;

namespace dalvora::foundation { class Logs; }

namespace dalvora::supervision {

class BoardBoxes {
public:
    explicit BoardBoxes(const foundation::Logs& logs) : m_logs(logs) {}

    // Runs the box modal; true when it was accepted and the board is still there.
    bool run(QDialog& box);
    // Runs the drag; the action it ended with, or nothing when the board unloaded meanwhile.
    std::optional<Qt::DropAction> drag(const platform::WaitSite& site, QDrag& drag, Qt::DropActions actions);
    // A window of the board unloads: deleted at once, or, while a box or a drag runs, the box
    // closed or the drag cancelled, and the window hidden now and deleted once it has returned.
    void unload(QWidget* window);

private:
    // After a box or a drag: the windows that unloaded meanwhile go; false when any did.
    bool boardStayed();

    const foundation::Logs& m_logs;
    QPointer<QDialog> m_running;
    QPointer<QDrag> m_dragging;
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
