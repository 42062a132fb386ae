/*
 * LinkHarness builds a CtiLink on recording services and points its station file at a
 * FakeCtiServer, so a test can drive both ends. connect() starts the connection and runs events
 * until both sides have seen it; from then on dispatched frames are found in dispatchers, closing
 * steps in observer and trace texts in log. Waiting means running the event loop, because the fake
 * server makes progress only there.
 */
#pragma once
// A CTI link wired to recording fakes, a temporary program folder whose station file names
// a fake server, and shortened durations.
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/linklog.h"
#include "link/linkservices.h"
#include "link/winsockcls.h"

#include "foundation/durations.h"
#include "foundation/userquestions.h"
#include "tests/support/eventwait.h"
#include "tests/support/fastdurations.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/scriptedquestions.h"
#include "tests/support/foundationstack.h"

#include <QElapsedTimer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace dalvora::link::testing {

using test::ScriptedQuestions;

// Turns of 2 ms instead of the default 5, so the condition is checked more often against the
// shortened durations.
template <typename Done>
bool waitFor(Done done, int timeoutMs = 1000)
{
    return test::runEventsUntil(done, timeoutMs, 2);
}

// The condition never holds, so events run for the whole time.
inline void runFor(int ms) { waitFor([] { return false; }, ms); }

// traces and traceTimes grow together, so the same index gives a text and the milliseconds since
// the log was created. timesOf() relies on that to measure the gap between two traces.
class RecordingLog : public LinkLog {
public:
    void TraceInfo(const QString& text) override
    {
        traces << text;
        traceTimes.push_back(clock.elapsed());
    }
    void LogErreur(const QString& where, const QString& description) override { errors << where + description; }
    int countTraces(const QString& prefix) const
    {
        int n = 0;
        for (const QString& t : traces)
            n += t.startsWith(prefix);
        return n;
    }
    std::vector<qint64> timesOf(const QString& prefix) const
    {
        std::vector<qint64> out;
        for (int i = 0; i < traces.size(); ++i)
            if (traces[i].startsWith(prefix))
                out.push_back(traceTimes[std::size_t(i)]);
        return out;
    }
    QStringList traces;
    std::vector<qint64> traceTimes;
    QStringList errors;
    // Started in its initializer, because an elapsed time means nothing on a timer that was not
    // started.
    QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
};

class NumberTexts : public LinkTexts {
public:
    // Gives the number itself, "#12" for 12, so a test can tell which text was asked for without a
    // dictionary.
    QString ReadString(int id) const override { return QStringLiteral("#%1").arg(id); }
};

// All calls go into one list, so a test can check the order of the closing steps as well as their
// presence.
class RecordingObserver : public LinkCloseObserver {
public:
    void unloadLinkWindows() override { calls << QStringLiteral("unloadLinkWindows"); }
    void unloadSoftphone() override { calls << QStringLiteral("unloadSoftphone"); }
    void FermerWebService() override { calls << QStringLiteral("FermerWebService"); }
    void showLostLink() override { calls << QStringLiteral("showLostLink"); }
    void FermerFicheAutoAcd() override { calls << QStringLiteral("FermerFicheAutoAcd"); }
    void showDisconnected(const QString& tooltip) override { calls << QStringLiteral("showDisconnected ") + tooltip; }
    void unloadVoiceMailSession() override { calls << QStringLiteral("unloadVoiceMailSession"); }
    void unloadSessionWindows() override { calls << QStringLiteral("unloadSessionWindows"); }
    bool closeIdentificationWindow() override
    {
        calls << QStringLiteral("closeIdentificationWindow");
        // The answer is whatever the test has set; the call does not change it, so a second call
        // answers the same.
        return identificationOpen;
    }
    bool identificationOpen = false;
    QStringList calls;
};

struct Received {
    int opcode;
    QString data;
    int depth; // how many dispatches were running, this one included
};

// The factory and its dispatchers share the counters: each dispatcher writes to its owner, which
// must outlive it. created minus alive is the number already destroyed.
class RecordingDispatchers : public FrameDispatcherFactory {
public:
    class Dispatcher : public FrameDispatcher {
    public:
        explicit Dispatcher(RecordingDispatchers& owner) : m_owner(owner) { ++m_owner.alive; }
        ~Dispatcher() override { --m_owner.alive; }
        void reception(int opcode, const QString& strData) override
        {
            // Raised before the frame is recorded, so an ordinary frame has depth 1, and one that
            // arrives while onReception is still running events for it has depth 2.
            ++m_owner.depth;
            // Recorded before the hook runs, so an outer frame stands ahead of the frames nested
            // in it.
            m_owner.frames.push_back({opcode, strData, m_owner.depth});
            if (m_owner.onReception)
                m_owner.onReception(opcode, strData);
            --m_owner.depth;
        }

    private:
        RecordingDispatchers& m_owner;
    };

    std::unique_ptr<FrameDispatcher> createDispatcher(CtiLink&) override
    {
        ++created;
        return std::make_unique<Dispatcher>(*this);
    }

    std::vector<Received> frames;
    std::function<void(int, const QString&)> onReception;
    int created = 0;
    int alive = 0;
    int depth = 0;
};

inline QByteArray stationFile(quint16 port)
{
    return "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=" + QByteArray::number(port) + "\r\n";
}

class LinkHarness {
public:
    // Where the link's trace goes: recorded as texts, or written to the program folder's
    // trace file as the program writes it.
    enum class Trace { Recorded, ToFiles };

    // An empty gestion means a station file that names the fake server and the port it got; a test
    // that passes its own must name the port itself if the link is to reach this server.
    explicit LinkHarness(const foundation::Durations& d = test::fastDurations(), const QByteArray& gestion = {},
                         Trace trace = Trace::Recorded)
        : stack(gestion.isEmpty() ? stationFile(server.port()) : gestion, QStringLiteral("key")),
          durations(d),
          link(LinkDependencies{settings, identity, durations,
                                trace == Trace::ToFiles ? static_cast<LinkLog&>(fileLog) : log, texts, questions,
                                observer})
    {
        link.setDispatcherFactory(&dispatchers);
        QObject::connect(&link, &CtiLink::socketConnected, [this](FrmWinsock&) { ++connects; });
        QObject::connect(&link, &CtiLink::agentACDRequested, [this](int state) { agentStates.push_back(state); });
    }

    // Connects and waits for the server to accept and the link to see it.
    bool connect()
    {
        link.createObjSocket().DemandeConnection();
        // Read after the request, so the link must report the connection during the waits below,
        // not from within DemandeConnection().
        const int before = connects;
        // The server's side is awaited first, up to 2000 ms, then the link's, up to 1000 ms. If
        // the server sees nothing, the second wait is skipped.
        return server.waitForConnection() && waitFor([&] { return connects > before; });
    }

    FrmWinsock* window() const { return link.ObjFrmWinsock(); }

    // Declared first because its port goes into the station file that stack is built with.
    test::FakeCtiServer server;
    test::FoundationStack stack;
    test::TempProgramFolder& folder = stack.folder;
    foundation::AgentIdentity& identity = stack.identity;
    foundation::Logs& logs = stack.logs;
    platform::RegistryStore& registry = stack.registry;
    platform::DataProtection& protection = stack.protection;
    foundation::Settings& settings = stack.settings;
    foundation::Durations durations;
    RecordingLog log;
    // Both logs exist in either mode, but the link is given just one: with Trace::ToFiles, log
    // stays empty of its traces.
    FoundationLinkLog fileLog{stack.logs};
    NumberTexts texts;
    ScriptedQuestions questions;
    RecordingObserver observer;
    RecordingDispatchers dispatchers;
    // Declared after the services and the dispatcher factory it uses, so it is destroyed before
    // them and its dispatchers can still lower the alive count.
    CtiLink link;
    int connects = 0;
    std::vector<int> agentStates;
};

} // namespace dalvora::link::testing
