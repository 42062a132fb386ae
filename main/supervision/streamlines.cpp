/*
 * Decodes the supervision lines received as bytes into agent, queue or other records. Both entry
 * points first check the leading length through afterLength(), then take the fields off the
 * remaining text in order. A stream line has a type field before its data, while a datagram goes
 * straight to the agent's fields. An empty result means the line was rejected.
 */
#include "supervision/streamlines.h"

#include "common/fields.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

namespace dalvora::supervision {

namespace {

// The text after a length field that matches it, or nothing. line ends with CR LF.
std::optional<QString> afterLength(QByteArrayView line)
{
    QString text = platform::fromCp1252(line);
    const QString length = common::ExtraireChamp(text);
    if (length.isEmpty())
        return std::nullopt;
    const std::optional<qint32> n = platform::toInt32(length);
    // The length covers what follows its own field, CR LF included: in "9|2|Q1|5|" plus CR LF, the
    // remaining "2|Q1|5|" has 7 characters and the line end 2. CP1252 has one byte per character,
    // so counting characters equals counting bytes.
    if (!n || *n != text.size())
        return std::nullopt;
    return text;
}

// Each call consumes a field, so the order of the calls is the order of the format. Only the state
// must be a number; the other fields are kept as text.
std::optional<AgentLine> agentFields(QString& rest)
{
    AgentLine line;
    line.agent = common::ExtraireChamp(rest);
    const std::optional<qint32> state = platform::toInt32(common::ExtraireChamp(rest));
    if (!state)
        return std::nullopt;
    line.state = *state;
    line.extension = common::ExtraireChamp(rest);
    line.detail = common::ExtraireChamp(rest);
    return line;
}

} // namespace

std::optional<StreamLine> parseStreamLine(QByteArrayView line)
{
    std::optional<QString> rest = afterLength(line);
    if (!rest)
        return std::nullopt;
    const std::optional<qint32> type = platform::toInt32(common::ExtraireChamp(*rest));
    if (!type)
        return std::nullopt;
    if (*type == 1) {
        if (std::optional<AgentLine> agent = agentFields(*rest))
            return StreamLine(*agent);
        return std::nullopt;
    }
    if (*type == 2) {
        QueueLine queue;
        queue.queue = common::ExtraireChamp(*rest);
        queue.value = common::ExtraireChamp(*rest);
        return StreamLine(queue);
    }
    // A numeric type other than 1 or 2 is still a valid line, and the caller can tell it from a
    // rejected one.
    return StreamLine(OtherLine{});
}

std::optional<AgentLine> parseDatagram(QByteArrayView datagram)
{
    // afterLength() counts the line end but does not check that it is there, so it is tested here.
    if (!datagram.endsWith("\r\n"))
        return std::nullopt;
    std::optional<QString> rest = afterLength(datagram);
    if (!rest)
        return std::nullopt;
    return agentFields(*rest);
}

} // namespace dalvora::supervision
