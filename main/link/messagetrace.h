#pragma once
// The message trace of the CTI link: a direction line naming the opcode, then the frame as
// it travels, secrets masked.
#include <QByteArrayView>
#include <QString>

namespace dalvora::link {

class LinkLog;

class MessageTrace {
public:
    static inline const QString kSend = QStringLiteral("Send");
    // A received frame longer than this is traced by its beginning only.
    static constexpr qsizetype kLongFrame = 1024;

    explicit MessageTrace(LinkLog& log) : m_log(log) {}

    // side "Send" for a frame the program writes, any other text for a received one.
    void TraceMsgOPWS(const QString& side, int opcode, const QString& data);
    // A frame that could not be written: the socket is not connected.
    void traceLost(int opcode, const QString& data);
    // A received frame of more than 1,024 characters: only its first 100.
    void traceLong(int opcode, const QString& data);
    // A received frame, traced from the bytes it came in: the lines TraceMsgOPWS (or, past
    // kLongFrame, traceLong) writes for their text, without building it.
    void traceReceived(int opcode, QByteArrayView payload);
    // A frame that arrived in pieces: its first 50 characters.
    void traceBeginning(int opcode, const QString& data);

    // The number of bytes the text takes in Windows-1252 (a surrogate pair is one "?").
    static qsizetype wireLength(const QString& text);

private:
    // The direction line (prefix, then the opcode's name; for an unnamed one its number,
    // " - " and the payload) and the message line.
    void traceFrame(QStringView prefix, int opcode, const QString& data);
    QString messageLine(int opcode, const QString& data, const QString& masked) const;

    LinkLog& m_log;
};

} // namespace dalvora::link
