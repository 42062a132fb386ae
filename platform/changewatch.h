#pragma once
// Files and folders the kernel watches on our behalf (inotify): one question, changed(),
// tells whether anything happened to them since it was last asked, so that a copy kept in
// memory need not be checked against the disk at every use. The kernel records a change
// before the call that made it returns, so a file edited by another program is seen at the
// next question.
#include <QByteArray>

namespace dalvora::platform {

class ChangeWatch {
public:
    ChangeWatch() = default;
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Watches the file (its content, attributes, removal, move) when it exists, and its folder
    // for names created, removed or moved in or out. False when the system gives no watch:
    // the caller then checks the file itself.
    bool watch(const QByteArray& nativePath);
    // True when a watched file or folder changed since the last call (or the kernel's queue
    // overflowed, or watching failed): everything taken from them is to be read again.
    bool changed();

private:
    bool open();

    int m_fd = -1;
    bool m_failed = false;
};

} // namespace dalvora::platform
