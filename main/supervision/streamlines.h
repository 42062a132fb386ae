#pragma once
// The supervision stream's lines. Every line states its own length: "len|" followed by len
// characters, the closing CR LF included. TCP lines carry a type (1 agent, 2 queue) after the
// length; a UDP datagram is one agent line without the type. The stream is single-byte text.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <variant>

namespace dalvora::supervision {

struct AgentLine {
    QString agent;
    qint32 state = 0;
    QString extension;
    QString detail;
    friend bool operator==(const AgentLine&, const AgentLine&) = default;
};

struct QueueLine {
    QString queue;
    QString value;
    friend bool operator==(const QueueLine&, const QueueLine&) = default;
};

// A line of a type other than 1 and 2: consumed and ignored.
struct OtherLine {
    friend bool operator==(const OtherLine&, const OtherLine&) = default;
};

using StreamLine = std::variant<AgentLine, QueueLine, OtherLine>;

// A complete TCP line, CR LF included; nothing when it is malformed.
std::optional<StreamLine> parseStreamLine(QByteArrayView line);
// One datagram; nothing unless it is exactly one well-formed agent line.
std::optional<AgentLine> parseDatagram(QByteArrayView datagram);

// BufferSup: what arrived on the TCP connection after the last complete line. A peer that
// sends more than kMaxLine bytes without CR LF loses that line: the bytes are dropped up to
// the next CR LF, so the buffer never holds more than kMaxLine bytes.
class LineCutter {
public:
    static constexpr qsizetype kMaxLine = 8192;

    // Appends the bytes and calls onLine(QByteArrayView) for every complete line, in order.
    template <typename OnLine>
    void append(QByteArrayView bytes, OnLine&& onLine)
    {
        while (!bytes.isEmpty()) {
            const qsizetype lf = bytes.indexOf('\n');
            const QByteArrayView chunk = lf < 0 ? bytes : bytes.first(lf + 1);
            bytes = lf < 0 ? QByteArrayView() : bytes.sliced(lf + 1);
            const bool crBefore = chunk.size() >= 2 ? chunk[chunk.size() - 2] == '\r' : lastWasCr();
            const bool lineEnd = lf >= 0 && crBefore;
            if (m_discarding) {
                m_discarding = !lineEnd;
                m_discardCr = chunk.endsWith('\r');
            } else if (!lineEnd) {
                keep(chunk);
            } else if (m_buffer.isEmpty()) {
                onLine(chunk);
            } else {
                m_buffer.append(chunk);
                onLine(QByteArrayView(m_buffer));
                m_buffer.clear();
            }
        }
    }

    const QByteArray& BufferSup() const { return m_buffer; }
    // Lines dropped for their length since the start.
    qint64 droppedLines() const { return m_dropped; }

private:
    bool lastWasCr() const { return m_discarding ? m_discardCr : m_buffer.endsWith('\r'); }
    void keep(QByteArrayView chunk)
    {
        if (m_buffer.size() + chunk.size() <= kMaxLine) {
            m_buffer.append(chunk);
            return;
        }
        m_buffer.clear();
        m_buffer.squeeze();
        m_discarding = true;
        m_discardCr = chunk.endsWith('\r');
        ++m_dropped;
    }

    QByteArray m_buffer;
    bool m_discarding = false;
    bool m_discardCr = false;
    qint64 m_dropped = 0;
};

} // namespace dalvora::supervision
