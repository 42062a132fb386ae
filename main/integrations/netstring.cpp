/*
 * Frames payloads as netstrings and cuts a byte stream back into them. The reader keeps the
 * unfinished tail between calls, so a frame may arrive in several pieces. The first malformed
 * frame sets a lasting failure flag, but payloads completed before it in the same call are still
 * returned.
 */
#include "integrations/netstring.h"

namespace dalvora::integrations {

QByteArray netstring(const QByteArray& payload)
{
    return QByteArray::number(payload.size()) + ':' + payload + ',';
}

QByteArrayList NetstringReader::feed(const QByteArray& bytes)
{
    QByteArrayList payloads;
    if (m_failed)
        return payloads;
    m_buffer += bytes;
    qsizetype start = 0;
    while (start < m_buffer.size()) {
        qsizetype length = 0;
        qsizetype at = start;
        while (at < m_buffer.size() && m_buffer[at] >= '0' && m_buffer[at] <= '9') {
            length = length * 10 + (m_buffer[at] - '0');
            // Tested after each digit, so the length cannot overflow however many digits come.
            if (length > kMaxPayload) {
                m_failed = true;
                return payloads;
            }
            ++at;
        }
        if (at == m_buffer.size())
            break; // the length goes on in the next bytes
        // A length has at least one digit and no leading zero unless it is 0 itself.
        if (at == start || m_buffer[at] != ':' || (m_buffer[start] == '0' && at - start > 1)) {
            m_failed = true;
            return payloads;
        }
        // For "3:abc," at is 1 and end is 5, the comma's place; the frame waits until that byte is
        // in.
        const qsizetype end = at + 1 + length;
        if (end >= m_buffer.size())
            break;
        if (m_buffer[end] != ',') {
            m_failed = true;
            return payloads;
        }
        payloads.append(m_buffer.mid(at + 1, length));
        start = end + 1;
    }
    m_buffer.remove(0, start);
    return payloads;
}

} // namespace dalvora::integrations
