// The application commands: each text gives its result and exactly its server frames.
#include "tests/appinterface/appfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dalvora::test {
namespace {

using Setup = std::function<void(AppFixture&)>;

// One row: setup prepares a fresh fixture, then the command is decoded. The frames are the whole
// expected list in order, so an empty list demands that nothing was sent. An empty setup leaves
// the fixture as it is built.
struct CommandCase {
    const char* command;
    Setup setup;
    bool result;
    QStringList frames;
};

void inConversation(AppFixture& f) { f.addCall(55, cti::etat::kCommunication); }
// Commands 6 and 8 on call 55 need this pair, 55 waiting and 66 in conversation, and their frames
// name both: 07|55|66 and 06|55|66.
void heldAndActive(AppFixture& f)
{
    f.addCall(55, cti::etat::kAttente, 4);
    f.addCall(66, cti::etat::kCommunication);
}
// The four values differ so that the expected A6|A2|A1|A5 shows the place of each one in the
// campaign frames.
void startCampaign(AppFixture& f)
{
    f.automaton.IdAutomate1 = QStringLiteral("A1");
    f.automaton.IdAutomate2 = QStringLiteral("A2");
    f.automaton.IdAutomate5 = QStringLiteral("A5");
    f.automaton.IdAutomate6 = QStringLiteral("A6");
}
// The state is captured by value because the returned function runs long after this one has ended.
Setup agentIn(qint32 etat)
{
    return [etat](AppFixture& f) { f.agent.etat = etat; };
}
// Wraps another setup: the PABX type is set first, then the inner setup runs if there is one.
// Calling an empty std::function would throw, hence the test.
Setup pabx(qint16 type, Setup then = {})
{
    return [type, then](AppFixture& f) {
        f.pabx.setTypePABX(type);
        if (then)
            then(f);
    };
}

// Many commands come back in several rows with another setup, which shows what each one depends
// on: "12|55|" succeeds in conversation and fails while the call rings, and its frame changes from
// 03|55 to 11|55| under PABX type 100. True does not mean that a frame went out: with the link
// down "28|T1|" still gives true and sends nothing.
TEST(ApplicationCommands, TextsGiveTheirResultAndServerFrames)
{
    // Prefix of the frames that act on calls; rows whose frames begin otherwise, such as 612: or
    // 620:, write them in full.
    const QString command = QStringLiteral("9998:");
    const CommandCase cases[] = {
        {"04|123|", {}, true, {command + "01|123"}},
        {"4|123|", {}, true, {command + "01|123"}},
        {"1|0612345678|", {}, true, {command + "01|0612345678"}},
        {"7|55|", inConversation, true, {command + "05|55"}},
        {"7|56|", inConversation, false, {}},
        {"7|abc|", inConversation, false, {}},
        {"9|55|", [](AppFixture& f) { f.addCall(55, cti::etat::kSonnerie); }, true, {command + "02|55"}},
        {"12|55|", inConversation, true, {command + "03|55"}},
        {"12|55|", pabx(100, inConversation), true, {command + "11|55|"}},
        {"12|55|", [](AppFixture& f) { f.addCall(55, cti::etat::kSonnerie); }, false, {}},
        {"12|55|", [](AppFixture& f) {
             // With ligneEcoute set, a 26 frame carrying it must go out ahead of the command's own
             // frame. The list is compared in order, so the reverse would fail.
             inConversation(f);
             f.context.ligneEcoute = QStringLiteral("3200");
         }, true, {command + "26|3200", command + "03|55"}},
        {"13|55|", [](AppFixture& f) { f.addCall(55, cti::etat::kAttente); }, true, {command + "04|55"}},
        {"13|55|", inConversation, false, {}},
        {"13|55|", pabx(100, [](AppFixture& f) {
             // Under PABX type 100 a waiting call is joined to the one in refComConsultation,
             // giving 12|77|55 in place of the plain 04|55.
             f.addCall(55, cti::etat::kAttente);
             f.context.refComConsultation = 77;
         }), true, {command + "12|77|55"}},
        {"13|55|", pabx(100, [](AppFixture& f) {
             // Without refComConsultation the other call, 66, is the one named. With no other call
             // either, the row after this one falls back to 04|55.
             f.addCall(55, cti::etat::kAttente);
             f.addCall(66, cti::etat::kSonnerie);
         }), true, {command + "12|66|55"}},
        {"13|55|", pabx(100, [](AppFixture& f) { f.addCall(55, cti::etat::kAttente); }), true, {command + "04|55"}},
        {"6|55|", heldAndActive, true, {command + "07|55|66"}},
        {"6|55|", [](AppFixture& f) {
             // Two calls in conversation and none waiting: command 6 finds no pair to work on,
             // returns false and sends nothing.
             f.addCall(55, cti::etat::kCommunication);
             f.addCall(66, cti::etat::kCommunication);
         }, false, {}},
        {"8|55|", heldAndActive, true, {command + "06|55|66"}},
        {"8|55|", [](AppFixture& f) { f.addCall(55, cti::etat::kAttente); }, false, {}},
        {"14|55|300|", [](AppFixture& f) { f.addCall(55, cti::etat::kSonnerie, 0, QStringLiteral("3105")); },
         true, {command + "09|55|3105|300|"}},
        {"14|55|300|", [](AppFixture& f) { f.addCall(55, cti::etat::kQueue, 0, QStringLiteral("3105")); },
         true, {command + "09|55|3105|300|"}},
        {"14|55|300|", inConversation, false, {}},
        {"10|x|", [](AppFixture& f) { f.calls[f.addCall(55, cti::etat::kCommunication)].Numero = "0612345678"; },
         true, {command + "25|x"}},
        {"10|x|", [](AppFixture& f) { f.calls[f.addCall(55, cti::etat::kCommunication)].Numero = "3106"; },
         true, {command + "13|55|3106|x"}},
        {"10|x|", {}, false, {}},
        {"5|06 12|", inConversation, true, {command + "11|55|0612"}},
        {"5|0612|", [](AppFixture& f) {
             // Command 5 sends the 26 frame first too, as command 12 does; the row before shows
             // that it also takes the space out of "06 12".
             inConversation(f);
             f.context.ligneEcoute = QStringLiteral("3200");
         }, true, {command + "26|3200", command + "11|55|0612"}},
        {"5|0612|", {}, false, {}},
        {"11|4|", agentIn(1), false, {}},
        {"11|4|", agentIn(7), true, {}},
        {"11|1|", agentIn(1), false, {}},
        {"11|9|", agentIn(1), false, {}},
        {"15|", {}, true, {}},
        {"15|", startCampaign, true, {"612:A6|A2|A1|A5|"}},
        {"17|", startCampaign, true, {"613:A6|A2|A1|A5|"}},
        {"18|01/02/2024|09:00|10:00|", startCampaign, true, {"614:A6|A2|A1|A5|01/02/2024|09:00|10:00|"}},
        {"18|01/02/2024|09:00|10:00|", {}, true, {}},
        {"19|Q3|", startCampaign, true, {"615:A6|A2|A1|A5|Q3|"}},
        {"20|C|01/02/2024|09:00|10:00|1|", {}, true, {"616:C|01/02/2024|09:00|10:00|1|"}},
        {"16|", agentIn(4), true, {}},
        {"16|", agentIn(1), false, {}},
        {"22|", {}, true, {command + "20|"}},
        {"23|", {}, true, {command + "21|"}},
        {"24|", {}, true, {command + "22|"}},
        {"25|", {}, true, {command + "23|"}},
        {"28|T1|", {}, true, {"620:T1|"}},
        {"29|T1|1|", {}, true, {"621:T1|1|"}},
        {"32|C1|", {}, true, {"626:C1|"}},
        {"33|", {}, true, {"627:"}},
        {"28|T1|", [](AppFixture& f) { f.socket.linked = false; }, true, {}},
        {"31|", {}, true, {}},
        {"31|", inConversation, true, {command + "05|55"}},
        {"27|", {}, true, {"21:10.0.0.5"}},
        {"27|", [](AppFixture& f) { f.socket.linked = false; }, true, {}},
        {"99|", {}, true, {}},
        {"21|", {}, false, {}},
        {"42|", {}, false, {}},
        {"4.5|1|", {}, false, {}},
        {"abc|", {}, false, {}},
        {"", {}, false, {}},
    };
    // Each row gets its own fixture, so calls, agent state or frames of one row cannot reach the
    // next.
    for (const CommandCase& c : cases) {
        auto f = std::make_unique<AppFixture>();
        if (c.setup)
            c.setup(*f);
        EXPECT_EQ(f->decode(QString::fromUtf8(c.command)), c.result) << c.command;
        EXPECT_EQ(f->frames(), c.frames) << c.command;
    }
}

// The decoder works on the caller's string: "04|123|rest|" is left as "rest|" once the command and
// its one argument are taken. The trace shows the text whole, so it has to be written before
// anything is removed.
TEST(ApplicationCommands, TheDecoderConsumesTheTextAndTracesItFirst)
{
    AppFixture f;
    QString m = QStringLiteral("04|123|rest|");
    EXPECT_TRUE(f.decoder.DecoderCdeAppli(m, appinterface::source::kAutomation));
    EXPECT_EQ(m, QStringLiteral("rest|"));
    EXPECT_EQ(f.trace.lines, QStringList{QStringLiteral("CDE(0) 04|123|rest|")});

    // An empty text is refused before the trace, so it leaves no line there.
    AppFixture empty;
    EXPECT_FALSE(empty.decode(QString()));
    EXPECT_TRUE(empty.trace.lines.isEmpty());
}

// The result tells whether the agent's state allowed the action, and the recorded operations must
// match in number and order. A refused command must leave them empty.
TEST(ApplicationCommands, AgentStateCommandsRunTheMenuActionsWhenTheirConditionHolds)
{
    struct Row {
        const char* command;
        qint32 etat;
        bool result;
        QStringList ops;
    };
    // The same command appears with states that allow it and states that do not: "11|2|" runs
    // Deconnexion and then clearDemande in state 1 but does nothing in state 3, and "11|6|"
    // accepts 8 and 11 but refuses 1.
    const Row rows[] = {
        {"11|1|", 3, true, {"Connexion"}},
        {"11|2|", 1, true, {"Deconnexion", "clearDemande"}},
        {"11|2|", 3, false, {}},
        {"11|3|", 1, true, {"PauseCafe"}},
        {"11|4|", 7, true, {"disponible"}},
        {"11|5|", 1, true, {"PostTraitement"}},
        {"11|6|", 8, true, {"disponible"}},
        {"11|6|", 11, true, {"disponible"}},
        {"11|6|", 1, false, {}},
        {"16|", 4, true, {"disponible"}},
    };
    for (const Row& r : rows) {
        AppFixture f;
        f.agent.etat = r.etat;
        EXPECT_EQ(f.decode(QString::fromUtf8(r.command)), r.result) << r.command << " " << r.etat;
        EXPECT_EQ(f.agent.ops, r.ops) << r.command << " " << r.etat;
    }
}

// The steps build on each other in one fixture. Command 20 leaves IdAutomate2 at A2, command 15
// sends it and empties it, and command 17 then finds nothing to send, yet still returns true.
TEST(ApplicationCommands, CampaignCommandsClearThePendingCallOnlyWhenTheySentIt)
{
    AppFixture f;
    startCampaign(f);
    EXPECT_TRUE(f.decode(QStringLiteral("20|C|d|s|e|k|")));
    EXPECT_EQ(f.automaton.IdAutomate2, QStringLiteral("A2"));
    EXPECT_TRUE(f.decode(QStringLiteral("15|")));
    EXPECT_TRUE(f.automaton.IdAutomate2.isEmpty());
    // Drops the frames of commands 20 and 15, so that the last check sees only what command 17
    // sends.
    f.clearFrames();
    EXPECT_TRUE(f.decode(QStringLiteral("17|")));
    EXPECT_TRUE(f.frames().isEmpty());
}

// Command 30 carries agent, code and telephone. With the identification window closed the agent is
// logged off, then on again, and the values wait in LoginOCX_ with Flag_LoginOCX raised; Line
// stays empty because this command has no fourth value. Traces show one star for each character of
// the code, six here.
TEST(ApplicationCommands, LogInFromAnApplicationKeepsTheCodeOutOfEveryTrace)
{
    AppFixture f;
    EXPECT_TRUE(f.decode(QStringLiteral("30|B7|s3cr3t|3200|")));
    EXPECT_EQ(f.agent.ops, (QStringList{"Deconnexion", "Connexion"}));
    EXPECT_TRUE(f.session.Flag_LoginOCX);
    EXPECT_EQ(f.session.LoginOCX_.Agent, QStringLiteral("B7"));
    EXPECT_EQ(f.session.LoginOCX_.Motpasse, QStringLiteral("s3cr3t"));
    EXPECT_EQ(f.session.LoginOCX_.Tel, QStringLiteral("3200"));
    EXPECT_TRUE(f.session.LoginOCX_.Line.isEmpty());
    // The first trace line is the one written before decoding, so the masking has to come ahead of
    // it and cannot be left to the log-in itself.
    EXPECT_EQ(f.trace.lines.first(), QStringLiteral("CDE(0) 30|B7|******|3200|"));
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral(" FrmUtilisateur OCX_LOGIN_AGENT relancer CNX B7-3200-******-")));

    // The same command through the API, which writes a line of its own with the text and the
    // decoder's result, and so needs the masking too.
    QString m = QStringLiteral("30|B7|s3cr3t|3200|");
    f.api.MessageOCXVYL(m);
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral("VYLCTI.API MessageOCXVYL : 30|B7|******|3200|>>True")));
    // Both logs are searched whole, after both log-ins, so a trace line added later that shows the
    // code fails here as well.
    EXPECT_FALSE(f.trace.lines.join(u'\n').contains(QStringLiteral("s3cr3t")));
    EXPECT_FALSE(f.traceLines().join(u'\n').contains(QStringLiteral("s3cr3t")));
}

// With the window already open the command does not log the agent off and leaves Flag_LoginOCX
// down: the values go into the boxes, in the order agent, code, telephone, and only Connexion
// runs.
TEST(ApplicationCommands, LogInWithTheIdentificationWindowOpenFillsItsBoxes)
{
    AppFixture f;
    f.identificationWindow.open = true;
    EXPECT_TRUE(f.decode(QStringLiteral("30|B7|abc|3200|")));
    EXPECT_EQ(f.agent.ops, QStringList{"Connexion"});
    EXPECT_FALSE(f.session.Flag_LoginOCX);
    EXPECT_EQ(f.identificationWindow.boxes, (QStringList{"B7", "abc", "3200"}));
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral(" FrmUtilisateur OCX_LOGIN_AGENT ne pas toucher B7-3200-***-")));
}

// Unlike command 30, command 26 does not fill an open window but closes it, then logs off and on
// through LoginOCX_. Its fourth value goes into Line, and the code is masked in the trace in the
// same way.
TEST(ApplicationCommands, InitialiseLogsOffAndInAgainWithTheFourValues)
{
    AppFixture f;
    f.identificationWindow.open = true;
    EXPECT_TRUE(f.decode(QStringLiteral("26|B7|abc|3200|L1|")));
    EXPECT_FALSE(f.identificationWindow.open);
    EXPECT_EQ(f.agent.ops, (QStringList{"Deconnexion", "Connexion"}));
    EXPECT_TRUE(f.session.Flag_LoginOCX);
    EXPECT_EQ(f.session.LoginOCX_.Line, QStringLiteral("L1"));
    EXPECT_EQ(f.trace.lines.first(), QStringLiteral("CDE(0) 26|B7|***|3200|L1|"));
}

TEST(ApplicationCommands, StopQuitsTheProgramAndQuitOnlyTraces)
{
    // Quitter must come before fin. The return value of command 98 is not checked.
    AppFixture f;
    f.decode(QStringLiteral("98|"));
    EXPECT_EQ(f.agent.ops, (QStringList{"Quitter", "fin"}));
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral(" ******** Stop Exit  VYL V 19.6")));
    // A second fixture, since the first already holds the operations of command 98.
    AppFixture q;
    EXPECT_TRUE(q.decode(QStringLiteral("99|")));
    EXPECT_TRUE(q.agent.ops.isEmpty());
    EXPECT_TRUE(q.traceLines().contains(QStringLiteral(" ******** Quit VYL V 19.6")));
}

// The setting has to be written before the command is decoded. The board must then be opened
// exactly once, with true.
TEST(ApplicationCommands, SupervisionOpensTheBoardOnTopWhenTheSettingSaysSo)
{
    AppFixture f;
    f.settings.EcrireParam(QStringLiteral("SUPERVISION_VYL"), QStringLiteral("AffSupVYL"), QStringLiteral("1"));
    EXPECT_TRUE(f.decode(QStringLiteral("27|")));
    EXPECT_EQ(f.supervision.opened, QList<bool>{true});
}

// First a reference that belongs to a call, whose new text must reach all the places that show it;
// then references without a call, which go to the optional features instead.
TEST(ApplicationCommands, IdentificationNamesTheCallOrTheWaitingCall)
{
    AppFixture f;
    const qint32 i = f.addCall(55, cti::etat::kSonnerie);
    f.calls[i].AffichageCom = true;
    f.calls[i].Numero = QStringLiteral("0612");
    f.calls[i].CodeClient = QStringLiteral("C9");
    // The tag ties the list row to the call by its index in f.calls, not by its reference 55.
    f.list.setTag(f.list.add(), QString::number(i));
    f.systray.load();
    EXPECT_TRUE(f.decode(QStringLiteral("2|55|NAME|FIRST|CORP|")));
    // FIRST is cut to three letters and a dot. The double spaces belong to the expected text.
    const QString text = QStringLiteral("CORP  - NAME  FIR.");
    EXPECT_EQ(f.calls[i].Texte, text);
    // The list row adds the client code C9 to the text while the tray tip does not; the journal
    // row carries the reference and the number beside it.
    EXPECT_EQ(f.list.item(1).text, QStringLiteral("list:") + text + QStringLiteral(" - C9"));
    EXPECT_EQ(f.systray.tip().trimmed(), QStringLiteral("tray:") + text);
    EXPECT_EQ(f.journal.rows, QStringList{QStringLiteral("|55|0612|") + text + QStringLiteral("|4")});
    // The labels are redrawn before the window, which gets the call's index and the full list
    // text.
    EXPECT_EQ(f.callWindows.ops, (QStringList{QStringLiteral("labels"),
                                              QStringLiteral("window(%1,list:%2 - C9)").arg(i).arg(text)}));

    struct Row {
        const char* command;
        bool acdWait, recall, webCall;
        QStringList ops;
    };
    // No call exists in these rows, so the reference alone picks the feature: 801005 and 812034 a
    // waiting call, 100000 the recall, 100001 the web call. With recall off 100000 does nothing,
    // and 700000 does nothing with all three on. The features get company and name without the
    // first name, and the command succeeds in every row.
    const Row rows[] = {
        {"2|801005|NAME|FIRST|CORP|", true, false, false, {"attente801005:CORP NAME"}},
        {"2|812034|NAME|FI|CORP|", false, false, false, {"attente812034:CORP NAME"}},
        {"2|100000|NAME|FIRST|CORP|", false, true, false, {"rappel:CORP NAME"}},
        {"2|100000|NAME|FIRST|CORP|", false, false, false, {}},
        {"2|100001|NAME|FIRST|CORP|", false, false, true, {"webcall:CORP NAME"}},
        {"2|700000|NAME|FIRST|CORP|", true, true, true, {}},
    };
    for (const Row& r : rows) {
        AppFixture g;
        g.features.acdWait = r.acdWait;
        g.features.recall = r.recall;
        g.features.webCall = r.webCall;
        EXPECT_TRUE(g.decode(QString::fromUtf8(r.command))) << r.command;
        EXPECT_EQ(g.features.ops, r.ops) << r.command;
        EXPECT_TRUE(g.frames().isEmpty());
    }
}

// Command 0 asks whether a slot is registered, command 3 sets the level of a slot. With no client
// yet, slot 5 is refused and the trace gets "CNX 0".
TEST(ApplicationCommands, RegistrationCheckAndLevel)
{
    AppFixture f;
    EXPECT_FALSE(f.decode(QStringLiteral("0|5|")));
    EXPECT_TRUE(f.trace.lines.contains(QStringLiteral("CNX 0")));
    EXPECT_FALSE(f.clients.Flag_OcxConnecte());

    auto a = std::make_shared<RecordingListener>();
    auto b = std::make_shared<RecordingListener>();
    // Slots are given in order of registration, starting at 2 here, so slot 4 is still free when
    // it is asked for below.
    EXPECT_EQ(f.clients.ConnexionInformatique(a), 2);
    EXPECT_EQ(f.clients.ConnexionInformatique(b), 3);
    EXPECT_TRUE(f.decode(QStringLiteral("0|2|")));
    EXPECT_FALSE(f.decode(QStringLiteral("0|4|")));
    EXPECT_TRUE(f.clients.Flag_OcxConnecte());

    // Set before the command because the second answer event, "10|7|", reports this state.
    f.agent.etat = 7;
    EXPECT_TRUE(f.decode(QStringLiteral("3|2|1|")));
    EXPECT_EQ(f.clients.level(2), 1);
    EXPECT_EQ(f.clients.level(3), 0);
    // Both answer events go to every client, not only to the one that asked.
    const QStringList answers{QStringLiteral("13|Agent|1234|3105|"), QStringLiteral("10|7|")};
    EXPECT_EQ(a->received, answers);
    EXPECT_EQ(b->received, answers);
    // Slot 25 is not registered and "x" is not a number: both commands still return true, and the
    // level of slot 3 stays 0.
    EXPECT_TRUE(f.decode(QStringLiteral("3|25|1|")));
    EXPECT_TRUE(f.decode(QStringLiteral("3|3|x|")));
    EXPECT_EQ(f.clients.level(3), 0);
}

// The source changes how the same commands are read. From DDE, command 0 takes two texts and keeps
// them joined as the topic, and command 3 takes the level alone, with no slot in front. With
// source 2 the same registration returns false.
TEST(ApplicationCommands, TheDdePartnerRegistersWithItsTopicAndLevel)
{
    AppFixture f;
    EXPECT_TRUE(f.decode(QStringLiteral("0|CRMAPP|EVT|"), appinterface::source::kDde));
    EXPECT_EQ(f.dde.TopicDDE, QStringLiteral("CRMAPP|EVT"));
    EXPECT_TRUE(f.dde.Flag_DDE);
    EXPECT_TRUE(f.decode(QStringLiteral("3|1|"), appinterface::source::kDde));
    EXPECT_EQ(f.dde.NiveauDDE, 1);
    EXPECT_FALSE(f.decode(QStringLiteral("0|CRMAPP|EVT|"), 2));
}

// The decoder refuses 7|99999| because no such call exists, yet the caller gets true; the False
// shows only in the trace. Dropping slot 25, which no client holds, reports success too.
TEST(ApplicationCommands, ApiAlwaysReportsSuccessAndTracesTheDecodersResult)
{
    AppFixture f;
    QString m = QStringLiteral("7|99999|");
    EXPECT_TRUE(f.api.MessageOCXVYL(m));
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral("VYLCTI.API MessageOCXVYL : 7|99999|>>False")));
    EXPECT_TRUE(f.api.DeconnexionInformatique(25));
}

TEST(ApplicationCommands, DialRewritesInternationalNumbersAndNeedsAnAcceptedLogin)
{
    struct Row {
        const char* number;
        const char* rewritten;
        const char* frame;
    };
    // Dialing changes the caller's string, and the frame is cleaned further. "+33 " with its space
    // is removed from both. "+44 2071234567" gets 00 in front, and the frame then loses the plus
    // and the space. Without the space "+33123456789" stays as it is in the string, but the frame
    // still leaves out +33.
    const Row rows[] = {
        {"+33 123456789", "123456789", "9998:01|123456789"},
        {"+44 2071234567", "00+44 2071234567", "9998:01|00442071234567"},
        {"+33123456789", "+33123456789", "9998:01|123456789"},
    };
    for (const Row& r : rows) {
        AppFixture f;
        f.flags.setFlag_CnxAcceptee(true);
        QString n = QString::fromUtf8(r.number);
        f.dial.Dialing(n);
        EXPECT_EQ(n, QString::fromUtf8(r.rewritten));
        EXPECT_EQ(f.frames(), QStringList{QString::fromUtf8(r.frame)}) << r.number;
    }
    // Here the flag of an accepted login is not set, so the same call sends no frame.
    AppFixture f;
    QString n = QStringLiteral("0612");
    f.dial.Dialing(n);
    EXPECT_TRUE(f.frames().isEmpty());
}

// Runs through one call in steps: without the link only the text changes, with it the identifiers
// are kept, and the card appears once FicheAffichee is set.
TEST(ApplicationCommands, CrmIdentificationNamesTheCallAndShowsTheMaximizerCardWhenAsked)
{
    AppFixture f;
    const qint32 i = f.addCall(55, cti::etat::kCommunication);
    // LibelleEtat stands in front of the text in the list row, which gives "Com CORP  - NAME  FI."
    // below.
    f.calls[i].LibelleEtat = QStringLiteral("Com");
    f.list.setTag(f.list.add(), QString::number(i));
    f.dial.CRM_Identification(55, QStringLiteral("NAME"), QStringLiteral("FI"), QStringLiteral("CORP"),
                              QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("X3"));
    EXPECT_EQ(f.calls[i].Texte, QStringLiteral("CORP  - NAME  FI."));
    EXPECT_EQ(f.list.item(1).text, QStringLiteral("Com CORP  - NAME  FI."));
    EXPECT_TRUE(f.calls[i].IdCrm1.isEmpty()) << "no Maximizer link: the identifiers are ignored";

    // From here on the identifiers are stored in the call. NomAppele, once filled, comes between
    // the state label and the text, followed by " . ".
    f.crm.kind = 4;
    f.calls[i].NomAppele = QStringLiteral("Accueil");
    f.dial.CRM_Identification(55, QStringLiteral("N"), QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("X1"),
                              QStringLiteral("X2"), {});
    EXPECT_EQ(f.list.item(1).text, QStringLiteral("Com Accueil . C  - N  F."));
    EXPECT_EQ(f.calls[i].IdCrm1, QStringLiteral("X1"));
    EXPECT_TRUE(f.maximizer.cards.isEmpty()) << "the card was not asked for yet";
    f.calls[i].FicheAffichee = true;
    // The card must open with the identifiers of this request, Y1/Y2, not with the X1 and X2 sent
    // before.
    f.dial.CRM_Identification(55, {}, {}, {}, QStringLiteral("Y1"), QStringLiteral("Y2"), {});
    EXPECT_EQ(f.maximizer.cards, QStringList{QStringLiteral("Y1/Y2")});
    // No call has reference 99: the request only has to return, and nothing is checked after it.
    f.dial.CRM_Identification(99, {}, {}, {}, {}, {}, {});
}

} // namespace
} // namespace dalvora::test
