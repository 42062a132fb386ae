// Whole calls through the decoder: the incoming call from alerting to clear, and the
// outgoing call that fails and is cleared automatically.
#include "decoderfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::test;

// Follows call 4711 through three events, 09 alerting, 06 answered and 03 cleared, on one fixture.
// The log and frames are emptied between events, so the expectations after each event cover that
// event alone.
TEST(CallFlow, IncomingCallRingsIsAnsweredAndEnds)
{
    DecoderFixture t;
    t.param(QStringLiteral("InfoAppelEntrant"), QStringLiteral("Oui"));
    t.param(QStringLiteral("FenetreAppelEntrant"), QStringLiteral("Oui"));
    t.param(QStringLiteral("FenetreGestionCom"), QStringLiteral("Oui"));
    t.sender.setFlag_9993(true); // 9993000003ON| received earlier

    // The event's first field is the line, then come the code, the reference and the caller's
    // number. The trailing empty fields leave the record's other texts empty.
    t.receive(QStringLiteral("2001|09|4711|0102030405|2001|2001||||||||||"));
    ASSERT_EQ(t.index(4711), 1);
    EXPECT_EQ(t.com(4711).Etat, cti::etat::kSonnerie);
    EXPECT_EQ(t.com(4711).NumeroAppele, QStringLiteral("2001"));
    EXPECT_EQ(t.com(4711).DeviceCom, QStringLiteral("2001"));
    // Opcode 9994, then length 000022, then the 22 payload bytes. The payload comes from
    // FakeDisplay::AfficherNumero, which asks the server to identify a caller without a name; the
    // doubled bar is the customer code, still empty.
    EXPECT_EQ(t.socket.frames, QList<QByteArray>{"99940000224711|0102030405||2001|"});
    // The whole log is compared, so the order counts too: the identification request goes out
    // before the applications, the journal and the filter hear of the call, and the popup comes
    // last. The journal line has two spaces because the name is empty, and it ends with 4, the
    // state while ringing.
    EXPECT_EQ(t.log, (QStringList{
                         QStringLiteral("frame 99940000224711|0102030405||2001|"),
                         QStringLiteral("evt 1|0102030405|2001|"),
                         QStringLiteral("evt 9|09|4711|0102030405|2001|"),
                         QStringLiteral("histo IN 4711 0102030405  4"),
                         QStringLiteral("filtre 1 libre"),
                         QStringLiteral("win sonnerie"),
                         QStringLiteral("win popup 1 0102030405"),
                     }));
    EXPECT_EQ(t.itemText(4711), QStringLiteral(" AppelDe 0102030405"));
    EXPECT_TRUE(t.window.isVisible());
    EXPECT_FALSE(t.tray.isSet());

    t.log.clear();
    t.socket.frames.clear();
    t.receive(QStringLiteral("2001|06|4711|0102030405||"));
    EXPECT_EQ(t.com(4711).Etat, cti::etat::kCommunication);
    // Direction is settled by the answer, not by the ringing: until event 06 arrives, Entrant is
    // false and TypeAppel is kUnknown, as the next test checks step by step.
    EXPECT_TRUE(t.com(4711).Entrant);
    EXPECT_EQ(t.com(4711).TypeAppel, cti::typeappel::kIncoming);
    // The popup must close before anything else is reported for the answered call.
    EXPECT_EQ(t.log.first(), QStringLiteral("win popup ferme"));
    EXPECT_EQ(t.only(QStringLiteral("evt")), (QStringList{QStringLiteral("evt 6|0102030405|2001|"),
                                                         QStringLiteral("evt 9|06|4711|0102030405|2001|")}));
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo IN 4711 0102030405  3")});
    EXPECT_EQ(t.itemText(4711), QStringLiteral(" Com 0102030405"));

    t.log.clear();
    t.socket.frames.clear();
    // The clear event carries only the reference, so the number in the lines below must be read
    // from the record before it is blanked. The history closes with 3, the state the call was last
    // in.
    t.receive(QStringLiteral("2001|03|4711|"));
    EXPECT_EQ(t.only(QStringLiteral("evt")), (QStringList{QStringLiteral("evt 8|0102030405||"),
                                                         QStringLiteral("evt 9|03|4711|0102030405||")}));
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo fin 4711 3")});
    EXPECT_TRUE(t.socket.frames.isEmpty());
    EXPECT_FALSE(t.calls.ExisteCom());
    EXPECT_EQ(t.window.ListView1().count(), 0);
    EXPECT_FALSE(t.window.isVisible());
    // The fake starts at -5, so 0 proves that the decoder set the value itself.
    EXPECT_EQ(t.voiceMail.sessionBV, 0);
}

// Calls in a row and overlapping, in tray mode, from the bodies the server sends: each
// event leaves its call's record, item and trace line exactly as they were, the references
// the applications were given (and kept) stay their own, and a cleared call's record is
// blank again for the next call.
TEST(CallFlow, CallsInARowAndOverlappingLeaveExactRecordsTracesAndReferences)
{
    DecoderFixture t;
    const auto alerting = [](int ref) { return QStringLiteral("101|09|%1|0102030405|2001|2001||||||||||").arg(ref); };
    const auto established = [](int ref) { return QStringLiteral("101|06|%1|0102030405||").arg(ref); };
    const auto cleared = [](int ref) { return QStringLiteral("101|03|%1|").arg(ref); };
    const QString ringing = QStringLiteral(" - Appel de   :  0102030405 -> ");
    const QString talking = QStringLiteral(" - Communication  :  0102030405 -> ");
    // Only the shape of the date is checked, as 4-2-2 digits, a space and 2:2:2; the anchors
    // refuse anything before or after it.
    const QRegularExpression dateDebut(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    // One event and everything expected right after it. An empty trace means that the event must
    // add no line.
    struct Step {
        QString body;
        qint32 ref;
        qint32 index;        // the call's record; 0 once cleared
        qint32 etat;
        QString item;        // the call's item in the list
        QString trace;       // the line the event adds to the trace, or none
        int items;           // items in the list after the event
    };
    // The first call gives record 1 back and 1001 takes it again. While 1001 holds it, 1002 gets
    // record 2 and keeps that index after 1001 is cleared, so the item count drops to 1 while the
    // remaining call still has index 2.
    const std::vector<Step> steps = {
        {alerting(1000), 1000, 1, cti::etat::kSonnerie, QStringLiteral(" AppelDe 0102030405"), ringing, 1},
        {established(1000), 1000, 1, cti::etat::kCommunication, QStringLiteral(" Com 0102030405"), talking, 1},
        {cleared(1000), 1000, 0, 0, QString(), QString(), 0},
        {alerting(1001), 1001, 1, cti::etat::kSonnerie, QStringLiteral(" AppelDe 0102030405"), ringing, 1},
        {alerting(1002), 1002, 2, cti::etat::kSonnerie, QStringLiteral(" AppelDe 0102030405"), ringing, 2},
        {established(1001), 1001, 1, cti::etat::kCommunication, QStringLiteral(" Com 0102030405"), talking, 2},
        {cleared(1001), 1001, 0, 0, QString(), QString(), 1},
        {established(1002), 1002, 2, cti::etat::kCommunication, QStringLiteral(" Com 0102030405"), talking, 1},
        {cleared(1002), 1002, 0, 0, QString(), QString(), 0},
    };
    // The first event loads the communications window, which writes this line once. The list then
    // grows with the steps and is compared whole each time, so a repeated, missing or additional
    // line fails at the step that caused it.
    QStringList traces{QStringLiteral(" Charger la fenetre de communication ")};
    QStringList references;
    for (const Step& s : steps) {
        t.receive(s.body);
        SCOPED_TRACE(s.body.toStdString());
        // This has to stop the test: with another index, the checks below would read some other
        // call's record.
        ASSERT_EQ(t.index(s.ref), s.index);
        if (!s.trace.isEmpty())
            traces << s.trace;
        // One reference is expected per event, clears included. They are compared only after the
        // last step, when the records have been blanked and reused, so a string changed in place
        // after it was handed out would show.
        references << QString::number(s.ref);
        EXPECT_EQ(t.f.traceLines(), traces);
        EXPECT_EQ(t.window.ListView1().count(), s.items);
        if (s.index == 0) {
            // The record renewed: nothing of the call is left for the next one.
            const cti::ComRecord& r = t.calls[t.calls.PremiereComLibre()];
            EXPECT_EQ(r.RefCom, 0);
            // isNull is stricter than isEmpty: a string that was merely emptied would fail here,
            // since a renewed record must equal one never used.
            EXPECT_TRUE(r.Numero.isNull() && r.NumeroAppele.isNull() && r.DeviceCom.isNull() && r.LibelleEtat.isNull()
                        && r.CodeClient.isNull() && r.DateDebut.isNull());
            EXPECT_FALSE(r.Entrant);
            continue;
        }
        const cti::ComRecord& r = t.com(s.ref);
        EXPECT_EQ(r.Etat, s.etat);
        EXPECT_EQ(r.Numero, QStringLiteral("0102030405"));
        EXPECT_EQ(r.NumeroAppele, QStringLiteral("2001"));
        EXPECT_EQ(r.DeviceCom, QStringLiteral("2001"));
        // These texts were not supplied by the events, so null and empty are both accepted.
        EXPECT_TRUE(r.CodeClient.isEmpty() && r.NomACD.isEmpty() && r.TempsAttente.isEmpty()
                    && r.InfoComplementaire.isEmpty() && r.FicheTransfert.isEmpty() && r.Texte.isEmpty());
        EXPECT_EQ(r.Entrant, s.etat == cti::etat::kCommunication);
        EXPECT_EQ(r.TypeAppel, s.etat == cti::etat::kCommunication ? cti::typeappel::kIncoming : cti::typeappel::kUnknown);
        EXPECT_TRUE(dateDebut.match(r.DateDebut).hasMatch()) << r.DateDebut.toStdString();
        EXPECT_EQ(t.itemText(s.ref), s.item);
        // An item's tag is the record index as text, not the call's reference: 1002 is tagged "2"
        // even when its item is the only one left. The selection must follow the call of the
        // latest event.
        EXPECT_EQ(t.window.ListView1().item(t.window.ListView1().selected()).tag, QString::number(s.index));
        // The tip is the state caption followed by the number, padded with spaces to the fixed tip
        // length.
        EXPECT_EQ(t.tray.tip(), (r.LibelleEtat + r.Numero).leftJustified(cti::TrayCallWindow::kTipLength));
    }
    EXPECT_EQ(t.applications.references, references);
}

// With ClearAuto set, one failure event must both report the failure and remove the call; no 03
// event is sent.
TEST(CallFlow, OutgoingCallFailsAndIsClearedAutomatically)
{
    DecoderFixture t;
    t.param(QStringLiteral("ClearAuto"), QStringLiteral("Oui"));
    t.receive(QStringLiteral("101|04|77|0102030405|C1|"));
    EXPECT_EQ(t.com(77).Etat, cti::etat::kAppelEnCours);
    EXPECT_EQ(t.com(77).CodeClient, QStringLiteral("C1"));
    // The F comes from FakeDisplay::FormaterAffichageTel, which shows that an outgoing call's item
    // is built with that formatter and not with AfficherNumero.
    EXPECT_EQ(t.itemText(77), QStringLiteral(" EnCours F0102030405"));
    EXPECT_EQ(t.window.ListView1().selected(), 1);

    t.log.clear();
    t.receive(QStringLiteral("101|02|77|5|"));
    // Opcode 9998, length 000005 and the payload "05|77": the request to the server that names the
    // failed call.
    EXPECT_EQ(t.socket.frames, QList<QByteArray>{"999800000505|77"});
    // The applications get the raw event first and the call's result second. Both still carry the
    // number, so they are sent before the record is blanked.
    EXPECT_EQ(t.only(QStringLiteral("evt")), (QStringList{QStringLiteral("evt 9|02|77|0102030405||"),
                                                         QStringLiteral("evt 4|0102030405|2|")}));
    // The reference outlives the record: it is still 77 although the table holds no call.
    EXPECT_EQ(t.decoder.RefComConsultation(), 77);
    EXPECT_FALSE(t.calls.ExisteCom());
    EXPECT_EQ(t.window.ListView1().count(), 0);
    EXPECT_TRUE(t.f.traceLines().contains(QStringLiteral(" VYLFAILED suite un appel : 5")));
}

// Events can run while the auto-answer waits, so the decoder re-enters itself. After the wait, a
// record index taken earlier may belong to another call, and the outer event must then do nothing
// more.
TEST(CallFlow, ACallClearedDuringTheAnswersWaitIsLeftAloneAndTheCallInItsRecordUntouched)
{
    // Codes 09 and 07 both go through the answer's wait, so each is tried on a fresh fixture.
    for (const char* code : {"09", "07"}) {
        DecoderFixture t;
        t.param(QStringLiteral("InfoAppelEntrant"), QStringLiteral("Oui"));
        // During the wait the call is cleared and another one takes its record.
        t.windows.duringAnswer = [&] {
            t.receive(QStringLiteral("101|03|4711|"));
            t.receive(QStringLiteral("101|09|4712|0499000000|2001|2001||||||||||"));
        };
        // Starts the outer event. DecrocherCom runs the function above once and drops it first, so
        // the nested event for 4712 does not start it again.
        t.receive(QStringLiteral("101|%1|4711|0102030405|2001|2001||||||||||").arg(QLatin1String(code)));
        // 4712 now holds record 1, the very index that 4711 had before the wait; this is what
        // makes the stale index harmful.
        ASSERT_EQ(t.index(4712), 1) << code;
        EXPECT_EQ(t.index(4711), 0) << code;
        EXPECT_EQ(t.com(4712).Numero, QStringLiteral("0499000000")) << code;
        EXPECT_EQ(t.com(4712).Etat, cti::etat::kSonnerie) << code;
        // Only the second call is journalled, filtered and shown.
        EXPECT_EQ(t.only(QStringLiteral("histo IN")), QStringList{QStringLiteral("histo IN 4712 0499000000  4")}) << code;
        EXPECT_EQ(t.only(QStringLiteral("filtre")).size(), 1) << code;
        EXPECT_EQ(t.only(QStringLiteral("win popup 1")), QStringList{QStringLiteral("win popup 1 0499000000")}) << code;
    }
}
