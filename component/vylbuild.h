#pragma once
// The component's builds: one source in two hosts (the class VYLInterface and the control
// ControlVYL), each with and without the scripting-safety interface. The hosts differ in their
// link check, in the text they hand to the program and in the DISPIDs of some members and events.
#include <QString>
#include <optional>

namespace dalvora::component {

enum class Host { Dll, Control };

struct BuildVYL {
    Host host = Host::Control;
    bool safe = true; // carries IObjectSafety
};

// Agent-state orders of FctAgentEtatACD.
enum CdeEtatAgent : qint32 {
    Evt_Agent_Connect = 1,
    Evt_Agent_Disconnect = 2,
    Evt_Agent_Pause = 3,
    Evt_Agent_EndPause = 4,
    Evt_Agent_PauseAdministrative = 5,
    Evt_Agent_EndPauseAdministrative = 6,
};

// Agent states reported by EvtAgentACD and EvtSupervisionAgent.
enum EtatAgentACD : qint32 {
    Agent_Pause = 0,
    Agent_Free = 1,
    Agent_Busy = 2,
    Agent_Disconnect = 3,
    Agent_Informatique = 4,
    Agent_Call = 5,
    Agent_Connection = 6,
    Agent_NotReady = 7,
    Agent_NotWorkReady = 8,
};

// Members of the default interface, in the DLL build's order.
enum class Member {
    AppelUnClient,
    SendIdentificationVYL,
    ReceptionMsg,
    StartMode,
    FctCstaMakeCall,
    FctCstaConsultCall,
    FctCstaReconnectCall,
    FctCstaAnswerCall,
    FctCstaClearCall,
    FctCstaTransfertCall,
    FctPrivateTransfertData,
    FctCstaRedirectCall,
    FctAgentEtatACD,
    Quit,
    FctCstaHoldCall,
    FctCstaRetrieveCall,
    FctAckAppelOut,
    FctFinFicheCRM,
    FctFinCallCRM,
    FctAckFichePreview,
    FctLogOnCampagne,
    FctLogOffCampagne,
    FctFinWrapUp,
    FctAbortAppelOut,
    FctRappelAppelOut,
    FctQualifieAppelOut,
    FctRelanceAppelOut,
    FctAskSupervisionVYL,
    FctNortel_LogOn,
    FctNortel_LogOff,
    FctNortel_SetReady,
    FctNortel_SetNotReady,
    Fct_Initialize,
    Fct_StopVYL,
    FctLogin_Agent,
    Fct_BreakVYL,
    TraceFileDebug,
};

// Events of the event interface.
enum class Event {
    AppelTelephonique,
    CommunicationTelephonique,
    FinCommunicationTelephonique,
    AppelIdClientEntrant,
    CommunicationIdClientEntrant,
    ResultatAppel,
    RequestIdentification,
    EtatConnectionVYL,
    JournalAppelant,
    CstaServiceInitiated,
    CstaFailed,
    CstaConnectionClear,
    CstaOriginated,
    CstaDelivered,
    CstaEstablished,
    CstaQueue,
    CstaDiverted,
    CstaAlerting,
    CstaClearCall,
    CstaConference,
    CstaHoldMe,
    CstaNetworkReached,
    CstaRetrieved,
    CstaHoldOther,
    CstaTransferred,
    TransferedData,
    AutomateAppel,
    EvtAgentACD,
    ViewDataCTI,
    EvtSupervisionAgent,
    EvtDataFromAutomateCrm,
    EvtDataPreviewFromAutomateCrm,
    EvtResultPreviewFromAutomateCrm,
    EvtScriptACD,
    EvtLogonAgent,
    EvtCallACD,
    EvtVYLQuit,
    EvtNortelVYLInitialized,
    EvtNortelVYLNotInitialized,
    EvtNortelVYLShutDown,
    EvtNortelLogOn,
    EvtNortelLogOff,
    EvtNortelReady,
    EvtNortelNotReady,
};

inline constexpr qint32 kMemberDispidBase = 0x60030000;

// DISPID of a member in that host; none when the host lacks it.
std::optional<qint32> memberDispid(Member m, Host h);
std::optional<Member> memberFromDispid(qint32 dispid, Host h);
QString memberName(Member m);
// By the name the interface gives it, as a late-bound host looks a member up.
std::optional<Member> memberNamed(const QString& name);

std::optional<qint32> eventDispid(Event e, Host h);
std::optional<Event> eventFromDispid(qint32 dispid, Host h);
QString eventName(Event e);
std::optional<Event> eventNamed(const QString& name);

} // namespace dalvora::component
