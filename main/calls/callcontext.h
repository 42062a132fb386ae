#pragma once
// What dialling and the call windows read of state that other subsystems own: the agent's
// profile (CTI link), the monitored line and the consultation reference (event decoding).
#include <QString>

namespace dalvora::calls {

class CallContext {
public:
    virtual ~CallContext() = default;

    virtual bool Flag_Redirection() const = 0;
    virtual bool Flag_Supervision() const = 0;
    virtual bool Flag_FctPark() const = 0;
    virtual bool Flag_Binaire5() const = 0;
    virtual bool Flag_ProtocoleTexte() const = 0;
    // The secretary's extension; empty when none.
    virtual QString Poste_Secretaire() const = 0;
    // The voice-mail access number; empty when none.
    virtual QString NumeroMessagerie() const = 0;

    // LigneEcoute: the line being silently monitored; empty when none.
    virtual QString LigneEcoute() const = 0;
    virtual void clearLigneEcoute() = 0;
    // RefComConsultation: the reference kept for a consultation; 0 when none.
    virtual qint32 RefComConsultation() const = 0;
    // TextePark of the call of that record of the call table.
    virtual QString TextePark(qint32 index) const = 0;
};

} // namespace dalvora::calls
