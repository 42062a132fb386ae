#pragma once
// The subscriber list the CTI server sends (owned by the voice-mail subsystem), as the
// caller lookup and the filtering engine read it.
#include <QString>

namespace dalvora::history {

struct Subscriber {
    QString Field1;        // first part of the name
    QString Field2;        // second part of the name
    QString Numero;        // mailbox number, compared exactly
    QString ReachNumber;   // the number at which the subscriber is reached
};

class ListeAbonnes {
public:
    virtual ~ListeAbonnes() = default;
    // 0 until the first list arrives.
    virtual qsizetype NbAbonnes() const = 0;
    // index from 0 to NbAbonnes() - 1, in the server's order.
    virtual Subscriber subscriberAt(qsizetype index) const = 0;
};

// LibelleAbonne: "Champ1 Champ2" of the first subscriber whose number equals numberValue exactly;
// empty when none does.
QString LibelleAbonne(const ListeAbonnes& subscriberList, const QString& numberValue);

} // namespace dalvora::history
