// The communication window's buttons: (code, PBX model, calls and states, softphone) to the
// exact commands, in order.
#include "calls/callcommands.h"
#include "platform/clock.h"
#include "tests/support/callsfixture.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
namespace etat = cti::etat;

namespace {

// The server's commands name a call by ref, the softphone's by line. This is why the softphone
// cases give their calls lines that differ from their references.
struct Call {
    qint32 ref;
    qint32 etat;
    qint32 line;
};

// The commands to the server and the softphone's operations are both compared in full, so a
// command sent down the wrong path, or down both, fails the case.
struct CallCommandCase {
    const char* name;
    const char* code;
    qint16 pabx;
    std::vector<Call> table;
    int selected;        // position in table (0-based), -1: no row selected
    bool zoiper;
    QStringList sent;    // opcode 9998 payloads, in order
    QStringList softphone;
};

// The same button differs by model. For 04 on a held call 10 with call 11 in communication, 102
// sends "12|11|10", 107 and 109 clear 11 and then retrieve 10, 108 holds 11 first, and 105 only
// retrieves. Where there are two commands their order matters, as the other call must be out of
// the way first. The softphone does not replace the server everywhere: 08 still goes to the
// server, and 04 on 109 clears a call in progress there while it retrieves on the softphone.
const CallCommandCase kCallCommandCases[] = {
    // Answer.
    {"02 ringing", "02", 100, {{10, etat::kSonnerie, 0}}, 0, false, {"02|10"}, {}},
    {"02 ringing on 108 holds the call in communication first", "02", 108,
     {{9, etat::kCommunication, 0}, {10, etat::kSonnerie, 0}}, 1, false, {"03|9", "02|10"}, {}},
    {"02 ringing on 108 without a call in communication", "02", 108, {{10, etat::kSonnerie, 0}}, 0, false,
     {"02|10"}, {}},
    {"02 ringing on 108, softphone", "02", 108, {{9, etat::kCommunication, 2}, {10, etat::kSonnerie, 0}}, 1,
     true, {}, {"Hold(2)", "Answer()"}},
    {"02 queued", "02", 100, {{9, etat::kCommunication, 0}, {10, etat::kQueue, 0}}, 1, false, {"02|10"}, {}},
    {"02 queued, softphone holds the conference when none is in communication", "02", 100,
     {{8, etat::kMusic, 4}, {9, etat::kConference, 5}, {10, etat::kQueue, 0}}, 2, true, {},
     {"Hold(5)", "Answer()"}},
    {"02 in communication does nothing", "02", 100, {{10, etat::kCommunication, 0}}, 0, false, {}, {}},
    {"02 with no row selected", "02", 100, {{10, etat::kSonnerie, 0}}, -1, false, {}, {}},
    // Hold.
    {"03 on 100 is a consultation with no number", "03", 100, {{10, etat::kCommunication, 0}}, 0, false,
     {"11|10|"}, {}},
    {"03 on other models", "03", 105, {{10, etat::kCommunication, 0}}, 0, false, {"03|10"}, {}},
    {"03 softphone", "03", 100, {{10, etat::kCommunication, 7}}, 0, true, {}, {"Hold(7)"}},
    {"03 not in communication", "03", 105, {{10, etat::kAttente, 0}}, 0, false, {}, {}},
    // Retrieve.
    {"04 on 104 with a ringing call reconnects to it", "04", 104,
     {{10, etat::kAttente, 0}, {11, etat::kSonnerie, 0}}, 0, false, {"12|11|10"}, {}},
    {"04 on 100 with a call in progress", "04", 100, {{10, etat::kAttente, 0}, {11, etat::kAppelEnCours, 0}}, 0,
     false, {"12|11|10"}, {}},
    {"04 on 102 with a call in communication", "04", 102,
     {{10, etat::kAttente, 0}, {11, etat::kCommunication, 0}}, 0, false, {"12|11|10"}, {}},
    {"04 on 102 alone", "04", 102, {{10, etat::kAttente, 0}}, 0, false, {"04|10"}, {}},
    {"04 on 104 not held", "04", 104, {{10, etat::kCommunication, 0}}, 0, false, {}, {}},
    {"04 on 107 clears the call in communication and retrieves", "04", 107,
     {{10, etat::kAttente, 0}, {11, etat::kCommunication, 0}}, 0, false, {"05|11", "04|10"}, {}},
    {"04 on 107 retrieves even when not held", "04", 107, {{10, etat::kSonnerie, 0}}, 0, false, {"04|10"}, {}},
    {"04 on 107 clears a call in progress", "04", 107, {{10, etat::kAttente, 0}, {11, etat::kAppelEnCours, 0}}, 0,
     false, {"05|11", "04|10"}, {}},
    {"04 on 108 holds the call in communication", "04", 108,
     {{10, etat::kAttente, 0}, {11, etat::kCommunication, 0}}, 0, false, {"03|11", "04|10"}, {}},
    {"04 on 108 not held only holds", "04", 108, {{10, etat::kSonnerie, 0}, {11, etat::kCommunication, 0}}, 0,
     false, {"03|11"}, {}},
    {"04 on 109 clears the call in communication", "04", 109,
     {{10, etat::kAttente, 0}, {11, etat::kCommunication, 0}}, 0, false, {"05|11", "04|10"}, {}},
    {"04 on 109 softphone", "04", 109, {{10, etat::kAttente, 3}, {11, etat::kCommunication, 4}}, 0, true, {},
     {"ClearCAll(4)", "Retreive(3)"}},
    {"04 on 109 softphone clears a call in progress on the server", "04", 109,
     {{10, etat::kAttente, 3}, {11, etat::kAppelEnCours, 4}}, 0, true, {"05|11"}, {"Retreive(3)"}},
    {"04 on 105", "04", 105, {{10, etat::kAttente, 0}, {11, etat::kCommunication, 0}}, 0, false, {"04|10"}, {}},
    {"04 on 105 softphone", "04", 105, {{10, etat::kAttente, 3}}, 0, true, {}, {"Retreive(3)"}},
    {"04 on 105 not held", "04", 105, {{10, etat::kCommunication, 3}}, 0, false, {}, {}},
    // Clear.
    {"05 any state", "05", 100, {{10, etat::kSonnerie, 0}}, 0, false, {"05|10"}, {}},
    {"05 softphone", "05", 100, {{10, etat::kCommunication, 6}}, 0, true, {}, {"ClearCAll(6)"}},
    // Transfer.
    {"06 held to the call in communication", "06", 100, {{10, etat::kAttente, 0}, {11, etat::kCommunication, 0}},
     0, false, {"06|10|11"}, {}},
    {"06 held to the call in progress", "06", 100, {{10, etat::kAttente, 0}, {11, etat::kAppelEnCours, 0}}, 0,
     false, {"06|10|11"}, {}},
    {"06 with no second call", "06", 100, {{10, etat::kAttente, 0}}, 0, false, {}, {}},
    {"06 softphone hands over both lines", "06", 100, {{10, etat::kAttente, 2}, {11, etat::kCommunication, 5}}, 0,
     true, {}, {"Transfert(2,5)"}},
    {"06 softphone with a call in progress does nothing", "06", 100,
     {{10, etat::kAttente, 2}, {11, etat::kAppelEnCours, 5}}, 0, true, {}, {}},
    // Alternate and conference.
    {"07", "07", 100, {{10, etat::kCommunication, 0}, {11, etat::kAttente, 0}}, 0, false, {"07|11|10"}, {}},
    {"07 softphone", "07", 100, {{10, etat::kCommunication, 1}, {11, etat::kAttente, 2}}, 0, true, {},
     {"VaVient(2)"}},
    {"07 without a held call", "07", 100, {{10, etat::kCommunication, 0}}, 0, false, {}, {}},
    {"08", "08", 100, {{10, etat::kCommunication, 0}, {11, etat::kAttente, 0}}, 0, false, {"08|11|10"}, {}},
    {"08 softphone still goes to the server", "08", 100, {{10, etat::kCommunication, 1}, {11, etat::kAttente, 2}},
     0, true, {"08|11|10"}, {}},
    // Deflections.
    {"14 to the secretary", "14", 100, {{10, etat::kSonnerie, 0}}, 0, false, {"09|10|D10|2222|"}, {}},
    {"14 not ringing", "14", 100, {{10, etat::kCommunication, 0}}, 0, false, {}, {}},
    {"15 to voice mail", "15", 100, {{10, etat::kQueue, 0}}, 0, false, {"15|10|D10|"}, {}},
    {"15 not ringing", "15", 100, {{10, etat::kAttente, 0}}, 0, false, {}, {}},
    {"18", "18", 100, {{10, etat::kAppelEnCours, 0}}, 0, false, {"18|"}, {}},
    {"unknown code", "99", 100, {{10, etat::kAppelEnCours, 0}}, 0, false, {}, {}},
};

// Commands are recorded by sender, direct socket messages by socket and softphone operations by
// softphone, so each test can also check that the other paths stayed silent. The secretary's
// number set here is the 2222 of the expected deflection in case 14.
class CallCommandsTest : public ::testing::Test, public test::CallsFixture {
protected:
    CallCommandsTest()
    {
        context.posteSecretaire = QStringLiteral("2222");
        context.numeroMessagerie = QStringLiteral("800");
    }

    calls::CallCommandDispatcher dispatcher{logs, texts, questions, identity, durations,
                                            {sender, socket, calls, pabx, context, &softphone}};
};

TEST_F(CallCommandsTest, EachCodeSendsItsCommands)
{
    for (const CallCommandCase& c : kCallCommandCases) {
        SCOPED_TRACE(c.name);
        // Sets the model and the softphone for the case. The comparisons below are exact, so no
        // call, command or softphone operation of the case before may remain after it.
        startCase(c.pabx, c.zoiper);
        std::vector<qint32> indexes;
        // Execute takes the index that addCall returns, not the position in the case's table, so
        // the indexes are kept in table order. The text "D10" given to call 10 comes back in the
        // deflections, as in "15|10|D10|".
        for (const Call& call : c.table)
            indexes.push_back(addCall(call.ref, call.etat, call.line, QStringLiteral("D%1").arg(call.ref)));
        // Index 0 stands for no selected row.
        dispatcher.Execute(QString::fromUtf8(c.code), c.selected < 0 ? 0 : indexes[std::size_t(c.selected)]);
        QStringList sent;
        for (const auto& [opcode, text] : sender.sent()) {
            EXPECT_EQ(opcode, 9998);
            sent << text;
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(softphone.ops, c.softphone);
        // A button that does nothing in these cases does so without a message to the user.
        EXPECT_TRUE(questions.asked.isEmpty());
    }
}

// The softphone is left active here, while the tests of the server's commands turn it off. The
// line it answers on must be stored in the call, because later operations such as Hold name that
// line.
TEST_F(CallCommandsTest, SoftphoneAnswerKeepsTheLine)
{
    softphone.answerLine = 4;
    const qint32 s = addCall(10, etat::kSonnerie);
    dispatcher.Execute(QStringLiteral("02"), s);
    EXPECT_EQ(calls[s].IdAppelZoiper, 4);
}

TEST_F(CallCommandsTest, RetrieveWithAConsultationReconnects)
{
    softphone.active = false;
    pabx.setTypePABX(104);
    // With a consultation noted, its reference 77 is used for the reconnection and not that of
    // call 11, although 11 is in communication and would otherwise be chosen.
    context.refComConsultation = 77;
    const qint32 held = addCall(10, etat::kAttente);
    const qint32 other = addCall(11, etat::kCommunication);
    // The selected call is not held, so nothing is sent, even with a consultation noted.
    dispatcher.Execute(QStringLiteral("04"), other);
    EXPECT_TRUE(sender.sent().empty());
    dispatcher.Execute(QStringLiteral("04"), held);
    // A frame is the opcode 9998, the payload's length in six digits and the payload: "12|77|10"
    // has eight characters, hence 000008.
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000812|77|10")});
}

TEST_F(CallCommandsTest, RetrieveLogsTheCallItFallsBackOn)
{
    softphone.active = false;
    pabx.setTypePABX(100);
    // The log's folder is made beforehand so that Err.log can be written and read back.
    QDir().mkpath(folder().filePath(QStringLiteral("log")));
    const qint32 held = addCall(10, etat::kAttente);
    const qint32 other = addCall(11, etat::kCommunication);
    dispatcher.Execute(QStringLiteral("04"), held);
    EXPECT_EQ(sender.sent().front().second, QStringLiteral("12|11|10"));
    const QString log = QString::fromLatin1(folder().read(QStringLiteral("log/Err.log")));
    // No call is in progress, so the first index is 0 and the retrieve falls back on the call in
    // communication. The log gives that call's index in the table, while the command above carries
    // its reference 11.
    EXPECT_TRUE(log.contains(QStringLiteral("++++++++  :  Com.AppelEnCours : 0\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("++++++++  :  Com.Communication : %1\r\n").arg(other)));
}

TEST_F(CallCommandsTest, HoldStopsTheSilentMonitoringFirst)
{
    softphone.active = false;
    pabx.setTypePABX(105);
    context.ligneEcoute = QStringLiteral("2045");
    const qint32 s = addCall(10, etat::kCommunication);
    dispatcher.Execute(QStringLiteral("03"), s);
    // The monitoring's stop must leave before the hold. The line is then forgotten, so the next
    // hold does not stop it again.
    EXPECT_EQ(sender.frames(), (QStringList{QStringLiteral("999800000726|2045"), QStringLiteral("999800000503|10")}));
    EXPECT_TRUE(context.ligneEcoute.isEmpty());
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Stopper ecoute sur ligne : 2045")));
}

// The call cleared during the pause after the monitoring's stop: no hold for it, a trace line.
TEST_F(CallCommandsTest, HoldOfACallClearedDuringThePauseSendsNothingMore)
{
    softphone.active = false;
    pabx.setTypePABX(105);
    context.ligneEcoute = QStringLiteral("2045");
    const qint32 s = addCall(10, etat::kCommunication);
    // The hook runs when the wait between the two commands starts, and removes the call at that
    // point. The dispatcher must therefore look at the call again after the wait and not rely on
    // what it read before.
    platform::NestedWaits::setStartHook([&](platform::NestedWaits::Kind, const platform::WaitSite&) { calls.SupprimerCom(s); });
    dispatcher.Execute(QStringLiteral("03"), s);
    // The hook is shared by the whole program and refers to this test's local variables, so it has
    // to be removed before the test ends.
    platform::NestedWaits::setStartHook({});
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000726|2045")});
    // The trace still names reference 10 although the call is gone, so the reference has to be
    // taken before the wait.
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Mise en attente abandonnee, appel termine : 10")));
}

TEST_F(CallCommandsTest, VoiceMailRefusesWithAMessage)
{
    softphone.active = false;
    const qint32 s = addCall(10, etat::kSonnerie);
    // The call rings, a state in which button 15 normally sends its command, so the refusal comes
    // from the supervision alone.
    context.supervision = true;
    dispatcher.Execute(QStringLiteral("15"), s);
    // Turned off again so that the second refusal can only come from the missing voice mail
    // number.
    context.supervision = false;
    context.numeroMessagerie.clear();
    dispatcher.Execute(QStringLiteral("15"), s);
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(questions.asked, (QStringList{QStringLiteral("Dalvora:Superviseur"),
                                            QStringLiteral("Dalvora:Pas de messagerie")}));
}

TEST_F(CallCommandsTest, ParkGoesStraightToTheSocket)
{
    softphone.active = false;
    identity.setNameBv(QStringLiteral("4001"));
    const qint32 s = addCall(10, etat::kCommunication);
    // The bar separates fields in the message, so it is taken out of the text: "P|7" is sent as
    // "P7".
    context.textePark.insert(s, QStringLiteral("P|7"));
    dispatcher.Execute(QStringLiteral("30"), s);
    EXPECT_TRUE(sender.sent().empty());
    // The text goes out with opcode 8000 directly on the socket and carries the agent's number
    // 4001. The command sender stays empty.
    EXPECT_EQ(socket.sent, QStringList{QStringLiteral("8000:parcage|4001|P7|")});

    socket.sent.clear();
    // A held call cannot be parked. The state is then put back, so that in the next attempt only
    // the missing link stops the message.
    calls[s].Etat = etat::kAttente;
    dispatcher.Execute(QStringLiteral("30"), s);
    calls[s].Etat = etat::kCommunication;
    socket.linked = false;
    dispatcher.Execute(QStringLiteral("30"), s);
    EXPECT_TRUE(socket.sent.isEmpty());
}

TEST_F(CallCommandsTest, DialPadAndRedirectWindowAreAskedFor)
{
    QSignalSpy pad(&dispatcher, &calls::CallCommandDispatcher::dialPadRequested);
    QSignalSpy redirect(&dispatcher, &calls::CallCommandDispatcher::redirectionRequested);
    // The dial pad needs no call, so index 0 is enough. The redirection asks for a selected call
    // and gives no signal with 0.
    dispatcher.Execute(QStringLiteral("01"), 0);
    EXPECT_EQ(pad.size(), 1);
    dispatcher.Execute(QStringLiteral("09"), 0);
    EXPECT_TRUE(redirect.isEmpty());
    const qint32 s = addCall(10, etat::kSonnerie);
    dispatcher.Execute(QStringLiteral("09"), s);
    ASSERT_EQ(redirect.size(), 1);
    // The signal carries the call's index in the table and not its reference 10.
    EXPECT_EQ(redirect.front().front().toInt(), s);
    EXPECT_TRUE(sender.sent().empty());
}

TEST_F(CallCommandsTest, SelectCallAnswers)
{
    softphone.active = false;
    // With no call selected, answering must do nothing.
    dispatcher.AnswerCom(0);
    EXPECT_TRUE(sender.sent().empty());
    const qint32 k = addCall(10, etat::kSonnerie);
    dispatcher.AnswerCom(k);
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000502|10")});
    softphone.active = true;
    softphone.answerLine = 5;
    // The same call answered through the softphone: no server command is expected, but the line is
    // stored in the call, as with button 02.
    dispatcher.AnswerCom(k);
    EXPECT_EQ(calls[k].IdAppelZoiper, 5);
}

} // namespace
