#pragma once
// The link's flags that the dispatchers and the other subsystems read and set.
namespace dalvora::link {

struct LinkFlags {
    bool Flag_ProtocoleTexte = false;     // the server speaks the text style ("V7")
    bool Flag_CnxAcceptee = false;        // the server accepted the login
    bool Flag_InitConnexion = false;      // the agent's session has started (opcode 500)
    bool Flag_ConnexionOK = false;        // an application-CSTA session is up (508, 521, "csta")
    bool Flag_SessionACD = false;         // the ACD session has started (opcode 500)
    bool Flag_DemandeDeconnexion = false; // the agent or a program asked for the disconnection
    bool EtatACDPrecedent = false;        // the ACD reported the agent ready since the link came up
};

} // namespace dalvora::link
