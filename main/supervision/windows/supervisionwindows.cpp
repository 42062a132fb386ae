/*
 * Keeps at most one board window, in step with the signals of the SupervisionOwner: created on
 * boardCreated, shown on boardShown, handed to the boxes on boardUnloading.
 */
#include "supervision/windows/supervisionwindows.h"

#include "supervision/supervisionowner.h"
#include "supervision/windows/boardcolourdialog.h"
#include "supervision/windows/supvylwindow.h"

namespace dalvora::supervision {

SupervisionWindows::SupervisionWindows(SupervisionOwner& owner, const foundation::Texts& texts,
                                       SupervisionActions& actions, BoardBoxes& boxes, QObject* parent)
    : QObject(parent), m_owner(&owner), m_texts(texts), m_actions(actions), m_boxes(boxes)
{
    connect(&owner, &SupervisionOwner::boardCreated, this, [this](BoardSession& session) {
        delete m_window.data();
        m_window = new SupVylWindow(session, m_texts, m_actions, m_boxes);
        // Queued, because the window emits this from its own closeEvent and the unload gets rid of
        // the window.
        connect(m_window, &SupVylWindow::unloadRequested, m_owner, &SupervisionOwner::unload, Qt::QueuedConnection);
    });
    connect(&owner, &SupervisionOwner::boardShown, this, [this](BoardSession&) {
        if (m_window)
            m_window->showBoard();
    });
    connect(&owner, &SupervisionOwner::boardUnloading, this, [this](BoardSession&) {
        m_boxes.unload(m_window.data());
        // The boxes now have the window; with the pointer cleared, the destructor does not delete
        // it as well.
        m_window.clear();
    });
}

SupervisionWindows::~SupervisionWindows() { delete m_window.data(); }

SupVylWindow* SupervisionWindows::SupVyl() const { return m_window.data(); }

} // namespace dalvora::supervision
