#pragma once
// The one duty of a window manager that the program's borderless windows need: the
// _NET_WM_MOVERESIZE request with which Qt hands a move or a resize from the pointer to the
// desktop (QWindow::startSystemMove and startSystemResize). Xvfb runs no window manager, so
// those requests go nowhere. This one announces the request on the root window and, once
// asked, follows the pointer with the window until the button is released, keeping the
// window's minimum size. It manages nothing else: windows map and stack by themselves.
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

struct xcb_connection_t;

namespace dalvora::test {

class MoveResizeManager {
public:
    // Connects to the X server of $DISPLAY on a connection and a thread of its own.
    MoveResizeManager();
    ~MoveResizeManager();
    MoveResizeManager(const MoveResizeManager&) = delete;
    MoveResizeManager& operator=(const MoveResizeManager&) = delete;

    // False, with the reason, when there is no X server or another window manager runs.
    bool available() const { return m_connection != nullptr; }
    const QString& error() const { return m_error; }

    // The gestures begun (the pointer grabbed) and ended (the button released) so far: a test
    // waits for the begin before it moves the pointer.
    int begun() const { return m_begun; }
    int ended() const { return m_ended; }

private:
    struct Gesture;
    void run();
    void begin(const void* clientMessage);
    void follow(int rootX, int rootY);
    void end();

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_check = 0;
    quint32 m_moveResizeAtom = 0;
    QString m_error;
    std::unique_ptr<Gesture> m_gesture;
    std::atomic<int> m_begun = 0;
    std::atomic<int> m_ended = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

} // namespace dalvora::test
