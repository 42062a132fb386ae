#pragma once
// A window's handlers that wait for the agent on a box or a dialog, and the window's unload
// meanwhile. A box or dialog run through runBox() inside one of the window's waits belongs to
// that window: its unload closes it first, unanswered, hides the window at once and finishes it
// (deletes it, ends its dialog) only once the last of its waits has returned, never inside one,
// for the handler that waits is still running in the window.
#include "platform/clock.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QDialog;
class QWidget;

namespace dalvora::foundation {

// Runs the box or dialog modal for the agent while the link goes on; its exec() result. Run
// inside a window's wait, it belongs to that window; the boxes other handlers open inside its
// loop do not.
int runBox(const platform::WaitSite& site, QDialog& box);

class WindowWaits final : public QObject {
public:
    // A child of the window, gone with it.
    explicit WindowWaits(QWidget& window);

    // Runs one wait of the window's handler: a question or a dialog, opened through runBox().
    // True when the window is still there and loaded once it has returned; false when it unloaded
    // meanwhile, and the handler then touches nothing of it.
    bool wait(const std::function<void()>& run);
    // The window unloads: the boxes of its waits are closed, unanswered, the window is hidden, and
    // finish runs now, or once the last of its waits has returned. Only the first unload counts.
    void unload(std::function<void()> finish);
    bool unloaded() const { return m_unloaded; }

private:
    friend int runBox(const platform::WaitSite& site, QDialog& box);

    QWidget& m_window;
    int m_running = 0;
    bool m_unloaded = false;
    std::function<void()> m_finish;
    QList<QPointer<QDialog>> m_boxes;
};

} // namespace dalvora::foundation
