// ObjUtilisateur over the program's own objects: the window it shows reads the subscriber
// list of the voice mail, the PBX model that becomes 106 shows its line name while it is open,
// and its answer is what the agent validated.
#include "agent/agentevents.h"
#include "app/wiring/identificationwiring.h"
#include "cti/pabx.h"
#include "foundation/durations.h"
#include "foundation/startup.h"
#include "foundation/windows/utilisateurwindow.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "tests/support/foundationstack.h"
#include "tests/support/scriptedquestions.h"
#include "voicemail/majboite.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Stands in for the linked applications and counts the quit events; agent state events are
// dropped.
class Applications final : public agent::AgentEventPublisher {
public:
    void EnvoyerEvtAgentACD(qint16) override {}
    void EnvoyerEvtVYLQuit() override { ++quits; }
    int quits = 0;
};

// A link that claims to be connected and swallows what is sent, so the window works without a
// server. It counts the requests to close.
class Connection final : public session::LoginConnection {
public:
    bool isConnected() const override { return true; }
    QString LocalIP() const override { return QStringLiteral("127.0.0.1"); }
    void SendFrames(const QString&) override {}
    void SendSocket(int, const QString&) override {}
    void closeAndUnload() override { ++closed; }
    int closed = 0;
};

// Members are built in the order they are declared, and owner is built from the ones above it, so
// it has to stay last. The constructor's body runs after that: the subscriber reaches a list that
// owner was already given.
struct Owner {
    Owner()
    {
        voicemail::AbonneRecord dupont;
        dupont.NomAbo = QStringLiteral("DUPONT");
        dupont.NumeroBV = QStringLiteral("4711");
        subscribers.replaceSubscribers({dupont});
    }
    test::FoundationStack stack{"[CONNEXION]\r\nNAMEBV=101\r\n"};
    test::ScriptedQuestions questions;
    foundation::Durations durations;
    foundation::StartupState start;
    cti::Pabx pabx;
    session::AgentProfile profile;
    link::LinkFlags flags;
    voicemail::MajBoite subscribers;
    Applications applications;
    Connection connection;
    int ends = 0;
    app::IdentificationWindowOwner owner{{stack.settings, stack.logs, stack.texts, questions, durations, start},
                                         {pabx, profile, flags, subscribers, applications, connection,
                                          [this] { ++ends; }}};
};

} // namespace

TEST(IdentificationWindowOwner, TheOpenWindowSearchesTheSubscribersAndFollowsThePbxModel)
{
    Owner o;
    o.pabx.setTypePABX(100);
    bool lineShown = false;
    // ask() does not return until the window is answered. The timer is set before the call and
    // fires in the event loop that runs while the window is open, so window() is not null there.
    QTimer::singleShot(0, [&] {
        foundation::UtilisateurWindow& w = *o.owner.window();
        EXPECT_TRUE(o.owner.isOpen());
        // isVisibleTo tells whether the box would show with its window, whatever the state of the
        // window itself.
        EXPECT_FALSE(w.TxtLineName().isVisibleTo(&w));
        QTest::keyClicks(&w.NameUser(), "dup");
        o.pabx.setTypePABX(106);
        lineShown = w.TxtLineName().isVisibleTo(&w);
        QTest::keyClicks(&w.TxtLineName(), "L9");
        QTest::keyClick(&w.NameBv(), Qt::Key_Return);
    });
    const std::optional<session::IdentificationAnswer> answer = o.owner.ask();
    EXPECT_TRUE(lineShown);
    ASSERT_TRUE(answer.has_value());
    // The settings start with 101, so 4711 shows that typing "dup" found DUPONT and took over its
    // number.
    EXPECT_EQ(answer->NameBv, "4711");
    EXPECT_EQ(answer->TxtLineName, "L9");
    EXPECT_FALSE(o.owner.isOpen());
    EXPECT_EQ(o.owner.window(), nullptr);
}

TEST(IdentificationWindowOwner, TheAgentsCloseEndsTheProgramWithoutAnAnswer)
{
    Owner o;
    // Without the pause the close runs straight through to its end.
    o.durations.identificationQuitPause = 0;
    QTimer::singleShot(0, [&] { o.owner.window()->close(); });
    EXPECT_FALSE(o.owner.ask().has_value());
    // One close by the agent has to give exactly one quit event, one closed connection and one
    // call of the end function.
    EXPECT_EQ(o.applications.quits, 1);
    EXPECT_EQ(o.connection.closed, 1);
    EXPECT_EQ(o.ends, 1);
}
