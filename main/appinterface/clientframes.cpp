/*
 * Cuts one length-prefixed frame per call from a byte buffer, and splits gateway lines by their
 * length field.
 */
#include "appinterface/clientframes.h"

#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::appinterface {

FrameCut takeClientFrame(QByteArray& buffer, ClientFrame& frame)
{
    if (buffer.size() < 4)
        return FrameCut::Incomplete;
    const QByteArrayView length = QByteArrayView(buffer).sliced(1, 3);
    if (!std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return FrameCut::InvalidLength;
    const qsizetype n = length.toByteArray().toInt();
    // "A005hello" needs 4 + 5 = 9 bytes; with only 8 the buffer stays untouched until more arrive.
    if (buffer.size() < 4 + n)
        return FrameCut::Incomplete;
    frame.type = buffer.at(0);
    frame.length = length.toByteArray();
    frame.payload = buffer.mid(4, n);
    buffer.remove(0, 4 + n);
    return FrameCut::Complete;
}

WebCommand splitWebCommand(const QString& line)
{
    const int length = int(platform::valInteger(line.mid(1, 3)));
    // right() returns the whole line for a negative count, hence the clamp.
    return {length, line.right(std::max(0, length))};
}

} // namespace dalvora::appinterface
