/*
 * Cuts a client's byte stream into lines and reads a line as a DIAL request. The caller repeats
 * takeSimulatedLine() with the same buffer and afterCr while it returns Complete, and gives each
 * line to parseSimulatedLine().
 */
#include "appinterface/simulatedlines.h"

#include "platform/cp1252.h"

namespace dalvora::appinterface {

LineCut takeSimulatedLine(QByteArray& buffer, bool& afterCr, QString& line)
{
    if (afterCr && !buffer.isEmpty()) {
        if (buffer.front() == '\n')
            buffer.remove(0, 1);
        afterCr = false;
    }
    const qsizetype cr = buffer.indexOf('\r');
    if (cr < 0)
        return buffer.size() > kSimulatedLineMax ? LineCut::TooLong : LineCut::Incomplete;
    line = platform::fromCp1252(QByteArrayView(buffer).first(cr));
    // For "ab\r" this is true; if "\ncd\r" comes next, the call drops the LF first and returns
    // "cd", not an empty line.
    afterCr = cr + 1 == buffer.size();
    const qsizetype finish = !afterCr && buffer.at(cr + 1) == '\n' ? cr + 2 : cr + 1;
    buffer.remove(0, finish);
    return LineCut::Complete;
}

QString ExtraireChampSep(QString& text, QChar separateur)
{
    const qsizetype at = text.indexOf(separateur);
    if (at < 0)
        return {};
    const QString field = text.left(at);
    text.remove(0, at + 1);
    return field;
}

SimulatedLineCommand parseSimulatedLine(const QString& line)
{
    QString rest = line;
    if (ExtraireChampSep(rest, u':') != QLatin1String("DIAL"))
        return {};
    SimulatedLineCommand c{SimulatedLineCommand::Kind::Dial, {}, {}};
    c.number = ExtraireChampSep(rest, u',');
    // "DIAL:12,Bob" gives number "12" but an empty text, its comma being absent.
    c.text = ExtraireChampSep(rest, u',');
    return c;
}

} // namespace dalvora::appinterface
