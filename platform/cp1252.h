#pragma once
// Windows-1252 text at the program's edges: wire, settings files, logs, shipped data.
#include <QByteArray>
#include <QString>

namespace dalvora::platform {

// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no Windows-1252 character; they map to the
// C1 controls of the same value so that a file read and written again keeps its bytes.
QString fromCp1252(QByteArrayView bytes);
// The same into out, in the room it has when it shares it with no other text.
void fromCp1252(QByteArrayView bytes, QString& out);

// A character outside Windows-1252 becomes "?".
QByteArray toCp1252(QStringView text);
// The same, appended to out.
void appendCp1252(QByteArray& out, QStringView text);

} // namespace dalvora::platform
