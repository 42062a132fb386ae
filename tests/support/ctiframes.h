#pragma once
// Building CTI frames in tests: 4 digits of opcode, 6 of byte length, the payload.
#include <QByteArray>
#include <QString>

namespace dalvora::test {

// The payload as given, bytes unchanged.
QByteArray ctiFrame(int opcode, const QByteArray& payload = {});
// The payload converted to Windows-1252.
QByteArray ctiFrameText(int opcode, const QString& payload);
// The CSTA frames of one call on set 201: call ref rings from a number of its own (06 and
// the ref's last five digits on eight), is answered, then cleared.
QByteArray callCycle(int ref);

} // namespace dalvora::test
