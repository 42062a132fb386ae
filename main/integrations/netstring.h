#pragma once
// Netstring framing ("<length>:<bytes>,"), as the softphone's control connection speaks it.
// The reader is pure: bytes in, complete payloads out.
#include <QByteArray>
#include <QByteArrayList>

namespace dalvora::integrations {

QByteArray netstring(const QByteArray& payload);

class NetstringReader {
public:
    // Longest payload taken; a longer one is a framing error.
    static constexpr qsizetype kMaxPayload = 1 << 20;

    // The payloads completed by these bytes. After a framing error the reader takes nothing more.
    QByteArrayList feed(const QByteArray& bytes);
    bool failed() const { return m_failed; }

private:
    QByteArray m_buffer;
    bool m_failed = false;
};

} // namespace dalvora::integrations
