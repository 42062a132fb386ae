/*
 * Joins a real link, session and login sequence to a fake server and to scripted questions, so
 * that a test plays a login from the socket up. connect() opens the socket; once the link reports
 * it connected, the constructor's handler runs the login sequence, and the test follows with
 * waitLogin(), expect() and the two counters. The objects share one link, one session and one
 * foundation stack, and are built from references to each other, so the order of the members is
 * the order in which they must come to life.
 */
#pragma once
// The real CTI link, dispatcher and login against the scripted fake server, on a temporary
// program folder whose station file names that server.
#include "dispatchfixture.h"

#include "foundation/serversend.h"
#include "link/ctilink.h"
#include "link/foundationadapters.h"
#include "link/frmwinsock.h"
#include "session/linkaccess.h"
#include "link/linklog.h"
#include "session/loginsequence.h"
#include "link/winsockcls.h"
#include "foundation/durations.h"
#include "foundation/startup.h"
#include "platform/folders.h"
#include "tests/support/linkharness.h"
#include "tests/support/ctiframes.h"
#include "tests/support/fakectiserver.h"

#include <functional>

namespace dalvora::test {

class ScriptedIdentification final : public session::IdentificationWindow {
public:
    // Answers at once instead of waiting for a user. An empty answer is returned as no answer at
    // all.
    std::optional<session::IdentificationAnswer> ask() override
    {
        ++asked;
        // Runs before the answer is read, so whileOpen can act as if the window were still showing
        // and can even set the answer that this same call returns.
        if (whileOpen)
            whileOpen();
        return answer;
    }
    std::optional<session::IdentificationAnswer> answer;
    std::function<void()> whileOpen;
    int asked = 0;
};

inline foundation::Durations loginDurations()
{
    // Everything but the login pause keeps the values of fastDurations().
    foundation::Durations d = test::fastDurations();
    d.loginPause = 300;
    return d;
}

struct LoginHarness {
    // station: the station file without its server lines, which name the fake server.
    explicit LoginHarness(const QByteArray& station)
        : stack("[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=" + QByteArray::number(server.port())
                + "\r\n" + station)
    {
        // Set before any socket exists, since only connect() creates one.
        link.setDispatcherFactory(&dispatchers);
        // connects goes up before the login starts and loginsDone after connected() has returned.
        // A test that sees connects at 1 and loginsDone at 0 is therefore inside the login.
        QObject::connect(&link, &link::CtiLink::socketConnected, &login, [this](link::FrmWinsock&) {
            ++connects;
            login.connected();
            ++loginsDone;
        });
        // The files are copied before loadAtStart() runs. DALVORA_SOURCE_DIR must name the source
        // tree; a failed copy is not reported here.
        for (const QString& name : {QStringLiteral("VYL.lg"), QStringLiteral("language.txt")})
            QFile::copy(qEnvironmentVariable("DALVORA_SOURCE_DIR") + QStringLiteral("/data/ship/") + name,
                        folder.filePath(name));
        texts.loadAtStart();
    }

    bool connect()
    {
        // True means that the server has the connection, not that the login is over: waitLogin()
        // tells that.
        link.createObjSocket().DemandeConnection();
        return server.waitForConnection();
    }
    // loginsDone is never reset, so after a first login this returns true without waiting for a
    // second one.
    bool waitLogin() { return link::testing::waitFor([&] { return loginsDone > 0; }, 5000); }
    bool expect(const QByteArray& bytes) { return server.expect(bytes, 5000); }
    // Without a socket object the state reads as 1.
    int etat() const { return link.objSocket() ? link.objSocket()->EtatConnection() : 1; }
    QString param(const QString& file, const QString& section, const QString& key) const
    {
        return settings.LireIni(section, key, folder.filePath(file));
    }

    // Comes before the stack, whose station file needs the port that the server already has.
    FakeCtiServer server;
    FoundationStack stack;
    // These references are shorthand for the stack's own objects, so a change through either name
    // is seen by both.
    TempProgramFolder& folder = stack.folder;
    foundation::AgentIdentity& identity = stack.identity;
    foundation::Logs& logs = stack.logs;
    platform::RegistryStore& registry = stack.registry;
    platform::DataProtection& protection = stack.protection;
    foundation::Settings& settings = stack.settings;
    foundation::Texts& texts = stack.texts;
    foundation::Durations durations = loginDurations();
    link::FoundationLinkLog linkLog{logs};
    link::FoundationLinkTexts linkTexts{texts};
    link::testing::ScriptedQuestions questions;
    link::testing::RecordingObserver observer;
    link::CtiLink link{link::LinkDependencies{settings, identity, durations, linkLog, linkTexts, questions, observer}};
    session::CtiLinkAccess access{link};
    foundation::StartupState start;
    ScriptedIdentification identification;
    session::LinkSession session;
    session::AgentProfile profile;
    foundation::AcdTable acd;
    FakeClock clock;
    FakeBox box;
    foundation::ServerSend sender{settings, link, nullptr};
    session::LoginAcceptance acceptance{{link.flags(), session, profile, acd, identity},
                                     {settings, logs, texts, link, access, clock, box},
                                     {}};
    session::ServerNotices notices{link.flags(), session, profile, sender, logs, nullptr};
    session::CtiLinkCloser closer{link};
    session::ConnectionKeywords connection{{link.flags(), session, identity},
                                        {acceptance, settings, logs, texts, questions, link, sender, closer},
                                        {}};
    // Built by a lambda called on the spot, because add() needs a statement; connection must be
    // declared above it.
    session::KeywordDispatcher text = [this] {
        session::KeywordDispatcher d;
        d.add(connection);
        return d;
    }();
    session::AppliClientFactory dispatchers{{acceptance, notices, text, {}, logs}};
    session::LoginSequence login{{link.flags(), session, identity},
                              {settings, logs, durations, start, access, identification},
                              {}};
    int connects = 0;
    int loginsDone = 0;
};

// "V 19.6 - <this computer>"
inline QByteArray computerFrame()
{
    // Takes the name of the machine that runs the test, so the expected frame holds on any
    // computer.
    return ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName());
}

} // namespace dalvora::test
