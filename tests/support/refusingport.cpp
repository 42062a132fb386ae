/*
 * Binds a TCP socket to the loopback address and never calls listen(), which is what makes the
 * system refuse connections to it.
 */
#include "tests/support/refusingport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dalvora::test {

RefusingPort::RefusingPort(quint16 port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t size = sizeof address;
    // With port 0 the system picks the number, so it is read back from the socket.
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) == 0
        && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace dalvora::test
