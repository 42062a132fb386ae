#pragma once
// What the handlers of the agent's ACD session reach in the other subsystems. Each owner
// implements its interface and the program's wiring hands it over; the windows follow the
// handlers' signals instead.
#include <QString>
#include <optional>

namespace dalvora::session {

// ConnectFRM: the single owner of the agent state, and the tray-menu actions the server's
// messages run as if the agent had clicked them.
class AgentStateOwner {
public:
    virtual ~AgentStateOwner() = default;
    // ConnectFRM.AgentACD = state (0 to 17): traced, reported and shown by the owner.
    virtual void setAgentACD(qint32 state) = 0;
    // ConnectFRM.SelectIcone: the dialler tray icon (523, 524 or 525).
    virtual void setSelectIcone(qint32 value) = 0;
    virtual void MnuDeconnexion_Click() = 0;
    virtual void MnuPostTraitement_Click() = 0; // administrative pause
    virtual void MnuPauseCafe_Click() = 0;      // personal pause
};

// The call in communication, as the qualification window shows it.
struct CallInCommunication {
    QString Numero;
    QString Texte;
    QString NomAcd;
    qint32 RefCom = 0;
};

// The call table, the forwarding slots, the line's state and the dialler's call record.
class CallSide {
public:
    virtual ~CallSide() = default;
    virtual void InitTableCom() = 0;
    // ChercherComEnCours: the first call in state 3.
    virtual std::optional<CallInCommunication> ChercherComEnCours() const = 0;
    virtual bool EstRenvoiInterneActif() const = 0;
    // Flag_RenvoiAdministratif: do-not-disturb is active.
    virtual bool Flag_RenvoiAdministratif() const = 0;
    virtual qint16 TypePABX() const = 0;
    // InfoAppelACD1 to InfoAppelACD4 emptied.
    virtual void clearDiallerCall() = 0;
};

// The softphone mode.
class SoftphoneSide {
public:
    virtual ~SoftphoneSide() = default;
    virtual bool ZoiperActif() const = 0;
    // Zoiper.RegisiterOk: the softphone account is registered.
    virtual bool RegisiterOk() const = 0;
};

// Application event 10 and the customer-specific export file.
class AcdApplicationSide {
public:
    virtual ~AcdApplicationSide() = default;
    virtual void EnvoyerEvtAgentACD(qint16 etat) = 0;
    virtual void FichierInsee_Q7N(const QString& target, const QString& code) = 0;
};

// Flag_Opt3a and Flag_Opt3b, which the status bar's wrap-up icon reads.
class WrapUpOptions {
public:
    virtual ~WrapUpOptions() = default;
    virtual void setFlag_Opt3a(bool on) = 0;
    virtual void setFlag_Opt3b(bool on) = 0;
};

// The supervision window SupVyl at the start of the ACD session.
class SupervisionBoard {
public:
    virtual ~SupervisionBoard() = default;
    // Creates SupVyl when needed and shows it, not modal (topmost, not activated, when
    // asked); its help and configuration entries hidden, its grid 100 twips from the top.
    // Returns the local address of its UDP socket WinsockSup.
    virtual QString openSupVyl(bool topmost) = 0;
};

// The main window's inactivity timer Timer_Activite_Mouse: on for a delay other than 0. Its
// ticks take no action, so the program has no such timer and gives none.
class InactivityTimer {
public:
    virtual ~InactivityTimer() = default;
    virtual void setTime_Inactivite(qint32 delay) = 0;
};

// The windows of the previous call, which the ready message puts away, in this order.
class PreviousCallWindows {
public:
    virtual ~PreviousCallWindows() = default;
    // ObjAffAppel, ObjCodeAffaire and ObjQualification hidden when set.
    virtual void hidePopUps() = 0;
    // Every queue window of TabFileAttente hidden and its list emptied.
    virtual void hideQueueWindows() = 0;
    // FrmCommunication unloaded when set; true when the reference is still set after that.
    virtual bool unloadCommunicationWindow() = 0;
    virtual void hideCommunicationWindow() = 0;
};

// TabMotifsPause, the pause reasons, which the pause-reason window shows.
class PauseReasonTable {
public:
    virtual ~PauseReasonTable() = default;
    // Message 533: the table ends at index afterwards (a smaller index cuts it) and entry
    // index holds the reason. The handler only passes indexes from 1 to kMaxPauseIndex.
    virtual bool AddReason(qint32 index, qint32 code, const QString& label) = 0;
    // Message 535: NbMotifsPause is the table's highest index; the window fills itself.
    virtual void EndOfList() = 0;
};

// ObjFrmWinsock.EnvoyerData: a frame through the connection window; skipped (false) when
// no window exists.
class ConnectionWindowSender {
public:
    virtual ~ConnectionWindowSender() = default;
    virtual bool EnvoyerData(int opcode, const QString& text) = 0;
};

} // namespace dalvora::session
