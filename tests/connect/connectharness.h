/*
 * Builds the agent side of the program as one object that a test can click on and inspect.
 * LoginHarness supplies the link, session, settings and fake server; the members added here put
 * the agent window, the connection sequence and the connect command on top, in the order they
 * depend on each other. The fakes either answer with fixed values or note their calls in lists the
 * tests read. A test prepares files and flags, calls acceptLogins if the server is to answer, then
 * clicks and runs the event loop.
 */
#pragma once
// The connection sequence and the connect command over the real CTI link, login and
// dispatcher against the scripted fake server, with the agent window's logic and
// recorders for the windows and the other subsystems.
#include "tests/support/loginharness.h"

#include "agent/agentevents.h"
#include "agent/agentlink.h"
#include "agent/connectcommand.h"
#include "agent/connectfrm.h"
#include "agent/etablirconnexion.h"
#include "foundation/installation.h"
#include "agent/sessionwindows.h"
#include "agent/timeofday.h"
#include "cti/forwardingprofile.h"
#include "cti/menumodel.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "link/winsockcls.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QTimer>
#include <functional>

namespace dalvora::test {

// The stored identity of an earlier log-in: its burst ends with the mailbox and its code.
inline const QByteArray kStoredStation = "IDENTIFICATION=Oui\r\nNAMEBV=101\r\nAZT=8642\r\n[TELEPHONE]\r\nTel=201\r\n";
// 101 and 8642 are the NAMEBV and AZT of kStoredStation. acceptLogins waits for exactly this
// ending, so the two constants have to change together.
inline const QByteArray kLoginEnd = "0001000008101@8642";

// Serves two interfaces from one object. Only the two connection flags follow the link; the other
// answers are fixed at false or empty, which keeps pauses and forwarding out of these tests.
class ServerFlags final : public agent::AgentLink, public cti::ForwardingProfile {
public:
    explicit ServerFlags(const link::LinkFlags& flags) : m_flags(flags) {}
    bool FlagInitConnexion() const override { return m_flags.Flag_InitConnexion(); }
    bool FlagConnexionOK() const override { return m_flags.Flag_ConnexionOK(); }
    bool FlagStat() const override { return false; }
    bool FlagRenvPause() const override { return false; }
    QString NomAppelant() const override { return {}; }
    QString InfoTacheACD() const override { return {}; }
    QString NumeroMessagerie() const override { return {}; }
    void ClearEtatACDPrecedent() override {}
    void CloseLinkWindow() override {}
    bool FlagRenvoi() const override { return false; }

private:
    // A reference, so a flag that a test sets on the link shows at the next call. The link must
    // outlive this object.
    const link::LinkFlags& m_flags;
};

class SilentPublisher final : public agent::AgentEventPublisher {
public:
    void EnvoyerEvtAgentACD(qint16) override {}
    void EnvoyerEvtVYLQuit() override {}
};

// 36000 is 10 times 3600 seconds. A fixed hour keeps results independent of when the tests run.
class TenOClock final : public agent::TimeOfDay {
public:
    double secondsSinceMidnight() const override { return 36000; }
};

// Notes the calls in order under short names that the tests search for. Loading the DDE window
// also turns ddeLoaded on, so a caller that asks first will not load it twice.
class RecordingWindows final : public agent::SessionWindows {
public:
    bool ddeWindowLoaded() const override { return ddeLoaded; }
    void loadDdeWindow() override { ddeLoaded = true; calls << QStringLiteral("dde"); }
    void showKit() override { calls << QStringLiteral("kit"); }
    void reloadKeypad() override { calls << QStringLiteral("keypad"); }
    void loadMessageWindow() override { calls << QStringLiteral("message"); }
    void loadCallWindow() override { calls << QStringLiteral("call"); }
    void closeLostLink() override { calls << QStringLiteral("closeLostLink"); }
    void showLostLink() override { calls << QStringLiteral("showLostLink"); }
    bool ddeLoaded = false;
    QStringList calls;
};

class SubscriberList final : public agent::SubscriberListState {
public:
    bool Flag_ListeAbonnes() const override { return received; }
    bool received = false;
};

// One object stands for three peers, so a single list keeps the order of calls across them. The
// log-on event is accepted but leaves no entry.
class RecordingPeers final : public session::AgentDatabase, public session::CrmLink, public session::ApplicationEvents {
public:
    void InitBaseDonnees() override { calls << QStringLiteral("InitBaseDonnees"); }
    std::optional<qint64> countHistory() override { return 0; }
    void InitAppliInformatique() override { calls << QStringLiteral("InitAppliInformatique"); }
    void EnvoyerEvtLogonAgent(const QString&, const QString&, const QString&) override {}
    void ConnecterWebService() override { calls << QStringLiteral("ConnecterWebService"); }
    QStringList calls;
};

// Plays the user of the installation window. With validate false it returns without pressing OK,
// which the command takes as a cancel; with validate true it fills in answer and presses OK.
class ScriptedInstallation final : public foundation::InstallationWindow {
public:
    void showModal(foundation::FrmInstallation& form) override
    {
        // Copied before the answer overwrites the form, so shown holds what the program had filled
        // in.
        shown.push_back(form.fields);
        if (validate)
            form.fields = answer;
        // Raised when OK is refused, so a test can tell a rejected answer from a cancel.
        if (validate && !form.CdeOk_Click())
            failed = true;
    }
    bool validate = false;
    bool failed = false;
    foundation::InstallationFields answer;
    std::vector<foundation::InstallationFields> shown;
};

struct ConnectHarness : LoginHarness {
    // The durations, in milliseconds, are shortened before Load runs. connectDelay stays well
    // above the 40 ms between clicks that the tests use.
    explicit ConnectHarness(const QByteArray& station = kStoredStation) : LoginHarness(station)
    {
        durations.loginPause = 5;
        durations.connectDelay = 120;
        durations.agentQuitPause = 0;
        frm.Load();
    }

    // The per-user file of an earlier log-in, so that the burst carries the extension 201.
    void earlierLogin() { folder.write(QStringLiteral("file/101.txt"), "[TELEPHONE]\r\nTel=201\r\n"); }

    // Accepts the log-in as soon as its burst has arrived; beforeAccept runs just before.
    void acceptLogins(std::function<void()> beforeAccept = {})
    {
        // Owned by the link, so it needs no delete and stops when the link goes.
        auto* timer = new QTimer(&link);
        // The callback is captured by copy because it runs long after acceptLogins has returned.
        QObject::connect(timer, &QTimer::timeout, timer, [this, beforeAccept] {
            // The burst may arrive in pieces; until its ending is there, the next tick looks
            // again.
            if (!server.received().endsWith(kLoginEnd))
                return;
            // Emptied first, so the next tick does not take the same burst for a new log-in. The
            // timer keeps running, and a later connection is accepted too.
            server.takeReceived();
            if (beforeAccept)
                beforeAccept();
            server.sendFrame(3, "0|0|0|2|0||");
        });
        timer->start(2);
    }

    // What the program sends back once accepted, in this order. Tests also use its size to know
    // how many bytes to wait for.
    QByteArray acceptanceReplies() const
    {
        return ctiFrame(210) + ctiFrame(208) + ctiFrameText(14, QStringLiteral("19.6"))
            + ctiFrameText(20, QStringLiteral("127.0.0.1"));
    }

    // Every file of the log, whatever agent was known when its lines were written.
    QString logFiles(const QString& pattern) const
    {
        QString all;
        // The files come in name order, so the joined text suits searches for a line but does not
        // prove which line was written first.
        for (const QString& name : QDir(folder.path()).entryList({pattern}))
            all += platform::fromCp1252(folder.read(name));
        return all;
    }
    QString errorLog() const { return logFiles(QStringLiteral("vylErr_*.log")); }
    QString traceLog() const { return logFiles(QStringLiteral("InfoVyl_*.log")); }
    QString perUser(const QString& section, const QString& key) const
    {
        // Fixed to mailbox 101, the one in kStoredStation; a station with another mailbox has to
        // read its own file.
        return param(QStringLiteral("file/101.txt"), section, key);
    }
    void setRegistry(const QString& name, const QString& value) const
    {
        registry.writeValue(platform::RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Velmor\\VYL"), name, value);
    }

    // Members are built in the order they are declared, and later ones take earlier ones:
    // serverFlags goes into forwardings, both into frm, frm into sequence, and sequence into
    // command. Keep that order when adding or moving one.
    ServerFlags serverFlags{link.flags()};
    SilentPublisher publisher;
    TenOClock timeOfDay;
    cti::Pabx pabx;
    cti::MenuModel callNotificationMenu;
    cti::TabRenvoi forwardings{settings, sender, texts, serverFlags, callNotificationMenu};
    agent::ConnectFRM frm{{logs, texts, settings, sender, link, forwardings, pabx, serverFlags, publisher, timeOfDay,
                           durations}};
    RecordingWindows windows;
    SubscriberList subscribers;
    RecordingPeers peers;
    // peers is passed three times, once for each of the interfaces it implements.
    agent::ConnectionSequence sequence{{link, session, profile, identity, pabx, frm},
                                       {settings, logs, texts, questions, identification},
                                       {&windows, &subscribers, &peers, &peers, &peers}};
    ScriptedInstallation installation;
    agent::ConnectCommand command{{settings, logs, texts, questions, identity, durations, link, frm, sequence,
                                   installation, &windows}};
};

} // namespace dalvora::test
