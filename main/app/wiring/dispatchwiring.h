#pragma once
// The server's messages as the program wires them: the log-in acceptance and sequence, the
// notices, the ACD session, agent-state, qualification and group messages, the dispatch
// table of the binary messages and the text style's keyword dispatcher; built last, on every
// owner.
#include "app/wiring/linkadapters.h"
#include "app/wiring/programcore.h"
#include "app/wiring/servermessages.h"
#include "app/wiring/sessionpeers.h"
#include "session/acdgroups.h"
#include "session/acdsession.h"
#include "session/agentstatemessages.h"
#include "session/appliclient.h"
#include "session/dispatchhandlers.h"
#include "session/loginacceptance.h"
#include "session/loginsequence.h"
#include "session/qualificationmessages.h"
#include "session/servernotices.h"
#include "session/windowsender.h"

namespace dalvora::app {

struct AgentSessionUnit;
struct AgentWindowUnit;
struct CallCardsUnit;
struct CallUnit;
struct CallWindowsUnit;
struct DecoderUnit;
struct HistoryUnit;
struct QueueDisplays;
struct SessionUnit;
struct SupervisionUnit;
struct ColleagueUnit;
class VoiceMailSubsystem;

struct DispatchUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        HistoryUnit& history;
        CallUnit& calls;
        QueueDisplays& queues;
        VoiceMailSubsystem& voiceMail;
        DecoderUnit& decoder;
        SupervisionUnit& supervision;
        ColleagueUnit& colleagues;
        SessionUnit& session;
        AgentSessionUnit& agentSession;
        session::LineStatusDecoder& lineStatus;
        session::SimulatedLineSlots& simulatedLines; // the simulated-line server's slots
        CallCardsUnit& cards;
    };
    explicit DispatchUnit(const Needs& needs);

    MessageInformationBox informationBox;
    session::ServerNotices notices;
    session::LoginAcceptance acceptance;
    CallTableSide callSide;
    PreviousCallPutAway previousCall;
    session::AcdAgentTable tabAcdAgent;
    session::CtiLinkWindowSender windowSender;
    session::AgentStateMessages agentStates;
    session::AcdSessionMessages acdSessions;
    ServerMessageUnit serverMessages;
    session::QualificationMessages qualificationMessages;
    session::AcdGroupMessages acdGroups;
    session::DispatchHandlers handlers;
    session::AppliClientFactory dispatchers;
    session::LoginSequence login;
};

} // namespace dalvora::app
