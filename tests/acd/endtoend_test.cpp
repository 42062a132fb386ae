// The real link, login, dispatcher and agent window against the scripted server: the frames
// the server receives for the agent's ACD session.
#include "tests/acd/acdfixture.h"
#include "tests/support/loginharness.h"

#include "session/windowsender.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// These values come back in the opening frames: Tel supplies the payload of opcode 0007, NAMEBV
// and AZT joined by @ that of opcode 0001.
const QByteArray kStored = "IDENTIFICATION=Oui\r\nNAMEBV=101\r\nAZT=8642\r\n[TELEPHONE]\r\nTel=201\r\n";
// A frame is four digits of opcode, six of payload length, then the payload: 201 has three
// characters, hence 000003, and the last payload has eight, hence 000008.
const QByteArray kStoredBurst = "0007000003201" + test::computerFrame() + "0001000008101@8642";

// The objects refer to one another in a circle: states needs owner, owner needs frm, frm needs
// agentLink, and agentLink needs states. Members are built in declaration order, so owner receives
// a reference to a window that is not constructed yet and must not use it before frm exists. Keep
// this in mind when adding or moving members.
struct Session {
    explicit Session(test::LoginHarness& harness) : h(harness) { frm.Load(); }

    test::LoginHarness& h;
    foundation::Durations durations = test::fastDurations();
    foundation::StartupState start;
    foundation::DialerCard card;
    test::Peers peers;
    cti::Pabx pabx;
    cti::MenuModel callNotificationMenu;
    test::FixedTimeOfDay timeOfDay;
    session::QualificationCodes qualifications;
    session::AcdAgentTable tabAcdAgent{h.session};
    session::CtiLinkWindowSender window{h.link};
    test::OwnerAdapter owner{frm};
    session::AgentStateMessages states{{h.link.flags(), h.profile, start},
                                    {h.settings, h.logs, h.sender, h.link, durations, card, owner},
                                    {&peers, &peers, &peers, &peers}};
    test::LinkForAgent agentLink{h.link.flags(), states};
    cti::TabRenvoi forwardings{h.settings, h.sender, h.texts, agentLink, callNotificationMenu};
    agent::ConnectFRM frm{{h.logs, h.texts, h.settings, h.sender, h.link, forwardings, pabx, agentLink, peers, timeOfDay,
                           durations}};
    session::AcdSessionMessages sessions{{h.link.flags(), h.session, h.profile, h.identity, qualifications},
                                      {h.settings, h.logs, h.link, window, peers, owner},
                                      {&peers, &peers, &peers, &peers, &peers}};
    session::QualificationMessages qualification{qualifications, h.logs, {&peers, &peers}};
    session::AcdGroupMessages groups{h.link.flags(), h.acd, tabAcdAgent, h.logs};
    session::AppliClientFactory dispatchers{{h.acceptance, h.notices, h.text,
                                          {.acdSession = &sessions, .agentStates = &states,
                                           .qualification = &qualification, .acdGroups = &groups},
                                          h.logs}};
};

TEST(AcdEndToEnd, LoginThenTheAcdSessionOnTheWire)
{
    test::LoginHarness h(kStored);
    h.folder.write(QStringLiteral("file/101.txt"), "[TELEPHONE]\r\nTel=201\r\n");
    Session s(h);
    // Installed before connecting, so that the messages of this connection go to the objects
    // above.
    h.link.setDispatcherFactory(&s.dispatchers);
    ASSERT_TRUE(h.connect());
    ASSERT_TRUE(h.expect(kStoredBurst)) << qPrintable(h.server.lastError());
    ASSERT_TRUE(h.waitLogin());
    h.server.sendFrame(3, "1|0|1|2|1|555|0|0|0|0|0|");
    ASSERT_TRUE(h.expect("0210000000" "0208000000" "001400000419.6" "0020000009127.0.0.1"))
        << qPrintable(h.server.lastError());

    // Not yet monitored: the program reports the states itself.
    h.server.sendFrame(503);
    EXPECT_TRUE(h.expect("0102000000")) << qPrintable(h.server.lastError());

    // The ACD session: the server drives the state, the program only asks to be ready.
    h.server.sendFrame(500, "Oui|Oui|");
    EXPECT_TRUE(h.expect("0600000000")) << qPrintable(h.server.lastError());
    // While the session is on, 503 and 506 change the state without a report; the next frame
    // expected is the one after 507.
    h.server.sendFrame(503);
    h.server.sendFrame(506);
    // The frames arrive asynchronously, so the state is polled for up to 2000 ms instead of being
    // read at once.
    EXPECT_TRUE(link::testing::waitFor([&] { return s.frm.AgentACD() == 1; }, 2000));
    h.server.sendFrame(501);
    EXPECT_TRUE(link::testing::waitFor([&] { return !s.owner.actions.isEmpty(); }, 2000));
    EXPECT_EQ(s.owner.actions, QStringList({"MnuDeconnexion_Click"}));

    // After the stop the agent is no longer monitored: 507 sets state 0, reported.
    h.server.sendFrame(507);
    EXPECT_TRUE(h.expect("0100000000")) << qPrintable(h.server.lastError());
    // Catches a second report: state 0 must reach the server once.
    EXPECT_TRUE(h.server.expectSilence(50));
    // The states come in order from 503, 500, 503, 506 and 507; 501 adds none.
    EXPECT_EQ(s.owner.states, std::vector<qint32>({6, 2, 6, 1, 0}));
}

} // namespace
