#pragma once
// Building CTI frames in tests: 4 digits of opcode, 6 of byte length, the payload.
#include <QByteArray>
#include <QString>

namespace dalvora::test {

// The payload as given, bytes unchanged.
QByteArray ctiFrame(int opcode, const QByteArray& payload = {});
// The payload converted to Windows-1252.
QByteArray ctiFrameText(int opcode, const QString& payload);

} // namespace dalvora::test
