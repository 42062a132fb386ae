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
    // What a watched file reports: any change of its content too, or only what changes which
    // file the path names (removal, move, attributes such as the link count) for a file the
    // program writes itself.
    enum class Events { Content, Identity };

    explicit ChangeWatch(Events events = Events::Content) : m_events(events) {}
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
    // For several users of one watch: the count of reports so far, taken afresh. A user
    // that remembers the count it last checked at knows whether anything happened since.
    quint64 reports();

private:
    bool open();

    Events m_events;
    quint64 m_reports = 0;
    int m_fd = -1;
    bool m_failed = false;
};

} // namespace dalvora::platform
