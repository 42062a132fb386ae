/*
 * Lets a test push one server frame, as an opcode and a payload, through the handlers and then
 * read what they sent, asked for or changed. AcdFixture::server hands the frame to a dispatcher
 * built on acdRoutes, which points at the session, agent-state, qualification and group handlers.
 * These report to three recorders: Wire for frames, OwnerAdapter for agent states and menu
 * actions, Peers for calls to other subsystems. The recorders keep their entries until a test
 * takes or clears them, so a test with several steps has to empty them in between.
 */
#pragma once
// The ACD session, agent-state, qualification and group handlers behind the real
// dispatcher, with the real agent window logic as the owner of the agent state, and
// recorders for every other subsystem they reach. Every frame, whichever way it leaves
// (the server sender, the link object, the connection window), lands in one list.
#include "agent/agentevents.h"
#include "agent/agentlink.h"
#include "agent/connectfrm.h"
#include "agent/timeofday.h"
#include "cti/forwardingprofile.h"
#include "cti/menumodel.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/dialercard.h"
#include "foundation/durations.h"
#include "tests/support/fastdurations.h"
#include "foundation/startup.h"
#include "session/acdgroups.h"
#include "session/acdpeers.h"
#include "session/acdsession.h"
#include "session/agentstatemessages.h"
#include "session/loginsequence.h"
#include "session/qualificationcodes.h"
#include "session/qualificationmessages.h"
#include "platform/cp1252.h"
#include "tests/support/dispatchfixture.h"

#include <optional>

namespace dalvora::test {

// Builds the expected text of a frame: the opcode on four digits, the payload length on six, then
// the payload. Opcode 9991 with "Zoiper|101|201|" (7 + 4 + 4 = 15) gives
// "9991000015Zoiper|101|201|".
inline QString wireFrame(int opcode, const QString& text)
{
    // The length counts bytes after conversion to cp1252, not QString characters. The payload is
    // filled in last, so a percent marker inside it is not replaced by a later arg().
    return QStringLiteral("%1%2%3")
        .arg(opcode, 4, 10, QLatin1Char('0'))
        .arg(platform::toCp1252(text).size(), 6, 10, QLatin1Char('0'))
        .arg(text);
}

// "server 0102000000" (EnvoyerServeur), "link ..." (ObjSocket.SendSocket), "window ..."
// (ObjFrmWinsock.EnvoyerData), in the order they were sent.
class Wire final : public foundation::ServerSender, public foundation::FrameSink, public foundation::SocketHolder,
                   public session::ConnectionWindowSender {
public:
    void EnvoyerServeur(int opcode, const QString& text) override { sent << "server " + wireFrame(opcode, text); }
    void SendSocket(int opcode, const QString& text) override { sent << "link " + wireFrame(opcode, text); }
    // The method is const but callers send through the result, hence the const_cast. A null result
    // plays a session without a link object; frames through EnvoyerData are still recorded then.
    foundation::FrameSink* ObjSocket() const override { return linkObject ? const_cast<Wire*>(this) : nullptr; }
    quint64 connectionNumber() const override { return 1; }
    // Reports success every time, so a path that depends on a failed send cannot be reached
    // through this recorder.
    bool EnvoyerData(int opcode, const QString& text) override
    {
        sent << "window " + wireFrame(opcode, text);
        return true;
    }
    // Hands over the frames and leaves the list empty, so the next check sees just what was sent
    // after this call.
    QStringList take() { return std::exchange(sent, {}); }

    QStringList sent;
    bool linkObject = true;
};

// ConnectFRM as the handlers reach it; the tray-menu actions are recorded.
class OwnerAdapter final : public session::AgentStateOwner {
public:
    explicit OwnerAdapter(agent::ConnectFRM& frm) : m_frm(frm) {}
    // Records the state and then applies it to the real window. The list shows what was asked for
    // through this interface, in order; frm.AgentACD() shows what the window holds.
    void setAgentACD(qint32 state) override
    {
        states.push_back(state);
        m_frm.setAgentACD(state);
    }
    void setSelectIcone(qint32 value) override
    {
        actions << QStringLiteral("SelectIcone %1").arg(value);
        m_frm.setSelectIcone(value);
    }
    // The three menu actions stop here and are not passed to ConnectFRM. A test can check that a
    // log-off or pause was asked for, but its consequences do not follow.
    void MnuDeconnexion_Click() override { actions << QStringLiteral("MnuDeconnexion_Click"); }
    void MnuPostTraitement_Click() override { actions << QStringLiteral("MnuPostTraitement_Click"); }
    void MnuPauseCafe_Click() override { actions << QStringLiteral("MnuPauseCafe_Click"); }

    std::vector<qint32> states;
    QStringList actions;

private:
    agent::ConnectFRM& m_frm;
};

// The link's flags and the state text as the agent window reads them.
class LinkForAgent final : public agent::AgentLink, public cti::ForwardingProfile {
public:
    // Serves both ConnectFRM and TabRenvoi. It reads the same LinkFlags object the handlers write,
    // so the window sees a flag change at once, without a copy to keep in step.
    LinkForAgent(link::LinkFlags& flags, const session::AgentStateMessages& states) : m_flags(flags), m_states(states) {}
    bool FlagInitConnexion() const override { return m_flags.Flag_InitConnexion(); }
    bool FlagConnexionOK() const override { return m_flags.Flag_ConnexionOK(); }
    bool FlagStat() const override { return false; }
    bool FlagRenvPause() const override { return false; }
    QString NomAppelant() const override { return {}; }
    QString InfoTacheACD() const override { return m_states.TexteEtatACD(); }
    QString NumeroMessagerie() const override { return {}; }
    // The one call here that changes anything: it resets the flag in the shared LinkFlags.
    void ClearEtatACDPrecedent() override { m_flags.setEtatACDPrecedent(false); }
    void CloseLinkWindow() override {}
    bool FlagRenvoi() const override { return true; }

private:
    link::LinkFlags& m_flags;
    const session::AgentStateMessages& m_states;
};

// One object plays every neighbour of the handlers, so calls to different subsystems stay in one
// ordered list. Some fields are answers a test sets before sending a frame (communication,
// identification, zoiper); others record what the handlers did (calls, events, opt3a, inactivity).
class Peers final : public session::CallSide, public session::SoftphoneSide, public session::AcdApplicationSide,
                    public session::WrapUpOptions, public session::SupervisionBoard, public session::InactivityTimer,
                    public session::PreviousCallWindows, public session::PauseReasonTable,
                    public session::IdentificationWindow, public agent::AgentEventPublisher {
public:
    void InitTableCom() override { calls << QStringLiteral("InitTableCom"); }
    std::optional<session::CallInCommunication> ChercherComEnCours() const override { return communication; }
    bool EstRenvoiInterneActif() const override { return internalForwarding; }
    bool Flag_RenvoiAdministratif() const override { return renvoiAdministratif; }
    qint16 TypePABX() const override { return typePabx; }
    // The recorded word differs from the method name here, as it does for openSupVyl, AddReason
    // and EndOfList. Expectations must use the recorded word.
    void clearDiallerCall() override { calls << QStringLiteral("viderAppelAutomate"); }

    bool ZoiperActif() const override { return zoiper; }
    bool RegisiterOk() const override { return registered; }

    // Event 10 from the handlers, or from the agent window's own state changes.
    void EnvoyerEvtAgentACD(qint16 etat) override { events << QStringLiteral("10|%1|").arg(etat); }
    void EnvoyerEvtVYLQuit() override {}
    void FichierInsee_Q7N(const QString& target, const QString& code) override
    {
        calls << QStringLiteral("FichierInsee_Q7N ") + target + QLatin1Char(' ') + code;
    }

    void setFlag_Opt3a(bool on) override { opt3a = on; }
    void setFlag_Opt3b(bool on) override { opt3b = on; }

    // The bool is written as 0 or 1, so a topmost window reads "ouvrirSupVyl 1". The returned text
    // is what the session start then sends in its 0021 frame.
    QString openSupVyl(bool topmost) override
    {
        calls << QStringLiteral("ouvrirSupVyl %1").arg(topmost);
        return QStringLiteral("10.1.2.3");
    }
    void setTime_Inactivite(qint32 delay) override { inactivity = delay; }

    void hidePopUps() override { calls << QStringLiteral("hidePopUps"); }
    void hideQueueWindows() override { calls << QStringLiteral("hideQueueWindows"); }
    bool unloadCommunicationWindow() override
    {
        calls << QStringLiteral("unloadCommunicationWindow");
        return communicationStillSet;
    }
    void hideCommunicationWindow() override { calls << QStringLiteral("hideCommunicationWindow"); }

    bool AddReason(qint32 index, qint32 code, const QString& label) override
    {
        calls << QStringLiteral("AjouterMotif %1 %2 ").arg(index).arg(code) + label;
        return true;
    }
    void EndOfList() override { calls << QStringLiteral("FinListe"); }

    std::optional<session::IdentificationAnswer> ask() override
    {
        calls << QStringLiteral("identification");
        return identification;
    }

    // Reading this list does not empty it, unlike Wire::take(); tests clear it themselves between
    // steps.
    QStringList calls;
    QStringList events;
    std::optional<session::CallInCommunication> communication;
    // Left empty, it plays a user who gives no answer to the identification window.
    std::optional<session::IdentificationAnswer> identification;
    bool internalForwarding = false;
    bool renvoiAdministratif = false;
    qint16 typePabx = 100;
    bool zoiper = false;
    bool registered = false;
    bool communicationStillSet = false;
    // Empty until a handler sets the option, so a test can tell "set to false" from "not set at
    // all". The same holds for opt3b and inactivity.
    std::optional<bool> opt3a;
    std::optional<bool> opt3b;
    std::optional<qint32> inactivity;
};

// Holds the clock at 36000 / 3600 = 10 o'clock, so results do not depend on when the tests run.
class FixedTimeOfDay final : public agent::TimeOfDay {
public:
    double secondsSinceMidnight() const override { return 36000; }
};

// Members are built in the order they are declared and refer to one another, so moving one can
// hand a constructor an object that does not exist yet.
struct AcdFixture : DispatchFixture {
    AcdFixture()
    {
        // These two values come back in expected frames: 101 in the 0602 frame, both in
        // "Zoiper|101|201|". Load() runs in the constructor body because every member exists by
        // then.
        identity.setNameBv(QStringLiteral("101"));
        profile.Tel = QStringLiteral("201");
        frm.Load();
    }

    // One frame through the real dispatcher.
    void server(int opcode, const QString& data = {}) { session::AppliClientCls(acdRoutes).reception(opcode, data); }
    // Writes a per-user setting, section SOFTWARE\Velmor\VYL unless another is given.
    void param(const QString& key, const QString& value, const QString& section = QStringLiteral("SOFTWARE\\Velmor\\VYL"))
    {
        settings.EcrireParam(section, key, value);
    }
    // The trace lines that hold text.
    QStringList traced(const QString& part) const { return trace().filter(part); }

    foundation::Durations durations = fastDurations();
    foundation::StartupState start;
    foundation::DialerCard card;
    Wire wire;
    Peers peers;
    cti::Pabx pabx;
    cti::MenuModel callNotificationMenu;
    FixedTimeOfDay timeOfDay;
    session::QualificationCodes qualifications;
    // The group count lives in session: setting session.NbACDAgent to 0 makes this table report no
    // groups.
    session::AcdAgentTable tabAcdAgent{session};
    // frm is declared further down and is not built yet. This works because OwnerAdapter just
    // binds the reference; it must not call frm in its constructor.
    OwnerAdapter owner{frm};
    session::AgentStateMessages states{{flags, profile, start},
                                    {settings, logs, wire, wire, durations, card, owner},
                                    {&peers, &peers, &peers, &peers}};
    // Closes the loop between the two sides: states drives frm through owner, and frm reads the
    // state text back through this object.
    LinkForAgent agentLink{flags, states};
    cti::TabRenvoi forwardings{settings, wire, texts, agentLink, callNotificationMenu};
    agent::ConnectFRM frm{{logs, texts, settings, wire, wire, forwardings, pabx, agentLink, peers, timeOfDay, durations}};
    session::AcdSessionMessages sessions{{flags, session, profile, identity, qualifications},
                                      {settings, logs, wire, wire, peers, owner},
                                      {&peers, &peers, &peers, &peers, &peers}};
    session::QualificationMessages qualificationMessages{qualifications, logs, {&peers, &peers}};
    session::AcdGroupMessages groups{flags, acd, tabAcdAgent, logs};
    // Routes left out of the braces keep the default of their field.
    session::DispatchRoutes acdRoutes{acceptance, notices, text,
                                   {.acdSession = &sessions, .agentStates = &states,
                                    .qualification = &qualificationMessages, .acdGroups = &groups},
                                   logs};
};

} // namespace dalvora::test
