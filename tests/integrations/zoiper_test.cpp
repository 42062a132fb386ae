// The softphone owner against a recording softphone: which roles each call method uses with
// which line indexes, what the server receives at load and at the softphone's events, and
// the agent's log-off when the softphone ends or unregisters.
#include "integrations/zoiper.h"

#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "session/agentprofile.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationfixture.h"
#include "softphonejournal.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::Journal;
using test::RecordingServer;

// Turns the role calls into journal entries, in the same journal the server writes to, so a test
// compares a whole sequence at once. activeLine() writes nothing, so a method that consults it
// leaves no entry for that.
class RecordingSoftphone final : public integrations::SoftphoneRoles {
public:
    explicit RecordingSoftphone(Journal& journal) : m_journal(journal) {}
    // The entry marks the moment of destruction, which a test can then place after detach.
    ~RecordingSoftphone() override { m_journal << QStringLiteral("released"); }
    QStringList accountList() override
    {
        m_journal << QStringLiteral("accounts");
        return accounts;
    }
    std::optional<qint32> registrationState(const QString& account) override
    {
        m_journal << QStringLiteral("state ") + account;
        return registration;
    }
    qint32 activeLine() const override { return active; }
    void selectLine(qint32 index) override { m_journal << QStringLiteral("select %1").arg(index); }
    void hold() override { m_journal << QStringLiteral("hold"); }
    void answer(qint32 index) override { m_journal << QStringLiteral("answer %1").arg(index); }
    void dial(const QString& number, const QString& text) override
    {
        m_journal << QStringLiteral("dial ") + number + QLatin1Char('/') + text;
    }
    void hangUp(qint32 index) override { m_journal << QStringLiteral("hangup %1").arg(index); }
    void transfer(qint32 held, qint32 active_) override { m_journal << QStringLiteral("transfer %1 %2").arg(held).arg(active_); }
    void detach() override { m_journal << QStringLiteral("detach"); }

    QStringList accounts{QStringLiteral("sip:agent@pbx")};
    std::optional<qint32> registration = integrations::kRegistered;
    qint32 active = 0;

private:
    Journal& m_journal;
};

// Hands the owner a softphone and keeps what a test needs to act on it: events to raise the
// softphone's events, last to change the live object's answers.
class RecordingFactory final : public integrations::SoftphoneFactory {
public:
    explicit RecordingFactory(Journal& journal) : m_journal(journal) {}
    std::unique_ptr<integrations::SoftphoneRoles> create(integrations::SoftphoneEvents& e) override
    {
        // Counted before the reachable check, so a failed attempt shows as well.
        ++created;
        events = &e;
        if (!reachable)
            return nullptr;
        auto softphone = std::make_unique<RecordingSoftphone>(m_journal);
        // The factory's values are copied at creation: changing them later affects the next load,
        // not the softphone in use.
        softphone->accounts = accounts;
        softphone->registration = registration;
        // A borrowed pointer: the owner holds the softphone, so last is valid only until the owner
        // releases it.
        last = softphone.get();
        return softphone;
    }
    bool reachable = true;
    QStringList accounts{QStringLiteral("sip:agent@pbx")};
    std::optional<qint32> registration = integrations::kRegistered;
    RecordingSoftphone* last = nullptr;
    integrations::SoftphoneEvents* events = nullptr;
    int created = 0;

private:
    Journal& m_journal;
};

// Raises softphone events through the factory and reads the outcome in one journal shared by
// softphone and server, which makes the order between the two testable.
class ZoiperTest : public ::testing::Test, public test::FoundationFixture {
public:
    ZoiperTest() : FoundationFixture({}) {}

    // Loaded on a registered softphone; the journal starts after the load.
    void loadRegistered()
    {
        // ASSERT_TRUE returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        zoiper.load();
        ASSERT_TRUE(zoiper.ZoiperActif());
        journal.clear();
    }
    // index is the softphone's zero-based line, while the Fct_ methods count lines from 1.
    void line(qint32 index, qint32 state) { factory.events->OnLineStateEvent(index, state, QStringLiteral("0102")); }

    // Declared first because the factory, the softphone and the server keep references to it; the
    // softphone still writes to it while being destroyed.
    Journal journal;
    RecordingFactory factory{journal};
    test::RecordedOwner owner{factory, logs, journal};
    RecordingServer& server = owner.server;
    integrations::Zoiper& zoiper = owner.zoiper;
};

// The load lists the accounts, reads the state of the account found, sends 600 through the
// connection window and then 9991 through the socket. The text of 9991 carries mailbox 101 and
// extension 2001 from RecordedOwner.
TEST_F(ZoiperTest, ARegisteredSoftphoneIsAnnouncedWith600Then9991)
{
    zoiper.load();
    EXPECT_TRUE(zoiper.ZoiperActif());
    EXPECT_EQ(journal, (Journal{"accounts", "state sip:agent@pbx", "EnvoyerData 600 \"\"",
                                "SendSocket 9991 \"Zoiper|101|2001|\""}));
    // Loading the loaded window does nothing.
    journal.clear();
    zoiper.load();
    EXPECT_EQ(factory.created, 1);
    EXPECT_TRUE(journal.isEmpty());
}

// 600 depends on the registration, 9991 also on a linked socket. The mode is on in each case,
// since it needs only a softphone.
TEST_F(ZoiperTest, WhatTheLoadSendsFollowsTheRegistrationAndTheLink)
{
    struct Case {
        const char* name;
        QStringList accounts;
        std::optional<qint32> registration;
        bool linked;
        Journal sent;
    };
    // The value 2 in the last row is never read, as there is no account to ask about.
    const Case cases[] = {
        {"registered, no link object", {"sip:a@pbx"}, 2, false, {"EnvoyerData 600 \"\""}},
        {"registering", {"sip:a@pbx"}, 1, true, {}},
        {"state unreadable", {"sip:a@pbx"}, std::nullopt, true, {}},
        // The state read before stands (registering, from the cases above).
        {"no account", {}, 2, true, {}},
    };
    for (const Case& c : cases) {
        // Without the unload, load() would do nothing on a loaded window and the case's values
        // would never reach a softphone.
        zoiper.unload();
        journal.clear();
        factory.accounts = c.accounts;
        factory.registration = c.registration;
        server.linked = c.linked;
        zoiper.load();
        Journal sent;
        // Keeps what was sent to the server; the softphone's own entries, such as accounts, state
        // or a late released, are not compared here.
        for (const QString& entry : journal)
            if (entry.startsWith(QLatin1String("Envoyer")) || entry.startsWith(QLatin1String("SendSocket")))
                sent << entry;
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_TRUE(zoiper.ZoiperActif()) << c.name;
    }
}

// A failed creation still counts as loaded, so a second load does not retry and created stays at 1
// until an unload.
TEST_F(ZoiperTest, NoSoftphoneLeavesTheModeOffAndTheWindowLoaded)
{
    factory.reachable = false;
    zoiper.load();
    EXPECT_FALSE(zoiper.ZoiperActif());
    EXPECT_TRUE(zoiper.loaded());
    EXPECT_FALSE(zoiper.RegisiterOk());
    zoiper.load();
    EXPECT_EQ(factory.created, 1);
    // A request without a softphone is traced and goes nowhere; the clear still tells the server.
    zoiper.Fct_ClearCAll(2);
    EXPECT_EQ(journal, (Journal{"EnvoyerServeur 9998 \"31|\""}));
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Softphone : Zoiper.Fct_ClearCAll 2 (non disponible)")));
    // The unload lets a new log-in try again.
    zoiper.unload();
    factory.reachable = true;
    zoiper.load();
    EXPECT_TRUE(zoiper.ZoiperActif());
}

// Lines counted from 1 become indexes from 0: Fct_Hold(3) selects 2, Fct_ClearCAll(6) hangs up 5.
// Retrieving the line that is already active, 3 against index 2, uses hold again to resume it.
// Fct_ClearCAll takes both 0 and 1 as index 0, and sends 9998 after the hang-up.
TEST_F(ZoiperTest, EachMethodUsesItsRolesOnTheLineIndexes)
{
    ASSERT_NO_FATAL_FAILURE(loadRegistered());
    struct Case {
        const char* name;
        qint32 active;
        std::function<void()> call;
        Journal roles;
    };
    const Case cases[] = {
        {"hold the active line", 0, [&] { zoiper.Fct_Hold(0); }, {"hold"}},
        {"hold line 3", 0, [&] { zoiper.Fct_Hold(3); }, {"select 2", "hold"}},
        {"retrieve the active line resumes it", 2, [&] { zoiper.Fct_Retreive(3); }, {"hold"}},
        {"retrieve line 0", 2, [&] { zoiper.Fct_Retreive(0); }, {"select 1", "select 0"}},
        {"retrieve another line", 0, [&] { zoiper.Fct_Retreive(4); }, {"select 3"}},
        {"alternate to line 2", 0, [&] { zoiper.Fct_VaVient(2); }, {"hold", "select 1"}},
        {"transfer", 0, [&] { zoiper.Fct_Transfert(1, 2); }, {"transfer 0 1"}},
        {"call", 0, [&] { zoiper.Fct_Call(QStringLiteral("4002")); }, {"dial 4002/"}},
        {"clear line 0", 0, [&] { zoiper.Fct_ClearCAll(0); }, {"hangup 0", "EnvoyerServeur 9998 \"31|\""}},
        {"clear line 1", 0, [&] { zoiper.Fct_ClearCAll(1); }, {"hangup 0", "EnvoyerServeur 9998 \"31|\""}},
        {"clear line 6", 0, [&] { zoiper.Fct_ClearCAll(6); }, {"hangup 5", "EnvoyerServeur 9998 \"31|\""}},
    };
    for (const Case& c : cases) {
        // The active line decides between hold and select in the retrieve cases, so each case sets
        // it before its call.
        factory.last->active = c.active;
        journal.clear();
        c.call();
        EXPECT_EQ(journal, c.roles) << c.name;
    }
}

TEST_F(ZoiperTest, TheLineStatesChooseTheLinesAnsweredAndDialling)
{
    ASSERT_NO_FATAL_FAILURE(loadRegistered());
    factory.last->active = 3;
    // Nothing rings nor dials yet.
    EXPECT_EQ(zoiper.Fct_Answer(), 0);
    EXPECT_EQ(zoiper.LineDialing(), 0);
    EXPECT_EQ(zoiper.Fct_FindComActive(), 4);
    EXPECT_TRUE(journal.isEmpty());

    line(4, integrations::linestate::kRinging);
    line(2, integrations::linestate::kRinging);
    line(5, integrations::linestate::kDialling);
    // Outside the six lines: nothing changes.
    line(6, integrations::linestate::kDialling);
    line(-1, integrations::linestate::kRinging);
    EXPECT_EQ(zoiper.Fct_Answer(), 3);
    EXPECT_EQ(journal, (Journal{"answer 2"}));
    EXPECT_EQ(zoiper.LineDialing(), 6);
    EXPECT_EQ(zoiper.TabLigneZoiper()[5].Etat, QStringLiteral("5"));
    EXPECT_EQ(zoiper.TabLigneZoiper()[5].Numero, QStringLiteral("0102"));
    EXPECT_TRUE(zoiper.TabLigneZoiper()[0].Etat.isEmpty());

    // The lines keep their states across an unload and a new load.
    zoiper.unload();
    zoiper.load();
    EXPECT_EQ(zoiper.LineDialing(), 6);
}

TEST_F(ZoiperTest, TheRegistrationIsReadAgainAtEachQuestion)
{
    ASSERT_NO_FATAL_FAILURE(loadRegistered());
    EXPECT_TRUE(zoiper.RegisiterOk());
    factory.last->registration = 1;
    EXPECT_FALSE(zoiper.RegisiterOk());
    // Unreadable: the last value read stands.
    factory.last->registration = std::nullopt;
    EXPECT_FALSE(zoiper.RegisiterOk());
    factory.last->registration = 2;
    EXPECT_TRUE(zoiper.RegisiterOk());
    // With no account the state is not asked for, so the 2 read just before stands although the
    // softphone would now answer 1.
    factory.last->accounts.clear();
    factory.last->registration = 1;
    EXPECT_TRUE(zoiper.RegisiterOk());
}

TEST_F(ZoiperTest, ARegistrationOfAnyCodeTellsTheServerAndNothingMore)
{
    ASSERT_NO_FATAL_FAILURE(loadRegistered());
    QSignalSpy logOff(&zoiper, &integrations::Zoiper::agentLogOffRequested);
    // The code makes no difference: each one sends the same 9998 and none asks for a log-off.
    for (const qint32 code : {2, 3, 0}) {
        journal.clear();
        factory.events->OnRegistrationEvent(QStringLiteral("sip:agent@pbx"), code);
        EXPECT_EQ(journal, (Journal{"EnvoyerServeur 9998 \"31|\""})) << code;
    }
    EXPECT_TRUE(traceLines().contains(QStringLiteral("Ob_Zoiper_OnRegistrationEvent  code : 3 Account : sip:agent@pbx")));
    EXPECT_EQ(logOff.count(), 0);
}

// Each unregistration emits one request whatever its code, even for an account other than the
// loaded one; OnExit adds the fifth. Code 7 has no wording of its own, so its trace ends after the
// account.
TEST_F(ZoiperTest, TheSoftphonesEndAndAnyUnregistrationLogTheAgentOff)
{
    ASSERT_NO_FATAL_FAILURE(loadRegistered());
    QSignalSpy logOff(&zoiper, &integrations::Zoiper::agentLogOffRequested);
    struct Case {
        qint32 code;
        const char* trace;
    };
    const Case cases[] = {
        {1, "Ob_Zoiper_OnUnregistrationEvent   Zoiper Unregisration of account : sip:a successful."},
        {0, "Ob_Zoiper_OnUnregistrationEvent   Zoiper Unregisration of account : sip:a rejected."},
        {2, "Ob_Zoiper_OnUnregistrationEvent   Zoiper Unregisration of account : sip:a timeout."},
        {7, "Ob_Zoiper_OnUnregistrationEvent   Zoiper Unregisration of account : sip:a"},
    };
    for (const Case& c : cases) {
        factory.events->OnUnregistrationEvent(QStringLiteral("sip:a"), c.code);
        EXPECT_TRUE(traceLines().contains(QString::fromUtf8(c.trace))) << c.code;
    }
    EXPECT_EQ(logOff.count(), 4);
    factory.events->OnExit(1, QStringLiteral("fermeture"));
    EXPECT_TRUE(traceLines().contains(QStringLiteral("Ob_Zoiper_OnExit Code : 1 - fermeture")));
    EXPECT_EQ(logOff.count(), 5);
    // None of these talks to the server by itself.
    EXPECT_TRUE(journal.isEmpty());
}

// Two steps: detach at once, destruction later from the event loop, which is why released appears
// only after events have run. Fct_FindComActive() then gives 0, where active index 0 on a live
// softphone would give 1.
TEST_F(ZoiperTest, TheUnloadDetachesTheSoftphoneAndReleasesItAfterTheEventInProgress)
{
    ASSERT_NO_FATAL_FAILURE(loadRegistered());
    zoiper.unload();
    EXPECT_FALSE(zoiper.ZoiperActif());
    EXPECT_FALSE(zoiper.loaded());
    // The unload may run inside one of the softphone's events: the object stays until it returned.
    EXPECT_EQ(journal, (Journal{"detach"}));
    EXPECT_TRUE(test::runEventsUntil([&] { return journal.contains(QStringLiteral("released")); }, 1000));
    // The calls now go to the server: the mode is off for every caller.
    EXPECT_EQ(zoiper.Fct_FindComActive(), 0);
}

} // namespace
