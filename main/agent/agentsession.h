#pragma once
// What log-off and quit change of the CTI link: its flags and the connection. The link
// owns them; an adapter over it implements this.
namespace dalvora::agent {

class AgentSession {
public:
    virtual ~AgentSession() = default;
    // Flag_DemandeDeconnexion: the close that follows is the agent's own.
    virtual void setFlagDemandeDeconnexion() = 0;
    // Flag_InitConnexion and Flag_ConnexionOK cleared.
    virtual void clearMonitoring() = 0;
    // Flag_CnxAcceptee cleared.
    virtual void clearCnxAcceptee() = 0;
    // Log-off: ObjSocket.Deconnection, then ObjSocket released.
    virtual void Deconnection() = 0;
    // Quit: the connection window's socket closed directly, without the log-off
    // sequence, once the frames already written have left. Nothing without a window.
    virtual void CloseSocket() = 0;
};

// The windows and services of other subsystems that log-off and quit close.
class ShutdownPeers {
public:
    virtual ~ShutdownPeers() = default;
    virtual void FermerFicheAutoAcd() = 0;
    virtual void ArreterTemposRedirection() = 0;
    virtual void unloadMessageWindow() = 0;          // ObjMessage
    virtual void unloadCallNotificationWindow() = 0; // ObjAppel
    virtual void unloadSupervisionWindows() = 0;     // SupVylSystray and SupVyl
    virtual void unloadQueueWindows() = 0;           // every window of TabFileAttente
    virtual void unloadCommunicationWindow() = 0;    // FrmCommunication
    virtual void CloseContactsOutLook() = 0;
};

} // namespace dalvora::agent
