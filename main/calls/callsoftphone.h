#pragma once
// The softphone as the call commands drive it. The softphone subsystem implements it; while
// it is not there, callers hold no softphone and every command goes to the server.
#include "foundation/mainwindowpeers.h"

namespace dalvora::calls {

class CallSoftphone : public foundation::Softphone {
public:
    // Answers the first ringing line and returns it; 0 when none rings.
    virtual qint32 Fct_Answer() = 0;
    virtual void Fct_Hold(qint32 line) = 0;
    virtual void Fct_Retreive(qint32 line) = 0;
    virtual void Fct_Call(const QString& number) = 0;
    virtual void Fct_VaVient(qint32 line) = 0;
    // Transfers the first line's party to the second line's.
    virtual void Fct_Transfert(qint32 first, qint32 second) = 0;
};

// ZoiperActif, read at each command.
inline bool zoiperActif(const CallSoftphone* softphone)
{
    return softphone && softphone->ZoiperActif();
}

} // namespace dalvora::calls
