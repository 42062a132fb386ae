// The mail client's automation class over a recording link: each member's frame with and
// without a link object, the waits for a subscriber list, the link and the agent's
// availability on short durations, the international form of a call, the hang-up in each
// mode, and the studio messages handed to the registered client instead of the program's
// own session.
#include "tests/support/apiexchfixture.h"

#include <gtest/gtest.h>

using namespace dalvora;
using dalvora::test::ApiExchFixture;

namespace {

// Each text is its own number behind a T, so an expected "T524/T523 T526" or "T190" shows which
// numbered lines the code picked.
std::map<int, QString> textLines()
{
    std::map<int, QString> t;
    for (int n : {190, 523, 524, 525, 526, 1001, 1012})
        t[n] = QStringLiteral("T%1").arg(n);
    return t;
}

// Shares its name with the class under test. Unqualified it means this fixture, while
// voicemail::ApiExch is the tested class, reached through the member exch.
struct ApiExch : ApiExchFixture {
    ApiExch() : ApiExchFixture(textLines())
    {
        // The id and the reference differ on purpose: PlayMessageExch("ref-42") must send
        // 256:0042, which it can only do by finding this record through its reference.
        voicemail::MessageRecord m;
        m.IdMessage = QStringLiteral("0042");
        m.RefMessage = QStringLiteral("ref-42");
        tables.replaceMessages({m});
    }
    // Runs the member, then returns the frames it sent.
    QStringList after(const std::function<void()>& member)
    {
        // The first call throws away what earlier steps sent, so the returned list holds the
        // frames of this member alone.
        newFrames();
        member();
        return newFrames();
    }
};

// Every row runs twice, once with the link object and once without. The linked run must send
// exactly one frame, the other none, and a member with a return value must give true or false
// accordingly.
TEST(MailClientMembers, EachCommandIsItsFrameAndWithoutALinkNothingIsSentAndTheResultSaysSo)
{
    struct Row {
        const char* member;
        // Members returning nothing are wrapped to give an invalid QVariant, which lets the loop
        // tell "no result" from a result of false.
        std::function<QVariant(voicemail::ApiExch&)> call;
        const char* frame;
    };
    const Row rows[] = {
        {"PlayMessageExch", [](voicemail::ApiExch& e) { e.PlayMessageExch(QStringLiteral("ref-42")); return QVariant(); },
         "256:0042"},
        {"StopRecordMessage", [](voicemail::ApiExch& e) { return QVariant(e.StopRecordMessage()); }, "265:"},
        {"ReplayRecord", [](voicemail::ApiExch& e) { return QVariant(e.ReplayRecord()); }, "261:"},
        {"ValiderRecordMessage", [](voicemail::ApiExch& e) { return QVariant(e.ValiderRecordMessage()); }, "263:"},
        {"AbortRecordMessage", [](voicemail::ApiExch& e) { return QVariant(e.AbortRecordMessage()); }, "262:"},
        {"StopPlay", [](voicemail::ApiExch& e) { e.StopPlay(); return QVariant(); }, "257:"},
        {"Quit", [](voicemail::ApiExch& e) { e.Quit(); return QVariant(); }, "251:"},
        {"EndConnexionStudio", [](voicemail::ApiExch& e) { e.EndConnexionStudio(); return QVariant(); }, "251:"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        for (const bool linked : {true, false}) {
            // A fresh fixture for each run keeps a row such as Quit from changing the state the
            // next row starts from.
            ApiExch t;
            // The text generation is switched on here, yet the numbered binary frames are still
            // expected. The command set behaves differently: with this flag its play goes out as a
            // 9997:vm_play frame.
            t.flags.setFlag_ProtocoleTexte(true);
            if (!linked)
                t.holder.sink = nullptr;
            QVariant result;
            const QStringList sent = t.after([&] { result = r.call(t.exch); });
            EXPECT_EQ(sent, linked ? QStringList{QString::fromLatin1(r.frame)} : QStringList{}) << "binary in both generations";
            // Skips the members that return nothing. For AbortRecordMessage the check works on the
            // converted value, because an empty text also converts to false.
            if (result.isValid()) {
                EXPECT_EQ(result.toBool(), linked);
            }
        }
    }
}

// EvtFinPlay normally follows the server's message 258. When no play was started that message has
// no reason to come, so the member raises the event itself and the client is not left waiting.
TEST(MailClientMembers, AMessageThatCannotPlayEndsAtOnceForTheClient)
{
    ApiExch t;
    t.registerClient();
    EXPECT_TRUE(t.after([&] { t.exch.PlayMessageExch(QStringLiteral("unknown")); }).isEmpty());
    EXPECT_EQ(t.events, QStringList{QStringLiteral("EvtFinPlay")});

    // Now the reference is known but the link object is gone. The events accumulate, so the second
    // failure shows as a second EvtFinPlay in the same list.
    t.holder.sink = nullptr;
    t.exch.PlayMessageExch(QStringLiteral("ref-42"));
    EXPECT_EQ(t.events, (QStringList{QStringLiteral("EvtFinPlay"), QStringLiteral("EvtFinPlay")}));
}

// Follows the three routes of RecordMessage in turn: no address gives 264: at once, an unknown
// address asks for the list first, and a known one gives 260: with the mailbox number at once.
TEST(MailClientMembers, RecordingWithoutRecipientForAKnownAddressAndAfterAFreshList)
{
    ApiExch t;
    // The optional keeps "not answered yet" apart from an answer of false, so the test can check
    // that the callback has not run too early.
    std::optional<bool> result;
    const auto done = [&](bool r) { result = r; };

    // The result is checked right after the call with no wait, so for an empty address the
    // callback has to run before RecordMessage returns.
    EXPECT_EQ(t.after([&] { t.exch.RecordMessage(QString(), done); }), QStringList{QStringLiteral("264:")});
    EXPECT_EQ(result, true);

    // Unknown: the list is asked again, and the record starts once it names the address.
    result.reset();
    EXPECT_EQ(t.after([&] { t.exch.RecordMessage(QStringLiteral("anna@example.org"), done); }),
              QStringList{QStringLiteral("206:")});
    EXPECT_FALSE(result) << "the answer waits for the list";
    // Checked before the list is delivered: the tables carry no list date while the request is
    // outstanding.
    EXPECT_FALSE(t.tables.DateListeACD());
    t.subscriberList();
    // The callback does not run inside subscriberList() as far as the test may assume, so events
    // are run until it has. The 300 in the next frame is the mailbox the list gives for the
    // address.
    ASSERT_TRUE(t.waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, true);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("260:300")});

    // Known now: at once.
    result.reset();
    // The list from the previous step now names the address, so no second 206: goes out and the
    // answer is there without waiting.
    EXPECT_EQ(t.after([&] { t.exch.RecordMessage(QStringLiteral("anna@example.org"), done); }),
              QStringList{QStringLiteral("260:300")});
    EXPECT_EQ(result, true);
}

// Both ways to a refusal end in false: a list that arrives without the address, and a wait that
// runs out with no list at all.
TEST(MailClientMembers, AnAddressNoSubscriberHasIsRefusedWithAFreshListOrWithoutAny)
{
    for (const bool listArrives : {true, false}) {
        SCOPED_TRACE(listArrives ? "fresh list" : "no list");
        ApiExch t;
        // Unlike the recording commands, the request for the list does follow the announced
        // generation: 206: becomes the 9991 text frame for mailbox 200.
        t.flags.setFlag_ProtocoleTexte(true);
        std::optional<bool> result;
        EXPECT_EQ(t.after([&] { t.exch.RecordMessage(QStringLiteral("nobody@example.org"), [&](bool r) { result = r; }); }),
                  QStringList{QStringLiteral("9991:ask_liste_abonne|200|")});
        // In the second run nothing is delivered, so the callback can come only from the end of
        // the wait.
        if (listArrives)
            t.subscriberList();
        ASSERT_TRUE(t.waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result, false);
        // A refused address must leave no 260: or 264: frame behind, or the server would begin a
        // recording that the caller was told had failed.
        EXPECT_TRUE(t.newFrames().isEmpty());
    }
}

// ConnexionStudio sends 250: as soon as the link is accepted. If that cannot happen, the
// registered client gets EvtEtatStudio(4) and no frame is sent.
TEST(MailClientMembers, TheStudioIsAskedOnceTheLinkIsUpElseTheClientHearsItEnded)
{
    struct Row {
        const char* testCase;
        bool accepted;
        bool comesUp;
        bool window;
        bool linked;
        QStringList frames;
        QStringList events;
        // How often the link is expected to be armed. It is armed once when a window and a link
        // object exist but the link is not accepted yet; in the last two rows the failure comes
        // without arming.
        int armed;
    };
    const Row rows[] = {
        {"link up", true, false, true, true, {"250:"}, {}, 0},
        {"link comes up", false, true, true, true, {"250:"}, {}, 1},
        {"link never up", false, false, true, true, {}, {"EvtEtatStudio(4)"}, 1},
        {"no connection window", true, false, false, true, {}, {"EvtEtatStudio(4)"}, 0},
        {"no link object", true, false, true, false, {}, {"EvtEtatStudio(4)"}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.testCase);
        ApiExch t;
        t.registerClient();
        t.link.accepted = r.accepted;
        t.link.window = r.window;
        if (!r.linked)
            t.holder.sink = nullptr;
        // The link is accepted 20 ms after it was armed, so the change falls inside the wait.
        // Setting it beforehand would only repeat the "link up" row.
        if (r.comesUp)
            t.link.onArm = [&t] { QTimer::singleShot(20, [&t] { t.link.accepted = true; }); };
        bool answered = false;
        // The callback carries no result and runs on failure too. Whether the studio was asked
        // shows in the frames and events checked below.
        t.exch.ConnexionStudio([&] { answered = true; });
        ASSERT_TRUE(t.waitUntil([&] { return answered; }));
        EXPECT_EQ(t.newFrames(), r.frames);
        EXPECT_EQ(t.events, r.events);
        EXPECT_EQ(t.link.armed, r.armed);
    }
}

// The own country's +33 and the blank after it are dropped, so "+33 612345678" is dialled as
// 612345678 with no zero added. Another country's number gets 00 in front of the unchanged text,
// and a number without a plus stays as it is.
TEST(MailClientMembers, ACallInInternationalFormIsDialledAsTheOwnCountryOrAbroadAndTheCallerGetsTheNumber)
{
    const struct {
        const char* in;
        const char* dialled;
    } rows[] = {
        {"+33 612345678", "612345678"},
        {"+44 2071234567", "00+44 2071234567"},
        {"0612345678", "0612345678"},
    };
    for (const auto& r : rows) {
        ApiExch t;
        std::optional<QString> numberValue;
        t.exch.AppelTelephonique(QString::fromLatin1(r.in), [&](const QString& n) { numberValue = n; });
        // Asserted directly after the call: with the agent available and the link up, the caller
        // has the number before the member returns.
        ASSERT_TRUE(numberValue) << r.in;
        EXPECT_EQ(*numberValue, QLatin1String(r.dialled));
        EXPECT_EQ(t.peers2.dialledNumbers, QStringList{QString::fromLatin1(r.dialled)});
        // An available agent needs no 600: request, so dialling sends no frame over the link.
        EXPECT_TRUE(t.newFrames().isEmpty());
    }
}

// With the link up, 600: is sent and the call waits for the agent to become free. If that does not
// happen, or there is no link, nothing is dialled and the result 4 is recorded with the number.
TEST(MailClientMembers, AnUnavailableAgentAsksToBeFreeFirstAndACallThatCannotStartReportsFour)
{
    struct Row {
        const char* testCase;
        bool linkUp;
        bool becomesFree;
        QStringList frames;
        QStringList dialled;
        QStringList results;
    };
    const Row rows[] = {
        {"made free", true, true, {"600:"}, {"0612"}, {}},
        {"stays unavailable", true, false, {"600:"}, {}, {"0612|4"}},
        {"no link", false, false, {}, {}, {"0612|4"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.testCase);
        ApiExch t;
        // State 0 makes the agent unavailable and 1, set further down, makes the agent free.
        t.link.agentState = 0;
        t.link.accepted = r.linkUp;
        std::optional<QString> numberValue;
        t.exch.AppelTelephonique(QStringLiteral("0612"), [&](const QString& n) { numberValue = n; });
        // Read before any events run: the request goes out within the call itself, and with the
        // link down it is not sent at all.
        EXPECT_EQ(t.newFrames(), r.frames);
        EXPECT_FALSE(numberValue) << "the answer waits";
        // Changed only after the member has begun to wait, so the dialling has to come from the
        // wait noticing the new state.
        if (r.becomesFree)
            t.link.agentState = 1;
        ASSERT_TRUE(t.waitUntil([&] { return numberValue.has_value(); }));
        // The caller gets the number back even when the call failed. The failure is visible only
        // in the call results, as "0612|4".
        EXPECT_EQ(*numberValue, QStringLiteral("0612"));
        EXPECT_EQ(t.peers2.dialledNumbers, r.dialled);
        EXPECT_EQ(t.callResults.results, r.results);
    }
}

// Two calls are set up so that the choice matters: the one in the state kCommunication must be
// left alone, and only the one in kAppelEnCours is cleared.
TEST(MailClientMembers, TheHangUpClearsTheCallInProgressThroughTheServerOrTheSoftphone)
{
    for (const bool softphone : {false, true}) {
        SCOPED_TRACE(softphone ? "softphone" : "server");
        ApiExch t;
        t.softphone.active = softphone;
        // Called first with no call allocated: neither route may act.
        t.exch.FinAppelTelephonique();
        EXPECT_TRUE(t.sender.frames().isEmpty() && t.softphone.ops.isEmpty()) << "no call in progress";

        const qint32 communication = t.calls.AllouerCom();
        t.calls[communication].RefCom = 11;
        t.calls[communication].Etat = cti::etat::kCommunication;
        const qint32 inProgress = t.calls.AllouerCom();
        t.calls[inProgress].RefCom = 77;
        t.calls[inProgress].Etat = cti::etat::kAppelEnCours;
        // Each route uses its own key for the same call. The server frame carries RefCom, giving
        // 505|77, while the softphone is given this id, giving ClearCAll(3).
        t.calls[inProgress].IdAppelZoiper = 3;
        t.exch.FinAppelTelephonique();
        // The two expectations mirror each other, so a hang-up that went out both ways would fail
        // in either run.
        EXPECT_EQ(t.sender.frames(), softphone ? QStringList{} : QStringList{QStringLiteral("999800000505|77")});
        EXPECT_EQ(t.softphone.ops, softphone ? QStringList{QStringLiteral("ClearCAll(3)")} : QStringList{});
    }
}

// Outer blanks are ignored, but case and inner blanks count. An unmatched name and an empty one
// both give an empty text, so the caller cannot tell them apart.
TEST(MailClientMembers, TheMailboxOfANameIgnoresBlanksAroundItButNotCase)
{
    ApiExch t;
    t.subscriberList();
    EXPECT_EQ(t.exch.NumeroPoste(QStringLiteral("Anna")), QStringLiteral("300"));
    EXPECT_EQ(t.exch.NumeroPoste(QStringLiteral("  Anna ")), QStringLiteral("300"));
    EXPECT_EQ(t.exch.NumeroPoste(QStringLiteral("anna")), QString());
    EXPECT_EQ(t.exch.NumeroPoste(QStringLiteral("An na")), QString());
    EXPECT_EQ(t.exch.NumeroPoste(QString()), QString());
}

// ListenMessage stores the mode and the message id, then sends 250:. The server's 250 is answered
// with the set, and its 255 starts the play of the stored id, so the id has to survive both steps.
TEST(MailClientMembers, ListeningAsksTheStudioThenThePickedUpSetPlaysTheMessage)
{
    ApiExch t;
    EXPECT_EQ(t.after([&] { t.exch.ListenMessage(QStringLiteral("0042")); }), QStringList{QStringLiteral("250:")});
    EXPECT_EQ(t.session.ModeSessionBV, QStringLiteral("Smtp"));
    EXPECT_EQ(t.session.IdMessageSmtp, QStringLiteral("0042"));
    EXPECT_TRUE(t.watch.attenteConnexionActive());

    // No client registered: the program's own session plays it.
    t.server(250);
    // 2001 is the agent's set, which the server is told to ring before anything can play.
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("252:2001")});
    t.server(255);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("256:0042")});

    // Within the open session it plays at once.
    EXPECT_EQ(t.after([&] { t.exch.ListenMessage(QStringLiteral("0043")); }), QStringList{QStringLiteral("256:0043")});
    EXPECT_EQ(t.session.IdMessageSmtp, QStringLiteral("0043"));
    EXPECT_TRUE(t.dialogs.playback().isLoaded);
}

// The refusal comes before any change: no frame, no session mode and no connection watch.
// Otherwise a later 250 from the server would find a session nobody had started.
TEST(MailClientMembers, AForwardedSetKeepsTheMessageFromBeingHeard)
{
    for (const bool internal : {true, false}) {
        ApiExch t;
        // Exactly one kind of forwarding is set in each run. Internal forwarding adds texts 523
        // and 526 to the question, administrative forwarding adds 525.
        t.peers2.internal = internal;
        t.peers2.administrative = !internal;
        int keypad = 0;
        QObject::connect(&t.exch, &voicemail::ApiExch::keypadRequested, [&] { ++keypad; });
        EXPECT_TRUE(t.after([&] { t.exch.ListenMessage(QStringLiteral("0042")); }).isEmpty());
        EXPECT_EQ(t.questions.asked, QStringList{internal ? QStringLiteral("T524/T523 T526") : QStringLiteral("T524/T525")});
        EXPECT_EQ(t.questions.icons, QStringList{QStringLiteral("exclamation")});
        // Besides the question, the member asks once for the keypad through its signal.
        EXPECT_EQ(keypad, 1);
        EXPECT_TRUE(t.session.ModeSessionBV.isEmpty());
        EXPECT_FALSE(t.watch.attenteConnexionActive());
    }
}

// With a client registered, the server's messages become events, but the program still names the
// set to the server with 252:.
TEST(MailClientStudio, TheServersStudioMessagesReachTheRegisteredClientAndOpenNoSessionWindow)
{
    ApiExch t;
    t.registerClient();
    t.session.ModeSessionBV = QStringLiteral("Message");
    t.server(250);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("252:2001")});
    EXPECT_FALSE(t.studioExch.isLoaded()) << "no studio dialog";
    EXPECT_FALSE(t.session.isOpen());
    // The order fixes the mapping checked below: after 250 gave state 0, the messages 253, 254,
    // 255 and 251 give states 1 to 4, and 258 gives EvtFinPlay.
    for (int opcode : {253, 254, 255, 251, 258})
        t.server(opcode);
    EXPECT_EQ(t.events, (QStringList{"EvtEtatStudio(0)", "EvtEtatStudio(1)", "EvtEtatStudio(2)", "EvtEtatStudio(3)",
                                     "EvtEtatStudio(4)", "EvtFinPlay"}));
    EXPECT_TRUE(t.newFrames().isEmpty()) << "a busy set sends no end: the client decides";
    EXPECT_TRUE(t.f.traceLines().contains(QStringLiteral(" Send OCX  EvtFinPlay "))) << qPrintable(t.f.traceLines().join(u'\n'));

    // Without a link object the server's call is reported ended.
    t.holder.sink = nullptr;
    // The set cannot be named without a link, so the client hears state 4 here instead of the 0
    // that the first 250 gave.
    t.server(250);
    EXPECT_EQ(t.events.last(), QStringLiteral("EvtEtatStudio(4)"));
}

TEST(MailClientStudio, AFailedEndOfPlayIsTracedWithItsError)
{
    ApiExch t;
    // The failure text makes the client's event fail, and it has to appear after "Err :" in the
    // trace.
    t.registerClient().failure = QStringLiteral("gone");
    t.server(258);
    EXPECT_TRUE(t.f.traceLines().contains(QStringLiteral(" Send OCX  EvtFinPlay Err : gone")));
}

// A client that has quit must leave the same behaviour as one that was never there: the session
// opens, its dialog shows text 190 and no event is raised.
TEST(MailClientStudio, WithoutAClientOrAfterQuitTheProgramsOwnSessionHandlesThem)
{
    for (const bool quit : {false, true}) {
        ApiExch t;
        if (quit) {
            t.registerClient();
            t.exch.Quit();
            // Discards the 251: that Quit itself sends, so the next check sees only the answer to
            // the server's 250.
            t.newFrames();
        }
        t.session.ModeSessionBV = QStringLiteral("Message");
        t.server(250);
        EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("252:2001")});
        EXPECT_TRUE(t.session.isOpen());
        EXPECT_EQ(t.studioExch.Info(), QStringLiteral("T190"));
        EXPECT_TRUE(t.events.isEmpty());
        // False means that no client took the notice of the end of play.
        EXPECT_FALSE(t.exch.NotifierFinPlay());
    }
}

// The result given before registration is dropped, not kept: after registering, the client hears
// only the second one.
TEST(MailClientStudio, CallResultsReachOnlyARegisteredClient)
{
    ApiExch t;
    t.exch.EvtAppelTel(2);
    EXPECT_TRUE(t.events.isEmpty());
    t.registerClient();
    t.exch.EvtAppelTel(2);
    EXPECT_EQ(t.events, QStringList{QStringLiteral("EvtAppelTel(2)")});
}

} // namespace
