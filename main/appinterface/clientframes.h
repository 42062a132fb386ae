#pragma once
// The framings of the two TCP doors for applications, apart from their sockets.
#include <QByteArray>
#include <QString>

namespace dalvora::appinterface {

// A frame of the local command port: a type byte, the payload's length in three digits,
// then that many bytes.
struct ClientFrame {
    char type = 0;
    QByteArray length;
    QByteArray payload;
};

enum class FrameCut { Complete, Incomplete, InvalidLength };

// Takes the first frame off buffer when it is complete; a length that is not three digits
// leaves buffer as it was (the stream cannot be resynchronised).
FrameCut takeClientFrame(QByteArray& buffer, ClientFrame& frame);

// A gateway line after its STX: a type, the length in three characters, and the command,
// which is the line's last `length` characters.
struct WebCommand {
    int length = 0;
    QString payload;
};

WebCommand splitWebCommand(const QString& line);

} // namespace dalvora::appinterface
