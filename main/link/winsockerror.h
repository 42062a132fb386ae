#pragma once
// The one place where the system's socket errors become the Winsock numbers and texts that
// the link's error handling tells apart.
#include <QString>

namespace dalvora::link {

struct WinsockError {
    static constexpr int kAborted = 10053;   // connection aborted or reset by the peer
    static constexpr int kTimedOut = 10060;
    static constexpr int kRefused = 10061;
    static constexpr int kHostUnreachable = 10065;
    static constexpr int kNetworkUnreachable = 10051;
    static constexpr int kHostNotFound = 11001;
    // Any other system error: 10000 plus errno, outside the numbers told apart, so the
    // cause stays visible in the error log.
    static constexpr int kOtherBase = 10000;

    int number = 0;
    QString description;

    static WinsockError fromErrno(int error);
    static WinsockError hostNotFound();
};

} // namespace dalvora::link
