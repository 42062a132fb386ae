// A mail client on the running program's bus: each member's frame on the wire, the
// studio's messages reported to the client instead of opening the program's studio
// dialog, a call placed and cleared with its result, and after Quit the program's own
// session again.
#include "loggedinprogram.h"

#include "agent/logoff.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/formclavier.h"
#include "common/automation.h"
#include "tests/support/ctiframes.h"
#include "tests/support/eventwait.h"
#include "voicemail/windows/voicemailviews.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <gtest/gtest.h>

using namespace dalvora;
namespace automation = common::automation;

namespace {

// The mail client on the script's thread: its calls wait for their answers; the signals it
// heard arrive while the script waits with its events running.
class ProgramMailClient : public QObject {
    Q_OBJECT
public:
    // QtDBus keeps connections in one table per process, keyed by name, so only one client may be
    // alive at a time: a second one would share this connection, whatever address it was given.
    explicit ProgramMailClient(const QString& address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("mail-client")))
    {
        const QString service = QLatin1String(automation::kBusName);
        const QString path = QLatin1String(automation::kApiExchPath);
        const QString iface = QLatin1String(automation::kApiExchInterface);
        // String-based connections are matched at run time: the slot's parameters must fit the
        // signal's arguments. A signal that does not fit never reaches its slot and shows up only
        // as a hears() that times out.
        m_bus.connect(service, path, iface, QStringLiteral("EvtEtatStudio"), this, SLOT(studioState(int)));
        m_bus.connect(service, path, iface, QStringLiteral("EvtFinPlay"), this, SLOT(playEnded()));
        m_bus.connect(service, path, iface, QStringLiteral("EvtAppelTel"), this, SLOT(callResult(int)));
    }
    // Frees the name for the next test. Each test has its own harness, and connectToBus would
    // return the connection still registered under this name instead of opening one to the new
    // address.
    ~ProgramMailClient() override { QDBusConnection::disconnectFromBus(QStringLiteral("mail-client")); }

    // Returns at once, so that the script can play the server's part while the program still holds
    // back its answer. Members whose answer depends on a server frame go through here, not through
    // call().
    QDBusPendingCall start(const QString& member, const QVariantList& arguments = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(automation::kBusName),
                                                        QLatin1String(automation::kApiExchPath),
                                                        QLatin1String(automation::kApiExchInterface), member);
        m.setArguments(arguments);
        // After 15 seconds without an answer the pending call finishes with an error, so a wait
        // for it always ends.
        return m_bus.asyncCall(m, 15000);
    }
    // Blocks the script's thread without running its events. It suits members the program answers
    // without first needing a step from the script.
    QVariant call(const QString& member, const QVariantList& arguments = {})
    {
        QDBusPendingCall pending = start(member, arguments);
        pending.waitForFinished();
        const QDBusMessage reply = pending.reply();
        // An error reply fails the test but does not stop it; the member's name in the message
        // tells which call it was.
        EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage) << qPrintable(member + u' ' + reply.errorMessage());
        // A member without a result gives an empty argument list, and value(0) then yields an
        // invalid QVariant. Callers compare with {} or isNull() for that case.
        return reply.arguments().value(0);
    }
    // Waits until the client heard that callback after the ones already taken.
    bool hears(const QString& callback)
    {
        // Running events is what lets the queued signals reach the slots and grow the list between
        // two looks at it.
        return test::runEventsUntil(
            [&] {
                // The search skips entries before the match, and they cannot be taken afterwards,
                // so callbacks must be asked for in the order they are expected. If six callbacks
                // fill entries 0 to 5 and the last was taken, m_next is 6, and a repeated
                // EvtEtatStudio(4) counts only from entry 6 on.
                const qsizetype i = heard.indexOf(callback, m_next);
                if (i < 0)
                    return false;
                m_next = i + 1;
                return true;
            },
            5000);
    }

    // All three signals go into one list as text, in order of arrival, which keeps their order
    // relative to each other. Nothing is removed from it.
    QStringList heard;

private Q_SLOTS:
    void studioState(int e) { heard << QStringLiteral("EvtEtatStudio(%1)").arg(e); }
    void playEnded() { heard << QStringLiteral("EvtFinPlay"); }
    void callResult(int r) { heard << QStringLiteral("EvtAppelTel(%1)").arg(r); }

private:
    QDBusConnection m_bus;
    // Index of the first entry hears() has not yet passed; it moves only on a match.
    qsizetype m_next = 0;
};

TEST(ProgramMailClient, TheMembersReachTheServerAndTheStudioAndCallResultsReachTheClient)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // Anna's mailbox, and a message the mail client knows as REF1.
        s.server.sendFrame(225, "35" "10001" "2026-12-15" "09:00:00" "0611111|REF1");
        // The program sends nothing back for the list, so the quiet time also serves as the wait
        // for it to be taken in before REF1 is used.
        ASSERT_TRUE(s.server.expectSilence(200));

        ProgramMailClient client(harness.applicationBusAddress());
        // The member takes a D-Bus variant; without the QDBusVariant wrapper the 0 would travel as
        // a plain integer, with another signature.
        ASSERT_EQ(client.call(QStringLiteral("Connexion"), {QVariant::fromValue(QDBusVariant(0))}), QVariant(true));

        // REF1 goes out as 0001, the number from the list sent above. An empty result stands for a
        // member that returns nothing.
        const struct {
            const char* member;
            QVariantList arguments;
            QByteArray frame;
            QVariant result;
        } rows[] = {
            {"PlayMessageExch", {QStringLiteral("REF1")}, test::ctiFrame(256, "0001"), {}},
            {"RecordMessage", {QString()}, test::ctiFrame(264), true},
            {"StopRecordMessage", {}, test::ctiFrame(265), true},
            {"ReplayRecord", {}, test::ctiFrame(261), true},
            {"ValiderRecordMessage", {}, test::ctiFrame(263), true},
            {"StopPlay", {}, test::ctiFrame(257), {}},
            {"ConnexionStudio", {}, test::ctiFrame(250), {}},
        };
        for (const auto& r : rows) {
            EXPECT_EQ(client.call(QLatin1String(r.member), r.arguments), r.result) << r.member;
            EXPECT_TRUE(s.server.expect(r.frame, 5000)) << r.member << ' ' << qPrintable(s.server.lastError());
        }
        // This member's result comes wrapped in a D-Bus variant and has to be unwrapped before
        // comparing, which keeps it out of the table.
        EXPECT_EQ(client.call(QStringLiteral("AbortRecordMessage")).value<QDBusVariant>().variant(), QVariant(true));
        EXPECT_TRUE(s.server.expect(test::ctiFrame(262), 5000)) << qPrintable(s.server.lastError());

        // The unavailable agent asks to be free first; the call is placed once the server made it so.
        QDBusPendingCall dialled = client.start(QStringLiteral("AppelTelephonique"), {QStringLiteral("+33 612345678")});
        EXPECT_TRUE(s.server.expect(test::ctiFrame(600), 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(506);
        // The agent window reports the new state before the dial.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(101) + test::ctiFrame(9998, "01|0612345678"), 5000))
            << qPrintable(s.server.lastError());
        ASSERT_TRUE(test::runEventsUntil([&] { return dialled.isFinished(); }, 5000));
        // "+33 612345678" was dialled as 0612345678, with a leading 0 in place of the prefix,
        // while the client gets back the number without either.
        EXPECT_EQ(dialled.reply().arguments().value(0), QVariant(QStringLiteral("612345678")));

        // A recipient known by the next subscriber list only.
        s.server.sendFrame(207, "00013" "300" "04Anna" "|anna@example.org|");
        ASSERT_TRUE(s.server.expectSilence(100));
        // The address is resolved to extension 300 and sent with opcode 260; the empty recipient
        // in the table gave 264 without data.
        EXPECT_EQ(client.call(QStringLiteral("RecordMessage"), {QStringLiteral("anna@example.org")}), QVariant(true));
        EXPECT_TRUE(s.server.expect(test::ctiFrame(260, "300"), 5000)) << qPrintable(s.server.lastError());
        // The blanks around the name do not prevent the match.
        EXPECT_EQ(client.call(QStringLiteral("NumeroPoste"), {QStringLiteral(" Anna ")}), QVariant(QStringLiteral("300")));

        // The server's studio call goes to the client: no studio dialog opens.
        s.server.sendFrame(250, "");
        ASSERT_TRUE(s.server.expect(test::ctiFrame(252, "201"), 5000)) << qPrintable(s.server.lastError());
        for (const auto& [opcode, callback] : std::initializer_list<std::pair<int, const char*>>{
                 {250, "EvtEtatStudio(0)"}, {253, "EvtEtatStudio(1)"}, {254, "EvtEtatStudio(2)"},
                 {255, "EvtEtatStudio(3)"}, {258, "EvtFinPlay"}, {251, "EvtEtatStudio(4)"}}) {
            // Opcode 250 was already sent above and only its callback is still to be taken. Each
            // of the others is sent once the callback before it has been waited for.
            if (opcode != 250)
                s.server.sendFrame(opcode, "");
            EXPECT_TRUE(client.hears(QLatin1String(callback))) << callback << qPrintable(client.heard.join(u' '));
        }
        // Window and session state belong to the program's thread, hence the reads through the
        // script. They come after the whole series, when a dialog would have had its chance to
        // open.
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().voiceMail.windowGroup()->appelPoste.isVisible(); }));
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().voiceMail.session().isOpen(); }));
        EXPECT_TRUE(client.call(QStringLiteral("EndConnexionStudio")).isNull());
        EXPECT_TRUE(s.server.expect(test::ctiFrame(251), 5000)) << qPrintable(s.server.lastError());
        // The script sent no 251 this time: the program reports the end itself after the client's
        // request.
        EXPECT_TRUE(client.hears(QStringLiteral("EvtEtatStudio(4)")));

        // A call in progress is cleared; its failure is the client's call result.
        s.server.sendFrame(9999, "2001|04|4712|0612345678||");
        ASSERT_TRUE(s.server.expectSilence(200));
        client.call(QStringLiteral("FinAppelTelephonique"));
        // The client names no call; 4712 is the identifier from the server's event above.
        EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, "05|4712"), 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(9999, "2001|02|4712|13|");
        // The client hears result 3, not the 13 that stands in the frame.
        EXPECT_TRUE(client.hears(QStringLiteral("EvtAppelTel(3)"))) << qPrintable(client.heard.join(u' '));

        // Listening asks the studio; after Quit the program's own session takes the call.
        client.call(QStringLiteral("ListenMessage"), {QStringLiteral("0001")});
        EXPECT_TRUE(s.server.expect(test::ctiFrame(250), 5000)) << qPrintable(s.server.lastError());
        client.call(QStringLiteral("Quit"));
        EXPECT_TRUE(s.server.expect(test::ctiFrame(251), 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(250, "");
        // The answer on the wire is the same as with the client attached; only the window below
        // tells the two cases apart.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(252, "201"), 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return p.windows().voiceMail.windowGroup()->appelPoste.isVisible(); }));
        const qsizetype heard = client.heard.size();
        // The condition is never true, so this runs events for the full 100 ms and lets a late
        // signal arrive before the count is compared.
        test::runEventsUntil([] { return false; }, 100);
        EXPECT_EQ(client.heard.size(), heard);
    });
}

// The script must play a whole second log-in while the client's request is pending, so the order
// of the steps is the test: request, connection, log-in, acceptance, and only then the studio
// frame and the answer.
TEST(ProgramMailClient, TheStudioRequestOfALoggedOffAgentBringsTheLinkUpFirst)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        p.post([&] { p.windows().logOff.MnuDeconnexion_Click(); });
        ASSERT_TRUE(s.server.waitForClose());
        // The log-off's own frames are not this test's.
        s.server.expect(s.server.received(), 100);

        // No Connexion call comes first: the studio request alone makes the program connect.
        ProgramMailClient client(harness.applicationBusAddress());
        QDBusPendingCall studio = client.start(QStringLiteral("ConnexionStudio"));
        ASSERT_TRUE(s.server.waitForConnection(15000)) << qPrintable(s.server.lastError());
        ASSERT_TRUE(s.server.expect(test::loginBurst(), 15000)) << qPrintable(s.server.lastError());
        // Only meaningful here, with the log-in received and the acceptance not yet sent.
        EXPECT_FALSE(studio.isFinished()) << "the answer waits for the link";
        s.server.sendFrame(3, test::kAcceptance);
        ASSERT_TRUE(s.server.expect(test::acceptanceAnswer() + test::sessionSetUp(), 5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.expect(test::ctiFrame(250), 5000)) << qPrintable(s.server.lastError());
        // An error also counts as finished, so the check after it is needed to tell an answer from
        // a timeout.
        EXPECT_TRUE(test::runEventsUntil([&] { return studio.isFinished(); }, 5000));
        EXPECT_FALSE(studio.isError()) << qPrintable(studio.error().message());
    });
}

TEST(ProgramMailClient, AForwardedSetKeepsTheMessageFromBeingHeardAndShowsTheDialPad)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        // The extra line in the agent's file sets the forwarding before the program starts.
        test::LoggedInProgram s(harness, p, {}, "RenvoiVYLInt=300\r\n");
        ASSERT_TRUE(s.logIn());
        // Shows that the pad seen later was opened by the listening request and not by the log-in.
        ASSERT_FALSE(p.read<bool>([&] { return p.windows().formClavier.isVisible(); }));
        // Counted beforehand because the log-in may have shown questions of its own; the request
        // must add exactly one.
        const qsizetype shown = harness.recordedQuestions().shown().size();

        ProgramMailClient client(harness.applicationBusAddress());
        client.call(QStringLiteral("ListenMessage"), {QStringLiteral("0001")});
        EXPECT_TRUE(p.waitFor([&] { return p.windows().formClavier.isVisible(); }));
        EXPECT_EQ(harness.recordedQuestions().shown().size(), shown + 1);
        EXPECT_TRUE(s.server.expectSilence(200)) << "no studio asked";
    });
}

} // namespace

#include "mailclient_test.moc"
