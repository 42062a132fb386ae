#pragma once
// The link's flags that the dispatchers and the other subsystems read and set. The link owns
// them (CtiLink::flags()); each change goes through a method named for what happened.
#include <cstdint>

namespace dalvora::link {

class LinkFlags {
public:
    // The server speaks the text style ("V7")
    bool Flag_ProtocoleTexte() const { return m_protocoleTexte; }
    // The server accepted the login
    bool Flag_CnxAcceptee() const { return m_cnxAcceptee; }
    // The agent's session has started (opcode 500)
    bool Flag_InitConnexion() const { return m_initConnexion; }
    // An application-CSTA session is up (508, 521, "csta")
    bool Flag_ConnexionOK() const { return m_connexionOK; }
    // The ACD session has started (opcode 500)
    bool Flag_SessionACD() const { return m_sessionACD; }
    // The agent or a program asked for the disconnection
    bool Flag_DemandeDeconnexion() const { return m_demandeDeconnexion; }
    // The ACD reported the agent ready since the link came up
    bool EtatACDPrecedent() const { return m_etatACDPrecedent; }

    // The connection to the server by identity: a number that no later connection takes
    // again, 0 while none is up. A handler that waits or asks holds it, and after the wait
    // acts for that connection only while it is still the one up.
    std::uint64_t connection() const { return m_connection; }
    void connectionUp() { m_connection = ++m_connections; }
    void connectionDown() { m_connection = 0; }

    void setFlag_ProtocoleTexte(bool on) { m_protocoleTexte = on; }
    void setFlag_CnxAcceptee(bool on) { m_cnxAcceptee = on; }
    void setFlag_InitConnexion(bool on) { m_initConnexion = on; }
    void setFlag_ConnexionOK(bool on) { m_connexionOK = on; }
    void setFlag_SessionACD(bool on) { m_sessionACD = on; }
    void setFlag_DemandeDeconnexion(bool on) { m_demandeDeconnexion = on; }
    void setEtatACDPrecedent(bool on) { m_etatACDPrecedent = on; }

    // The server no longer follows the agent: neither the agent's session nor the
    // Application-CSTA session is up.
    void endSessions()
    {
        m_initConnexion = false;
        m_connexionOK = false;
    }

private:
    bool m_protocoleTexte = false;
    bool m_cnxAcceptee = false;
    bool m_initConnexion = false;
    bool m_connexionOK = false;
    bool m_sessionACD = false;
    bool m_demandeDeconnexion = false;
    bool m_etatACDPrecedent = false;
    std::uint64_t m_connections = 0;
    std::uint64_t m_connection = 0;
};

} // namespace dalvora::link
