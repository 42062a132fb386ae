/*
 * Turns an errno value or a failed name lookup into a fixed Winsock number and an English text,
 * with five causes of a broken link sharing one number.
 */
#include "winsockerror.h"

#include <cerrno>
#include <cstring>

namespace dalvora::link {

WinsockError WinsockError::fromErrno(int error)
{
    switch (error) {
    case ECONNRESET:
    case ECONNABORTED:
    case EPIPE:
    case ENETRESET:
    case ENETDOWN:
        return {kAborted, QStringLiteral("Connection is aborted due to timeout or other failure")};
    case ETIMEDOUT:
        return {kTimedOut, QStringLiteral("Connection timed out")};
    case ECONNREFUSED:
        return {kRefused, QStringLiteral("Connection is forcefully rejected")};
    case EHOSTUNREACH:
    case EHOSTDOWN:
        return {kHostUnreachable, QStringLiteral("No route to host")};
    case ENETUNREACH:
        return {kNetworkUnreachable, QStringLiteral("Network cannot be reached from this host at this time")};
    default:
        // The errno stays readable in the number: 13 becomes 10013. The text is the system's own,
        // so it is read in the local 8-bit encoding.
        return {kOtherBase + error, QString::fromLocal8Bit(std::strerror(error))};
    }
}

WinsockError WinsockError::hostNotFound()
{
    return {kHostNotFound, QStringLiteral("Authoritative answer: Host not found")};
}

} // namespace dalvora::link
