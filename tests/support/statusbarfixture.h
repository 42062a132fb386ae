/*
 * Joins the agent's objects to fakes that write into one shared list of lines, so that a test can
 * check the order of frames sent and actions taken. The fixture builds its members in the order of
 * their declaration and passes the earlier ones to the later ones. A test usually puts the agent
 * into a state with serverState(), which also empties the journal, then acts on a member and reads
 * the lines. Agent state events go to a list of their own.
 */
#pragma once
// The status bar, the picker, the tray callback and log-off over the agent window's fakes,
// a manual clock and a journal that keeps the order of frames and link actions.
#include "agent/acdoptions.h"
#include "agent/agentconnector.h"
#include "agent/agentsession.h"
#include "agent/logoff.h"
#include "agent/pausepicker.h"
#include "agent/pausereasons.h"
#include "agent/statusbar.h"
#include "agent/traycallback.h"
#include "cti/tabcom.h"
#include "foundation/userquestions.h"
#include "tests/support/agentfixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/scriptedquestions.h"

#include <QRegularExpression>

namespace dalvora::test {

// Frames as the link would write them, and the link's own actions, in order.
class Journal final : public foundation::ServerSender {
public:
    void EnvoyerServeur(int opcode, const QString& text) override
    {
        // Four digits of opcode, six of length, then the text: opcode 7 with "201" gives
        // "0007000003201". The length is that of the text in code page 1252, as bytes and not as
        // QString characters. The text is filled in last, so a "%1" inside it stays as it is.
        lines << QStringLiteral("%1%2%3")
                     .arg(opcode, 4, 10, QLatin1Char('0'))
                     .arg(platform::toCp1252(text).size(), 6, 10, QLatin1Char('0'))
                     .arg(text);
    }
    QStringList lines;
};

class FakeConnector final : public agent::AgentConnector {
public:
    // Keeps a reference, so the journal must outlive this object; the same holds for the other
    // fakes that take one.
    explicit FakeConnector(Journal& journal) : m_journal(journal) {}
    void MnuConnexion_Click() override { m_journal.lines << QStringLiteral("MnuConnexion_Click"); }

private:
    Journal& m_journal;
};

// One object stands for both interfaces, so that the session's steps and the closing of the
// windows fall into a single order. Each method only notes its line, and that text is not always
// the method's name: CloseSocket() writes "FermerSocket".
class FakeSession final : public agent::AgentSession, public agent::ShutdownPeers {
public:
    explicit FakeSession(Journal& journal) : m_j(journal) {}
    void setFlagDemandeDeconnexion() override { m_j.lines << QStringLiteral("Flag_DemandeDeconnexion"); }
    void clearMonitoring() override { m_j.lines << QStringLiteral("surveillance effacee"); }
    void clearCnxAcceptee() override { m_j.lines << QStringLiteral("Flag_CnxAcceptee efface"); }
    void Deconnection() override { m_j.lines << QStringLiteral("Deconnection"); }
    void CloseSocket() override { m_j.lines << QStringLiteral("FermerSocket"); }
    void FermerFicheAutoAcd() override { m_j.lines << QStringLiteral("FermerFicheAutoAcd"); }
    void ArreterTemposRedirection() override { m_j.lines << QStringLiteral("ArreterTemposRedirection"); }
    void unloadMessageWindow() override { m_j.lines << QStringLiteral("ObjMessage"); }
    void unloadCallNotificationWindow() override { m_j.lines << QStringLiteral("ObjAppel"); }
    void unloadSupervisionWindows() override { m_j.lines << QStringLiteral("SupVyl"); }
    void unloadQueueWindows() override { m_j.lines << QStringLiteral("TabFileAttente"); }
    void unloadCommunicationWindow() override { m_j.lines << QStringLiteral("FrmCommunication"); }
    void CloseContactsOutLook() override { m_j.lines << QStringLiteral("CloseContactsOutLook"); }

private:
    Journal& m_j;
};

class JournalPublisher final : public agent::AgentEventPublisher {
public:
    explicit JournalPublisher(Journal& journal) : m_j(journal) {}
    // State 3 is noted as "10|3|", apart from the journal, so these events do not disturb the
    // order checked there.
    void EnvoyerEvtAgentACD(qint16 etat) override { events << QStringLiteral("10|%1|").arg(etat); }
    // This one goes into the journal, where its place among the log-off steps can be checked;
    // without the ten leading digits, frames() leaves it out.
    void EnvoyerEvtVYLQuit() override { m_j.lines << QStringLiteral("17|"); }
    QStringList events;

private:
    Journal& m_j;
};

class FakeProfile final : public agent::AgentMenuProfile {
public:
    bool FlagEnr() const override { return enr; }
    bool FlagRenvoiAdministratif() const override { return dnd; }
    bool enr = false;
    bool dnd = false;
};

inline std::map<int, QString> barTexts()
{
    // The agent window's texts with three more, each made from its number: 408 becomes "T408".
    std::map<int, QString> t = agentTexts();
    for (const int n : {408, 409, 1439})
        t[n] = QStringLiteral("T%1").arg(n);
    return t;
}

class StatusBarFixture {
public:
    StatusBarFixture()
    {
        // The body runs after all members are built, so these zeros reach only objects that refer
        // to `durations`; one that had copied it would keep the defaults.
        durations.pauseForwardWait = 0;
        durations.agentQuitPause = 0;
        durations.awayForwardPause = 0;
        durations.logOffTimer = 0;
        durations.quitTimer = 0;
    }

    // The journal's frames only, without the link's actions.
    QStringList frames() const { return journal.lines.filter(QRegularExpression(QStringLiteral("^\\d{10}"))); }
    // A state set the way the server would set it while the agent is monitored.
    void serverState(qint32 state)
    {
        // The connection flag is set before the state, and the journal is cleared last, so that
        // lines written by the change itself do not mix with those of the test.
        link.initConnexion = true;
        frm.setAgentACD(state);
        journal.lines.clear();
    }

    // First because later members are built from its settings, texts and logs. Members are
    // destroyed in reverse order, so it also outlives them; keep this in mind when moving a line.
    FoundationFixture f{barTexts()};
    Journal journal;
    FakeSocket socket;
    FakeAgentLink link;
    JournalPublisher applications{journal};
    FakeTimeOfDay timeOfDay;
    foundation::Durations durations;
    cti::Pabx pabx;
    cti::MenuModel callNotificationMenu;
    cti::TabRenvoi forwardings{f.settings, journal, f.texts, link, callNotificationMenu};
    agent::ConnectFRM frm{{f.logs, f.texts, f.settings, journal, socket, forwardings, pabx, link, applications,
                           timeOfDay, durations}};
    ManualClock clock;
    agent::AcdOptions options;
    agent::PauseReasons reasons;
    FakeConnector connector{journal};
    agent::StatusBar bar{{frm, journal, socket, f.settings, f.texts, forwardings, pabx, link, options, reasons, &connector},
                         clock, durations};
    // Takes the icons from `bar`, which must therefore be declared before it.
    agent::PausePicker picker{{f.settings, frm, journal, socket, bar.icons(), reasons}};
    FakeSession session{journal};
    // `session` is passed twice, once for each of its two interfaces.
    agent::LogOffQuit logOff{{frm, link, session, session, applications, journal, socket, f.settings, f.texts,
                              f.logs, forwardings, pabx, durations}};
    cti::TabCom calls{clock, durations};
    FakeProfile profile;
    // A question is noted as "title|text" and answered with no until the test sets
    // `questions.answer`.
    test::ScriptedQuestions questions{u'|'};
    // Comes last, as it takes the bar, the log-off, the calls and the questions built above.
    agent::TrayCallback tray{{frm, bar, logOff, link, profile, calls, pabx, forwardings, journal, socket, f.settings,
                              f.texts, f.logs, questions, durations, &connector}};
};

} // namespace dalvora::test
