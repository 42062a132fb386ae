// The application events: their texts and levels, and their fan-out to the client table.
#include "tests/appinterface/appfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace dalvora::test {
namespace {

using appinterface::ApplicationEventSender;
using appinterface::SendResult;

// One call of a writer with the exact text it must produce. The level is the lowest a client must
// have to hear the event, and it also appears in the DDE record and in the trace.
struct EventCase {
    std::function<void(ApplicationEventSender&)> publish;
    const char* text;
    qint32 level;
};

// Two clients, one at level 0 and one at level 1, listen beside the DDE and gateway recorders, so
// each case checks the text, the level filter and the whole fan-out at once.
TEST(ApplicationEvents, EachWriterPublishesItsTextAtItsLevel)
{
    // Every text but "14" ends with a separator, added even when the data already has one:
    // "1|52421|1|ACDCALL|" comes out with "||" at its end, and empty data gives "27||". The first
    // argument of EnvoyerViewDataAvancee is not copied as it stands: "9" goes in and the text
    // carries 0.
    const EventCase cases[] = {
        {[](ApplicationEventSender& e) { e.EnvoyerAppelTelephonique("0612", "3105"); }, "1|0612|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerAppelIdClientEntrant("C7", "3105"); }, "2|C7|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerRequestIdentification(55, "0612", "3105"); }, "3|55|0612|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerResultatAppel("0612", 2); }, "4|0612|2|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerJournalAppelant("0612", "3105"); }, "5|0612|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerCommunicationTelephonique("0612", "3105"); }, "6|0612|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerFinCommunicationTelephonique("0612", "3105"); }, "8|0612|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtCsta("09", "55", "0612", "3105"); }, "9|09|55|0612|3105|", 1},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtAgentACD(7); }, "10|7|", 0},
        // The campaign's data is the rest of the server's card, a field string of its own.
        {[](ApplicationEventSender& e) { e.EnvoyerAutomateAppel("Preview", "Camp3", "0601020306", "1|K|V|"); },
         "11|Preview|Camp3|0601020306|1|K|V||", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerViewDataCTI("55", "0612", "3105"); }, "12|55|0612|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtLogonAgent("Agent", "1234", "3105"); }, "13|Agent|1234|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerSynchroSocket(); }, "14", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelVYLInitialized(); }, "15|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelVYLnotInitialized(); }, "16|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtVYLQuit(); }, "17|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelVYLShutDown(); }, "18|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelLogOn(); }, "19|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelLogOff(); }, "20|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelReady(); }, "21|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelNotReady(); }, "22|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtNortelTapiErr("f", "5", "t"); }, "23|f|5|t|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtSupervisionAgent("A", "texte", 3); }, "24|A|texte|3|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtDataFromAutomateCrm("a|b"); }, "25|a|b|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtDataPreviewFromAutomateCrm("p"); }, "26|p|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtResultPreviewFromAutomateCrm(""); }, "27||", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtScriptACD("1|52421|1|ACDCALL|"); }, "28|1|52421|1|ACDCALL||", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerEvtCallACD("55", "ACD1", "12"); }, "29|55|ACD1|12|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerViewDataAvancee("9", "a", "b", "c"); }, "30|0|a|b|c|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerRappel("0612", "C7", 2, "01/02/2024 10:00:00"); },
         "31|0612|C7|2|01/02/2024 10:00:00|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerQualification("ACD1", 4, "Vente", "55", "0612"); },
         "32|ACD1|4|Vente|55|0612|", 0},
        // A separator inside a caller's name would shift the application's fields.
        {[](ApplicationEventSender& e) { e.EnvoyerAppelTelephonique("A|B", "3105\r\n"); }, "1|AB|3105|", 0},
        {[](ApplicationEventSender& e) { e.EnvoyerAutomateAppel("Pre|view", "Camp\r3", "06|01", "1|K|V|"); },
         "11|Preview|Camp3|0601|1|K|V||", 0},
    };
    for (const EventCase& c : cases) {
        // A fresh fixture for each case, so that slots, channels and trace hold nothing of the
        // case before.
        AppFixture f;
        auto level0 = std::make_shared<RecordingListener>();
        auto level1 = std::make_shared<RecordingListener>();
        f.clients.ConnexionInformatique(level0);
        // Registration returns the slot number, which setLevel needs; level0 keeps the level a new
        // client starts with.
        f.clients.setLevel(f.clients.ConnexionInformatique(level1), 1);
        f.channels.webService = true;
        // Registering the clients writes to the trace as well, and the last check of the loop
        // wants exactly one line.
        f.trace.lines.clear();
        c.publish(f.events);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(level1->received, QStringList{text}) << c.text;
        // With the level 1 text "9|09|55|0612|3105|", level0 receives nothing and level1 the text.
        // DDE is handed the text with "@1" and leaves the filtering to its own side, while the
        // gateway gets the text without a level.
        EXPECT_EQ(level0->received, c.level == 0 ? QStringList{text} : QStringList{}) << c.text;
        EXPECT_EQ(f.channels.dde, QStringList{QStringLiteral("%1@%2").arg(text).arg(c.level)}) << c.text;
        EXPECT_EQ(f.channels.gateway, QStringList{text}) << c.text;
        EXPECT_EQ(f.trace.lines, QStringList{QStringLiteral("EVT(%1) %2").arg(c.level).arg(text)}) << c.text;
    }
}

TEST(ApplicationEvents, AgentStateIsNotPublishedOnPbx106)
{
    AppFixture f;
    auto client = std::make_shared<RecordingListener>();
    f.clients.ConnexionInformatique(client);
    // The client listens at level 0 and would hear "10|1|" with another type; with 106 the event
    // is dropped before both the fan-out and its trace line. The trace is filtered on EVT because
    // the registration has left a line of its own.
    f.pabx.setTypePABX(106);
    f.events.EnvoyerEvtAgentACD(1);
    EXPECT_TRUE(client->received.isEmpty());
    EXPECT_TRUE(f.trace.lines.filter(QStringLiteral("EVT")).isEmpty());
}

TEST(ApplicationEvents, CallResultStopsTheFailureWatchThenReachesTheVoiceMailClient)
{
    AppFixture f;
    f.events.EnvoyerResultatAppel(QStringLiteral("0612"), 4);
    // The list fixes the order as well as the calls: the watch is stopped first, then the result 4
    // is passed on.
    EXPECT_EQ(f.followUp.ops, (QStringList{"stop", "EvtAppelTel(4)"}));
}

TEST(ApplicationEvents, AFailingClientIsDroppedAndTheOthersKeepTheirEvents)
{
    AppFixture f;
    auto first = std::make_shared<RecordingListener>();
    auto failing = std::make_shared<RecordingListener>();
    auto busy = std::make_shared<RecordingListener>();
    auto last = std::make_shared<RecordingListener>();
    // Ordinary clients start at slot 2 and socket clients at slot 1, so the client registered last
    // holds the lowest number.
    ASSERT_EQ(f.clients.ConnexionInformatique(first), 2);
    ASSERT_EQ(f.clients.ConnexionInformatique(failing), 3);
    ASSERT_EQ(f.clients.ConnexionInformatique(busy), 4);
    ASSERT_EQ(f.clients.ConnexionInformatiqueSock(last), 1);
    // Two answers that must be treated differently: Failed costs the client its slot, CallRefused
    // costs it only this event.
    failing->answer = {SendResult::Issue::Failed, QStringLiteral("Serveur distant absent")};
    busy->answer = {SendResult::Issue::CallRefused, QStringLiteral("appel en cours")};

    f.events.EnvoyerEvtVYLQuit();
    EXPECT_EQ(last->received, QStringList{"17|"});
    EXPECT_EQ(first->received, QStringList{"17|"});
    EXPECT_TRUE(f.trace.lines.contains(QStringLiteral("KIT ERROR : WriteVYLOCX N°:3 - Serveur distant absent")));
    EXPECT_EQ(f.clients.lastRemoval(), QStringLiteral("Serveur distant absent"));
    EXPECT_FALSE(f.clients.isTaken(3));
    // A free slot reads as level -1, below the 0 of a client that has just registered.
    EXPECT_EQ(f.clients.level(3), -1);
    EXPECT_TRUE(f.clients.isTaken(4)) << "a client that cannot take a call now keeps its slot";

    busy->answer = {};
    f.events.EnvoyerEvtVYLQuit();
    // The dropped client stays at one event. The busy one stands at two because its recorder also
    // counts the push it refused.
    EXPECT_EQ(failing->received.size(), 1);
    EXPECT_EQ(busy->received.size(), 2);
    EXPECT_EQ(first->received.size(), 2);

    // The freed slot is reused from the lowest number, and its new client hears events.
    auto next = std::make_shared<RecordingListener>();
    // Slots 1, 2 and 4 are still taken, so 3 is the lowest one free.
    EXPECT_EQ(f.clients.ConnexionInformatique(next), 3);
    f.events.EnvoyerEvtVYLQuit();
    EXPECT_EQ(next->received, QStringList{"17|"});
}

// The program does not wait for an application in another process: its failure comes after
// the fan-out has gone on, and drops it then, as one at once would be; a failure heard for a
// client that has left since touches nobody, not even the client that took its slot.
TEST(ApplicationEvents, AFailureHeardAfterThePushDropsThatClientOnly)
{
    AppFixture f;
    auto slow = std::make_shared<RecordingListener>();
    auto other = std::make_shared<RecordingListener>();
    ASSERT_EQ(f.clients.ConnexionInformatique(slow), 2);
    ASSERT_EQ(f.clients.ConnexionInformatique(other), 3);
    f.events.EnvoyerEvtVYLQuit();
    // The push itself reported no failure, so the slot is still held until failLater delivers one.
    EXPECT_TRUE(f.clients.isTaken(2));

    slow->failLater(QStringLiteral("Pas de reponse"));
    EXPECT_TRUE(f.trace.lines.contains(QStringLiteral("KIT ERROR : WriteVYLOCX N°:2 - Pas de reponse")));
    EXPECT_FALSE(f.clients.isTaken(2));
    EXPECT_EQ(f.clients.level(2), -1);
    // The client in slot 3 remains, so the table still counts as connected and the next event
    // reaches it.
    EXPECT_TRUE(f.clients.Flag_OcxConnecte());
    f.events.EnvoyerEvtNortelReady();
    EXPECT_EQ(slow->received, QStringList{"17|"});
    EXPECT_EQ(other->received, (QStringList{"17|", "21|"}));

    // The other one leaves and a newcomer takes slot 2; the old failures reach no one.
    f.clients.DeconnexionInformatique(3);
    auto newcomer = std::make_shared<RecordingListener>();
    // Slot 2 now belongs to another client than the one whose failure is still to come. A late
    // failure must therefore be matched to the client it was heard for; going by the slot number
    // alone would drop the newcomer.
    ASSERT_EQ(f.clients.ConnexionInformatique(newcomer), 2);
    // Counted after the departure and the new registration, so that only lines caused by the two
    // stale failures could change it.
    const qsizetype lines = f.trace.lines.size();
    slow->failLater(QStringLiteral("encore"));
    other->failLater(QStringLiteral("parti"));
    EXPECT_EQ(f.trace.lines.size(), lines);
    EXPECT_TRUE(f.clients.isTaken(2));

    // The last client's late failure ends the table's link, as a failure at once does.
    newcomer->failLater(QStringLiteral("mort"));
    EXPECT_FALSE(f.clients.Flag_OcxConnecte());
}

TEST(ApplicationEvents, WhenTheLastClientIsDroppedLaterEventsSkipTheTable)
{
    AppFixture f;
    auto client = std::make_shared<RecordingListener>();
    f.clients.ConnexionInformatique(client);
    client->answer = {SendResult::Issue::Failed, QStringLiteral("mort")};
    f.events.EnvoyerEvtVYLQuit();
    EXPECT_FALSE(f.clients.Flag_OcxConnecte());
    // The link is traced when the first client arrives and when the last one goes, once each. The
    // filter leaves out the event and error lines written between them.
    EXPECT_EQ(f.trace.lines.filter(QStringLiteral("CNX")), (QStringList{"CNX 1", "CNX 0"}));
    f.events.EnvoyerEvtVYLQuit();
    // Still one: the second event finds no client to push to.
    EXPECT_EQ(client->received.size(), 1);
}

// A client that unregisters itself while it takes an event: the fan-out goes on and nothing
// of it is used after it is gone.
class LeavingListener final : public appinterface::ApplicationListener {
public:
    // The flag lives in the test and is set through a reference, so it can still be read once the
    // listener has been destroyed.
    LeavingListener(appinterface::ApplicationClientTable& table, bool& alive) : m_table(table), m_alive(alive)
    {
        m_alive = true;
    }
    ~LeavingListener() override { m_alive = false; }
    // Frees its own slot from inside the push, then also answers Failed, which asks for a drop of
    // a slot already empty. The caller has to keep the listener alive until this returns, since
    // giving up the slot can release the last other reference to it.
    SendResult SendOCX(const QString&) override
    {
        m_table.DeconnexionInformatique(slot);
        return {SendResult::Issue::Failed, QStringLiteral("parti")};
    }
    // Filled in by the test after registration, as the number is not known before; it must be set
    // before the first event.
    qint32 slot = 0;

private:
    appinterface::ApplicationClientTable& m_table;
    bool& m_alive;
};

TEST(ApplicationEvents, AClientLeavingDuringItsOwnPushIsDroppedOnceAndTheNextIsServed)
{
    AppFixture f;
    bool alive = false;
    auto leaving = std::make_shared<LeavingListener>(f.clients, alive);
    auto other = std::make_shared<RecordingListener>();
    leaving->slot = f.clients.ConnexionInformatique(leaving);
    f.clients.ConnexionInformatique(other);
    // The test gives up its own reference, so nothing here keeps the listener alive beyond the
    // push. It also means leaving must not be used below; only the flag tells its fate.
    leaving.reset();
    f.events.EnvoyerEvtVYLQuit();
    // The listener is gone by the time the event call returns, and the client after it has been
    // served all the same.
    EXPECT_FALSE(alive);
    EXPECT_EQ(other->received, QStringList{"17|"});
}

TEST(ApplicationEvents, RegistrationTakesTheFirstFreeSlotOfEachKind)
{
    AppFixture f;
    EXPECT_EQ(f.clients.ConnexionInformatiqueSock(std::make_shared<RecordingListener>()), 1);
    EXPECT_EQ(f.clients.ConnexionInformatiqueSock(std::make_shared<RecordingListener>()), 2);
    // With slots 1 and 2 held by socket clients, ordinary ones fill 3 to 20, which is the end of
    // the table. The next registration gets 0, the answer for no free slot.
    for (qint32 s = 3; s <= 20; ++s)
        EXPECT_EQ(f.clients.ConnexionInformatique(std::make_shared<RecordingListener>()), s);
    EXPECT_EQ(f.clients.ConnexionInformatique(std::make_shared<RecordingListener>()), 0);
    f.clients.DeconnexionInformatique(1);
    // Slot 1 is free again but is kept for socket clients: an ordinary one still gets 0, and the
    // socket client after it gets 1.
    EXPECT_EQ(f.clients.ConnexionInformatique(std::make_shared<RecordingListener>()), 0);
    EXPECT_EQ(f.clients.ConnexionInformatiqueSock(std::make_shared<RecordingListener>()), 1);
    // All twenty slots are released, whichever kind took them, and only then does the table count
    // as unconnected.
    for (qint32 s = 1; s <= 20; ++s)
        f.clients.DeconnexionInformatique(s);
    EXPECT_FALSE(f.clients.Flag_OcxConnecte());
}

} // namespace
} // namespace dalvora::test
