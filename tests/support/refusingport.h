#pragma once
// A loopback port held bound but not listening: a connection to it is refused, and no
// listener of a test running beside this one can take the port meanwhile (a closed port is
// free for the next listener that asks for any port).
#include <QtGlobal>

namespace dalvora::test {

class RefusingPort {
public:
    // Holds that port, or any free one for 0.
    explicit RefusingPort(quint16 port = 0);
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    // 0 when the port could not be held.
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

} // namespace dalvora::test
