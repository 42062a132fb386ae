#pragma once
// What the filtering engine reads of the call table (owned by the CTI event decoding):
// the call presented to it, and the call as it stands when a delayed redirection is due.
#include <QString>
#include <optional>

namespace dalvora::history {

struct CurrentCall {
    qint32 RefCom = 0;
    qint32 Etat = 0;     // the call table's states; 4 ringing, 5 queued
    QString Numero;      // the caller's number
    QString DeviceCom;   // the device the CSTA event named, which deflections name
};

class CallTable {
public:
    virtual ~CallTable() = default;
    // The call of that reference while it is in the table.
    virtual std::optional<CurrentCall> ChercherComParRefCom(qint32 refCom) const = 0;
};

} // namespace dalvora::history
