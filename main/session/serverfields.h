#pragma once
// Reads the fields of one server message in order, as the ACD handlers take them. A
// number is the field's leading decimal number at the width the message gives, 0 when it
// has none; a missing field, a field that is not a number and a number too wide for its
// width each write one trace line naming the opcode and the field, so that bad input from
// the server shows in the trace instead of passing silently.
#include <QString>
#include <optional>

namespace dalvora::foundation { class Logs; }

namespace dalvora::session {

class ServerFields {
public:
    ServerFields(int opcode, QString& data, const foundation::Logs& logs)
        : m_opcode(opcode), m_data(data), m_logs(logs)
    {
    }

    // ExtraireChamp; a missing field reads as empty.
    QString text(const char* name);
    // Empty when the number does not fit the width: the message is then to be dropped.
    std::optional<qint32> int32(const char* name);
    std::optional<qint16> int16(const char* name);
    // A number that names something (a group, a record): a field that does not begin with a
    // number is traced and empty, so that the message is dropped instead of read as 0.
    std::optional<qint32> key32(const char* name);
    std::optional<qint16> key16(const char* name);
    // The leading number as it reads, with its decimals.
    double real(const char* name);

    // A message that carries no field: anything in its payload is traced and ignored.
    static void expectNone(int opcode, const QString& data, const foundation::Logs& logs);

private:
    double leading(const char* name, QString& field);
    std::optional<qint64> number(const char* name, qint64 min, qint64 max, bool key = false);
    void trace(QStringView what, const char* name, QStringView value) const;

    int m_opcode;
    QString& m_data;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::session
