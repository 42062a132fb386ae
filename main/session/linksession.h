#pragma once
// What the login sequence and the dispatchers keep about the agent's session beside the
// link's flags (linkflags.h): who is logging in, the text-style login fields, and what the
// server said of itself. The link owns one instance for the program's run.
#include <QString>

namespace dalvora::session {

// An application's login request (application commands 26 and 30), waiting for the login.
struct LoginOCX {
    QString Agent;
    QString Motpasse;
    QString Tel;
    QString Line;
};

struct LinkSession {
    bool Flag_HideAnnuaire = false;       // true: the directory is offered
    bool Flag_LoginOCX = false;           // LoginOCX_ holds an application's login data
    LoginOCX LoginOCX_;
    QString LineName;
    QString LOGINFIELDS;                  // common fields of the text-style login, code included
    QString VersionZOR;                   // the server's version, "6.62.00"
    bool Flag_ZOR662 = false;
    QString LigneEcoute;                  // the line the agent listens to (opcode 534)
    int NbACDAgent = 0;
    // The feature rights of the text style's configuration reply ("config_vyl").
    bool Flag_FctPick = false;            // call pick-up
    bool Flag_FctChat = false;            // chat
    bool Flag_FctPark = false;            // call park
    qint32 Transfert_GC = 0;
    // The incoming call as the server identified it (opcodes 10 and 11).
    QString NomAppelant;                  // the caller text
    QString NumeroAppele;                 // the called-party text
    QString CodeClient;                   // the customer code
};

} // namespace dalvora::session
