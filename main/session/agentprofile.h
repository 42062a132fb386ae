#pragma once
// The agent's profile as the server gives it with the login acceptance (opcode 3, or the
// text style's cnx_ok), and the customer-specific flags around it. The link owns it; the
// other subsystems read it.
#include <QString>

namespace dalvora::session {

struct AgentProfile {
    QString Tel;                 // the agent's extension, from the per-user file
    QString NomAgent;            // the subscriber name of NAMEBV
    bool Flag_Renvoi = false;
    bool Flag_Redirection = false;
    bool Flag_Stat = false;
    qint16 Niveau_Configuration = 2;
    bool Flag_Supervision = false;
    QString NumeroMessagerie;
    bool Flag_HideBV = false;
    bool Flag_HideTel = false;
    bool Flag_RenvPause = false;
    bool Flag_RenvoiPause = false;
    bool Flag_HideCancelRappel = false;
    bool Flag_HideSupAgent = false;
    bool Flag_Vorka = false;
    bool Flag_Enr = false;
    bool Flag_Binaire5 = false;
    QString Poste_Secretaire;    // the secretary's extension
    bool Flag_Secretaire = false;
};

} // namespace dalvora::session
