// Each event code over the call states it meets: records, application events in order,
// history rows and frames.
#include "decoderfixture.h"

#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::test;

namespace {

// Sends the alerting frame (event 09) with the called device fixed to 2001 and the later fields
// empty. With ref 55 and the default number the frame starts 101|09|55|0102030405|2001. Passing
// QString() leaves the number field empty, which the empty-number and dialler tests rely on.
void ring(DecoderFixture& t, qint32 ref, const QString& numberValue = QStringLiteral("0102030405"))
{
    t.receive(QStringLiteral("101|09|%1|%2|2001||||||||||").arg(ref).arg(numberValue));
}

// Rings first and then connects with an empty number field in event 06, so the number and the
// incoming direction must come from the record that ring() created. Tests that use this helper
// therefore also depend on the alerting path.
void inCommunication(DecoderFixture& t, qint32 ref)
{
    ring(t, ref);
    t.receive(QStringLiteral("101|06|%1|||").arg(ref));
}

// Starts an outgoing call with event 04. The call is in progress but not yet answered; a following
// 06 with the same reference answers it.
void outgoing(DecoderFixture& t, qint32 ref)
{
    t.receive(QStringLiteral("101|04|%1|0102030405||").arg(ref));
}

} // namespace

// The rows cross two things: whether the failing reference is known, and which failure code
// arrives. For the known call 77, code 13 gives result 3 in evt 4 and an empty code gives result
// 2. For the unknown 78, code 13 still gives result 3, with the number of call 77 if there is one
// and an empty number otherwise, while code 5 gives no evt 4.
TEST(SetupEvents, FailureTable)
{
    struct Case {
        bool inProgress77; // call 77 placed before
        const char* body;
        QStringList events;
        const char* trace;
    };
    const Case cases[] = {
        {true, "101|02|77|13|",
         {QStringLiteral("evt 9|02|77|0102030405||"), QStringLiteral("evt 4|0102030405|3|")},
         " VYLFAILED suite un appel : 13"},
        {true, "101|02|77||",
         {QStringLiteral("evt 9|02|77|0102030405||"), QStringLiteral("evt 4|0102030405|2|")},
         " VYLFAILED suite un appel : "},
        {true, "101|02|78|13|",
         {QStringLiteral("evt 9|02|78|||"), QStringLiteral("evt 4|0102030405|3|")},
         " VYLFAILED pas d'appel : : 13"},
        {true, "101|02|78|5|", {QStringLiteral("evt 9|02|78|||")}, " VYLFAILED pas d'appel : : 5"},
        {false, "101|02|78|13|", {QStringLiteral("evt 9|02|78|||"), QStringLiteral("evt 4||3|")},
         " VYLFAILED pas d'appel : : 13"},
    };
    for (const Case& c : cases) {
        DecoderFixture t;
        if (c.inProgress77)
            outgoing(t, 77);
        // Drops the lines logged while call 77 was being placed, so the comparison below covers
        // the failure frame alone.
        t.log.clear();
        t.receive(QString::fromLatin1(c.body));
        EXPECT_EQ(t.only(QStringLiteral("evt")), c.events) << c.body;
        // Holds for the rows that name 78 too: call 77 was placed before and is gone afterwards,
        // although the failure carried another reference.
        EXPECT_FALSE(t.calls.ExisteCom()) << c.body;
        EXPECT_EQ(t.window.ListView1().count(), 0) << c.body;
        EXPECT_TRUE(t.socket.frames.isEmpty()) << c.body; // ClearAuto not set
        EXPECT_TRUE(t.f.traceLines().contains(QString::fromLatin1(c.trace))) << c.body;
    }
}

// Event 01 leaves no record and no list row. The reference survives in RefComConsultation alone,
// while the simulated-line client gets its RESNOK and the journal closes 77, in that order.
TEST(SetupEvents, ServiceInitiatedKeepsOnlyTheReference)
{
    DecoderFixture t;
    t.receive(QStringLiteral("101|01|77|"));
    EXPECT_EQ(t.log, (QStringList{QStringLiteral("evt 9|01|77|||"), QStringLiteral("simulated-line RESNOK 77"),
                                  QStringLiteral("histo fin 77 0")}));
    EXPECT_EQ(t.decoder.RefComConsultation(), 77);
    EXPECT_FALSE(t.calls.ExisteCom());
    EXPECT_EQ(t.window.ListView1().count(), 0);
    // The next event of that reference is an ordinary call again.
    outgoing(t, 77);
    // Event 04 for 77 creates a call, so the remembered reference must go back to 0; left at 77,
    // it would still mark an ordinary call as a consultation.
    EXPECT_EQ(t.decoder.RefComConsultation(), 0);
}

// Event 13 comes first with the number in its first field, then event 05 with that field empty and
// 102030405 in the second. The record must end with the ten digits 0102030405, the form under
// which the name was inserted, or Garage Nord would not be found.
TEST(SetupEvents, DeliveredTakesTheSecondNumberAndItsName)
{
    DecoderFixture t;
    t.crm.names.insert(QStringLiteral("0102030405"), QStringLiteral("Garage Nord"));
    t.receive(QStringLiteral("101|13|77|0102030405|"));
    EXPECT_EQ(t.only(QStringLiteral("evt")), QStringList{QStringLiteral("evt 9|13|77|0102030405||")});
    t.log.clear();
    t.receive(QStringLiteral("101|05|77||102030405|"));
    EXPECT_EQ(t.com(77).Numero, QStringLiteral("0102030405"));
    EXPECT_EQ(t.com(77).Texte, QStringLiteral("Garage Nord"));
    EXPECT_EQ(t.com(77).LibelleEtat, QStringLiteral(" Sonne "));
    // The order matters to the application: evt 4 goes out first with an empty number field and
    // result 0, and evt 9 follows with the full number.
    EXPECT_EQ(t.only(QStringLiteral("evt")),
              (QStringList{QStringLiteral("evt 4||0|"), QStringLiteral("evt 9|05|77|0102030405||")}));
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo OUT 77 0102030405 Garage Nord 2")});
}

// With model 100, an established event for a new reference while another call is in communication
// renames that call instead of adding one. The record stays at index 1 and its RefCom goes from 77
// to 78.
TEST(ConnectedEvents, EstablishedMergesIntoTheCallInCommunicationWithoutEndingIt)
{
    DecoderFixture t;
    t.pabx.setTypePABX(100);
    inCommunication(t, 77);
    t.log.clear();
    t.receive(QStringLiteral("101|06|78|0102030405||"));
    EXPECT_EQ(t.calls.UsedComs(), std::vector<qint32>{1});
    EXPECT_EQ(t.calls[1].RefCom, 78);
    EXPECT_EQ(t.calls[1].Etat, cti::etat::kCommunication);
    EXPECT_EQ(t.window.ListView1().count(), 1);
    // No failure to a simulated-line client, the living call's row follows it.
    EXPECT_TRUE(t.only(QStringLiteral("simulated-line")).isEmpty());
    EXPECT_EQ(t.only(QStringLiteral("histo")),
              (QStringList{QStringLiteral("histo fin 78 0"), QStringLiteral("histo change 77 78")}));
    // The merge stays silent towards the application, which gets no event for 78 here.
    EXPECT_TRUE(t.only(QStringLiteral("evt")).isEmpty());

    // The call then ends under its new reference.
    t.receive(QStringLiteral("101|03|78|"));
    // Proves that the rename reached the lookup by reference: had the record still answered to 77,
    // clearing 78 would have left a call behind.
    EXPECT_FALSE(t.calls.ExisteCom());
}

// The counterpart of the merge above. On models 106 and 107 a second established call gets its own
// record, and 77 stays in communication beside it.
TEST(ConnectedEvents, EstablishedKeepsBothCallsOnPbx106And107)
{
    // Both values are cast so that the list is deduced as qint16, the type the models are handled
    // as.
    for (qint16 pabx : {qint16(106), qint16(107)}) {
        DecoderFixture t;
        t.pabx.setTypePABX(pabx);
        t.f.settings.EcrireParam(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("2001"));
        inCommunication(t, 77);
        t.receive(QStringLiteral("101|06|78|0600000000|C7|"));
        EXPECT_EQ(t.com(78).Etat, cti::etat::kCommunication) << pabx;
        EXPECT_EQ(t.com(78).Numero, QStringLiteral("0600000000")) << pabx;
        EXPECT_EQ(t.com(78).CodeClient, QStringLiteral("C7")) << pabx;
        // 78 is first seen as established, with no ringing or dialling frame before it, and the
        // expected type is kOther rather than incoming or outgoing.
        EXPECT_EQ(t.com(78).TypeAppel, cti::typeappel::kOther) << pabx;
        EXPECT_EQ(t.com(77).Etat, cti::etat::kCommunication) << pabx;
    }
}

// The call already in communication and the call named by the frame are the same record here.
// Treating them as two calls to be merged would free the one that has to stay.
TEST(ConnectedEvents, RepeatedEstablishedDoesNotLoseTheCall)
{
    DecoderFixture t;
    inCommunication(t, 77);
    t.receive(QStringLiteral("101|06|77|||"));
    EXPECT_EQ(t.com(77).Etat, cti::etat::kCommunication);
}

// Follows an outgoing call through its answer with the right to qualify outgoing calls on.
// Expected are evt 4 with result 1, then the recording id in evt 9|25, then evt 9|06, together
// with one qualification and one OUT journal row.
TEST(ConnectedEvents, AnsweredOutgoingCallIsQualifiedAndReported)
{
    DecoderFixture t;
    t.rights.qualifOut = true;
    // With no recording announcement pending, the 12 written into the record two lines below is
    // the one recording id that evt 9|25 can carry.
    t.announcements.InfoEnregistrement1 = 0;
    outgoing(t, 77);
    t.calls[t.index(77)].IdEnregistrement = 12;
    t.log.clear();
    t.receive(QStringLiteral("101|06|77|||"));
    EXPECT_EQ(t.com(77).TypeAppel, cti::typeappel::kOutgoing);
    EXPECT_FALSE(t.com(77).Entrant);
    EXPECT_EQ(t.only(QStringLiteral("evt")),
              (QStringList{QStringLiteral("evt 4|0102030405|1|"), QStringLiteral("evt 9|25|77|12||"),
                           QStringLiteral("evt 9|06|77|0102030405||")}));
    EXPECT_EQ(t.only(QStringLiteral("qualif")), QStringList{QStringLiteral("qualif OUT F0102030405  1")});
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo OUT 77 0102030405  3")});
}

// The right to qualify incoming calls is on, so the missing qualification must come from the call
// type. The caller 2002 is a short extension number like the own set 2001, which makes the call
// internal.
TEST(ConnectedEvents, AnsweredInternalCallIsNotQualified)
{
    DecoderFixture t;
    t.rights.qualifIn = true;
    t.f.settings.EcrireParam(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("2001"));
    ring(t, 77, QStringLiteral("2002"));
    t.receive(QStringLiteral("101|06|77|||"));
    EXPECT_EQ(t.com(77).TypeAppel, cti::typeappel::kInternal);
    EXPECT_TRUE(t.only(QStringLiteral("qualif")).isEmpty());
}

// Walks one call through hold (12), retrieve (14) and a second retrieve. The first 14 finds the
// call held and publishes it; the second finds it already in communication.
TEST(ConnectedEvents, RetrievedTable)
{
    DecoderFixture t;
    inCommunication(t, 77);
    t.receive(QStringLiteral("101|12|77|"));
    EXPECT_EQ(t.com(77).Etat, cti::etat::kAttente);
    EXPECT_TRUE(t.rights.ligneEcoute.isEmpty());
    // Set by hand after the hold, so that the empty value checked below can be put down to the
    // retrieve.
    t.rights.ligneEcoute = QStringLiteral("L2");
    t.log.clear();
    t.receive(QStringLiteral("101|14|77|"));
    EXPECT_EQ(t.com(77).Etat, cti::etat::kCommunication);
    EXPECT_EQ(t.itemText(77), QStringLiteral(" Com 0102030405-"));
    EXPECT_TRUE(t.rights.ligneEcoute.isEmpty());
    EXPECT_EQ(t.only(QStringLiteral("evt")), QStringList{QStringLiteral("evt 9|14|77|0102030405||")});
    t.log.clear();
    t.receive(QStringLiteral("101|14|77|"));
    EXPECT_TRUE(t.only(QStringLiteral("evt")).isEmpty());
    // The repeated 14 publishes nothing to the application but still writes a PIK row, so the
    // journal and the events do not go hand in hand.
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo PIK 77 0102030405  3")});
}

// The same clearing frame is sent for five call states, and what is published before evt 9|03
// depends on the state. Ringing gives evt 5 and a lost call, an unanswered outgoing call gives
// result 4, an answered one gives result 5 and then evt 8, an incoming one gives evt 8, and a held
// call gives nothing more.
TEST(ClearedEvent, TableOverCallStates)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not convert.
        void (*prepare)(DecoderFixture&);
        QStringList lines; // evt and perdu lines, in order
    };
    const Case cases[] = {
        {"ringing", [](DecoderFixture& t) { ring(t, 55); },
         {QStringLiteral("evt 5|0102030405|"), QStringLiteral("perdu 0102030405 "),
          QStringLiteral("evt 9|03|55|0102030405||")}},
        {"in progress", [](DecoderFixture& t) { outgoing(t, 55); },
         {QStringLiteral("evt 4|0102030405|4|"), QStringLiteral("evt 9|03|55|0102030405||")}},
        {"outgoing connected",
         [](DecoderFixture& t) {
             outgoing(t, 55);
             t.receive(QStringLiteral("101|06|55|||"));
         },
         {QStringLiteral("evt 4|0102030405|5|"), QStringLiteral("evt 8|0102030405||"),
          QStringLiteral("evt 9|03|55|0102030405||")}},
        {"incoming connected", [](DecoderFixture& t) { inCommunication(t, 55); },
         {QStringLiteral("evt 8|0102030405||"), QStringLiteral("evt 9|03|55|0102030405||")}},
        {"held",
         [](DecoderFixture& t) {
             inCommunication(t, 55);
             t.receive(QStringLiteral("101|12|55|"));
         },
         {QStringLiteral("evt 9|03|55|0102030405||")}},
    };
    for (const Case& c : cases) {
        DecoderFixture t;
        c.prepare(t);
        t.log.clear();
        t.receive(QStringLiteral("101|03|55|"));
        QStringList lines;
        // Gathers both kinds in one pass to keep their order relative to each other. Filtering by
        // one prefix at a time would not show that the lost call lies between evt 5 and evt 9.
        for (const QString& l : t.log)
            if (l.startsWith(QLatin1String("evt")) || l.startsWith(QLatin1String("perdu")))
                lines << l;
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_FALSE(t.calls.ExisteCom()) << c.name;
        EXPECT_EQ(t.window.ListView1().count(), 0) << c.name;
    }
}

// On model 106 a clear for the unknown 99 is taken as the end of the call in communication. The
// application first sees 03 for the reference received and then 03 for 55, both with an empty
// number.
TEST(ClearedEvent, UnknownReferenceOnNortelEndsTheCallInCommunication)
{
    DecoderFixture t;
    t.pabx.setTypePABX(106);
    inCommunication(t, 55);
    t.log.clear();
    t.receive(QStringLiteral("101|03|99|"));
    EXPECT_EQ(t.only(QStringLiteral("evt")),
              (QStringList{QStringLiteral("evt 9|03|99|||"), QStringLiteral("evt 9|03|55|||")}));
    EXPECT_FALSE(t.calls.ExisteCom());
}

// No name was inserted for 0102030405, so the number is unknown when the call ends. With
// CreateFicheAuto at Oui, the directory is then offered that number once.
TEST(ClearedEvent, EndOfCommunicationOffersADirectoryEntryForAnUnknownNumber)
{
    DecoderFixture t;
    t.f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire"), QStringLiteral("CreateFicheAuto"),
                             QStringLiteral("Oui"));
    inCommunication(t, 55);
    t.receive(QStringLiteral("101|03|55|"));
    EXPECT_EQ(t.only(QStringLiteral("annuaire")), QStringList{QStringLiteral("annuaire 0102030405")});
}

// Three separate fixtures for event 15. A ringing call ends as a lost call and a connected one
// ends with evt 9|15 but without the evt 8 that event 03 gives; a conference loses a party and
// goes on.
TEST(ClearCallEvent, Table)
{
    {
        DecoderFixture t;
        ring(t, 55);
        t.log.clear();
        t.receive(QStringLiteral("101|15|55|"));
        EXPECT_EQ(t.only(QStringLiteral("evt")),
                  (QStringList{QStringLiteral("evt 5|0102030405|"), QStringLiteral("evt 9|15|55|0102030405||")}));
        EXPECT_EQ(t.only(QStringLiteral("perdu")).size(), 1);
        EXPECT_FALSE(t.calls.ExisteCom());
    }
    {
        DecoderFixture t;
        inCommunication(t, 55);
        t.log.clear();
        t.receive(QStringLiteral("101|15|55|"));
        EXPECT_EQ(t.only(QStringLiteral("evt")), QStringList{QStringLiteral("evt 9|15|55|0102030405||")});
        EXPECT_FALSE(t.calls.ExisteCom());
    }
    {
        DecoderFixture t;
        t.crm.names.insert(QStringLiteral("0607080910"), QStringLiteral("Second"));
        inCommunication(t, 55);
        t.receive(QStringLiteral("101|11|55|0102030405|0607080910|"));
        EXPECT_EQ(t.com(55).Etat, cti::etat::kConference);
        EXPECT_EQ(t.itemText(55), QStringLiteral(" Conf <0102030405> - <0607080910>"));
        t.log.clear();
        // Names the first party as the one leaving. The other, 0607080910, moves from the
        // conference slots to Numero and its name is looked up, so the call shows Second again.
        t.receive(QStringLiteral("101|15|55|0102030405|"));
        EXPECT_EQ(t.com(55).Etat, cti::etat::kCommunication);
        EXPECT_TRUE(t.com(55).NumeroConf[0].isEmpty());
        EXPECT_EQ(t.com(55).Numero, QStringLiteral("0607080910"));
        EXPECT_EQ(t.com(55).Texte, QStringLiteral("Second"));
        EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo IN 55 0607080910 Second 3")});
        t.receive(QStringLiteral("101|11|55|1|2|"));
        // Without a number no party can be picked out. Both are dropped and Numero ends up empty,
        // yet the record stays in communication rather than being freed.
        t.receive(QStringLiteral("101|15|55|"));
        EXPECT_TRUE(t.com(55).Numero.isEmpty());
        EXPECT_TRUE(t.com(55).NumeroConf[1].isEmpty());
        EXPECT_EQ(t.com(55).Etat, cti::etat::kCommunication);
    }
}

// A transfer from 55 to 56 must carry over what the alerting frame supplied: client code C1,
// called number 2001 and group Ventes. The device is the exception and takes 2002 from the
// transfer frame.
TEST(TransferredEvent, ToANewReferenceKeepsTheCallData)
{
    DecoderFixture t;
    t.receive(QStringLiteral("101|09|55|0102030405|2001|2001|Ventes|C1||||||||"));
    t.receive(QStringLiteral("101|06|55|||"));
    t.log.clear();
    t.receive(QStringLiteral("101|17|55|56|0102030405|2002|"));
    // Index 0 stands for no such record, so the old reference must no longer lead anywhere.
    EXPECT_EQ(t.index(55), 0);
    // Stops the test here if 56 was not found, since the checks below read its record.
    ASSERT_NE(t.index(56), 0);
    EXPECT_EQ(t.com(56).Etat, cti::etat::kCommunication);
    EXPECT_EQ(t.com(56).CodeClient, QStringLiteral("C1"));
    EXPECT_EQ(t.com(56).NumeroAppele, QStringLiteral("2001"));
    EXPECT_EQ(t.com(56).NomACD, QStringLiteral("Ventes"));
    EXPECT_EQ(t.com(56).DeviceCom, QStringLiteral("2002"));
    EXPECT_EQ(t.com(56).TypeAppel, cti::typeappel::kTransferred);
    EXPECT_EQ(t.window.ListView1().count(), 1);
    EXPECT_EQ(t.itemText(56), QStringLiteral(" Com 0102030405-C1"));
    EXPECT_EQ(t.only(QStringLiteral("evt")),
              (QStringList{QStringLiteral("evt 9|17|55|0102030405|56|"), QStringLiteral("evt 9|18|56|C1||")}));
    // The journal row is renamed from 55 to 56 before 55 is closed, and the TR row under 56 comes
    // last.
    EXPECT_EQ(t.only(QStringLiteral("histo")),
              (QStringList{QStringLiteral("histo change 55 56"), QStringLiteral("histo fin 55 3"),
                           QStringLiteral("histo TR 56 0102030405  3")}));
}

// 99 matches no call, so the call is found through the second reference, 55. It keeps ringing, is
// announced again with evt 1, and evt 9|17 carries 55 in both places instead of 99.
TEST(TransferredEvent, UnknownReferenceFindsTheCallByItsSecondReference)
{
    DecoderFixture t;
    ring(t, 55);
    t.log.clear();
    t.receive(QStringLiteral("101|17|99|55|0102030405|2001|"));
    EXPECT_EQ(t.calls.UsedComs().size(), 1u);
    EXPECT_EQ(t.com(55).Etat, cti::etat::kSonnerie);
    EXPECT_EQ(t.com(55).LibelleEtat, QStringLiteral(" AppelDe "));
    EXPECT_EQ(t.only(QStringLiteral("evt")),
              (QStringList{QStringLiteral("evt 1|0102030405|2001|"), QStringLiteral("evt 9|17|55|0102030405|55|")}));
}

// Both references already have a record: 55 is connected and 56 is ringing. The one left under 56
// must have the state of 55, and the list must lose the extra row as well.
TEST(TransferredEvent, ToAReferenceInUseLeavesOneRecord)
{
    DecoderFixture t;
    inCommunication(t, 55);
    ring(t, 56);
    t.receive(QStringLiteral("101|17|55|56|0102030405|2001|"));
    EXPECT_EQ(t.calls.UsedComs().size(), 1u);
    EXPECT_EQ(t.com(56).Etat, cti::etat::kCommunication);
    EXPECT_EQ(t.window.ListView1().count(), 1);
}

// An empty second reference must not be taken as a reference of its own, which would move the call
// away from 55.
TEST(TransferredEvent, WithoutSecondReferenceTheCallStaysUnderItsOwn)
{
    DecoderFixture t;
    inCommunication(t, 55);
    t.receive(QStringLiteral("101|17|55||0102030405|2001|"));
    EXPECT_EQ(t.calls.UsedComs().size(), 1u);
    EXPECT_EQ(t.com(55).Etat, cti::etat::kCommunication);
}

// An announcement 3000 ms old still gives its recording id 44 to the transferred call, while at
// 5000 ms the id stays 0. The exact limit of 4000 ms is not exercised.
TEST(TransferredEvent, TrfComSipIsUsedWithinFourSecondsOnly)
{
    for (const auto& [age, expected] : {std::pair{3000, 44}, std::pair{5000, 0}}) {
        DecoderFixture t;
        t.rights.content = true;
        inCommunication(t, 55);
        t.announcements.TrfComSipIdAppel = 33;
        t.announcements.TrfComSipIdEnregistrement = 44;
        t.announcements.TrfComSipTopMs = t.clock.nowMs();
        t.clock.advance(age);
        t.receive(QStringLiteral("101|17|55|56|0102030405|2001|"));
        EXPECT_EQ(t.com(56).IdEnregistrement, expected) << age;
        // The time mark is cleared in both cases, so an announcement that came too late cannot be
        // picked up by a later transfer.
        EXPECT_FALSE(t.announcements.TrfComSipTopMs) << age;
        EXPECT_TRUE(t.com(56).TopCom) << age;
    }
}

// The word Automate in the number field marks the dialler's call. The real number then comes from
// InfoAppelACD1, which is emptied once used so that it cannot reach a second call.
TEST(TransferredEvent, DiallerCallTakesTheAnnouncement)
{
    DecoderFixture t;
    ring(t, 55, QString());
    t.announcements.InfoAppelACD1 = QStringLiteral("0611111111");
    t.announcements.InfoAppelACD2 = QStringLiteral("Client Auto");
    t.log.clear();
    t.receive(QStringLiteral("101|17|55|56|Automate|2001|"));
    EXPECT_EQ(t.com(56).Numero, QStringLiteral("0611111111"));
    EXPECT_EQ(t.com(56).TypeAppel, cti::typeappel::kAutomate);
    EXPECT_TRUE(t.announcements.InfoAppelACD1.isEmpty());
    // The transfer is kept from the application, but unlike a dialler call that is merely ringing
    // it gets a journal row, of kind AUT.
    EXPECT_TRUE(t.only(QStringLiteral("evt 9|17")).isEmpty());
    EXPECT_EQ(t.only(QStringLiteral("histo AUT")).size(), 1);
}

// One call goes through events 16, 12, 11 and 08 without being created anew, so each step starts
// from the state left by the one before.
TEST(OtherEvents, DivertedHeldByOtherHeldAndConference)
{
    DecoderFixture t;
    inCommunication(t, 55);
    t.log.clear();
    t.receive(QStringLiteral("101|16|55|"));
    EXPECT_EQ(t.com(55).Etat, cti::etat::kMusic);
    EXPECT_EQ(t.itemText(55), QStringLiteral(" Musique 0102030405"));
    t.receive(QStringLiteral("101|12|55|"));
    EXPECT_EQ(t.com(55).Etat, cti::etat::kAttente);
    t.receive(QStringLiteral("101|11|55||"));
    EXPECT_EQ(t.itemText(55), QStringLiteral(" Conf <> - <>"));
    t.receive(QStringLiteral("101|08|55|"));
    EXPECT_FALSE(t.calls.ExisteCom());
    // The conference event has an empty number, as its frame did, yet event 08 has 0102030405
    // again: the empty conference fields did not overwrite the number on the record.
    EXPECT_EQ(t.only(QStringLiteral("evt")),
              (QStringList{QStringLiteral("evt 9|16|55|0102030405||"), QStringLiteral("evt 9|12|55|0102030405||"),
                           QStringLiteral("evt 9|11|55|||"), QStringLiteral("evt 9|08|55|0102030405||")}));
}

// A queued call gets a record, a list row and an evt 9|07, and passes the filter once, marked
// busy. No evt 1 is published for it.
TEST(QueuedEvent, IsShownFilteredBusyAndJournalledAsRinging)
{
    DecoderFixture t;
    t.receive(QStringLiteral("101|07|55|0102030405|2001|2002|"));
    EXPECT_EQ(t.com(55).Etat, cti::etat::kQueue);
    EXPECT_EQ(t.itemText(55), QStringLiteral(" File 0102030405"));
    EXPECT_EQ(t.only(QStringLiteral("evt")), QStringList{QStringLiteral("evt 9|07|55|0102030405||")});
    EXPECT_EQ(t.only(QStringLiteral("filtre")), QStringList{QStringLiteral("filtre 1 occupe")});
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo IN 55 0102030405  4")});
}

// In discreet mode the short caller 3002 leaves no trace in the calls, list or events. The outside
// number sent next to the same fixture is queued as usual, which shows that the caller decides.
TEST(QueuedEvent, DiscreetModeDropsInternalCallersOnly)
{
    DecoderFixture t;
    t.f.settings.EcrireGestion(QStringLiteral("CONNEXION"), QStringLiteral("DISCRET"), QStringLiteral("Oui"));
    t.f.settings.EcrireParam(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("2001"));
    // Read before the frame, since the check is that the dropped call adds no button update,
    // whatever the count was to begin with.
    const int buttonList = t.windows.buttons;
    t.receive(QStringLiteral("101|07|55|3002|2001|2001|"));
    EXPECT_FALSE(t.calls.ExisteCom());
    EXPECT_EQ(t.window.ListView1().count(), 0);
    EXPECT_TRUE(t.only(QStringLiteral("evt")).isEmpty());
    EXPECT_EQ(t.windows.buttons, buttonList);
    t.receive(QStringLiteral("101|07|56|0102030405|2001|2001|"));
    EXPECT_EQ(t.com(56).Etat, cti::etat::kQueue);
}

// A full group call with a recording announcement that is 2000 ms old. The customer sheet goes out
// before the call itself, then the call, the three data fields with Ventes, evt 9|09, the
// recording id and finally evt 29.
TEST(AlertingEvent, AcdCallPublishesItsEventsInOrder)
{
    DecoderFixture t;
    t.announcements.InfoEnregistrement1 = 71;
    t.announcements.InfoEnregistrement2Ms = t.clock.nowMs();
    t.clock.advance(2000);
    t.receive(QStringLiteral("101|09|55|0102030405|2001|2001|Ventes|C1|12|CallAcd|1|2|3| VIP |FICHE|"));
    EXPECT_EQ(t.only(QStringLiteral("evt")),
              (QStringList{QStringLiteral("evt 9|18|55|FICHE||"), QStringLiteral("evt 1|0102030405|2001|"),
                           QStringLiteral("evt 28|1|2|3|Ventes|"), QStringLiteral("evt 9|09|55|0102030405|2001|"),
                           QStringLiteral("evt 9|25|55|71||"), QStringLiteral("evt 29|55|Ventes|12|")}));
    EXPECT_EQ(t.com(55).TypeAppel, cti::typeappel::kAcd);
    EXPECT_EQ(t.com(55).IdEnregistrement, 71);
    EXPECT_EQ(t.com(55).InfoComplementaire, QStringLiteral(" VIP "));
    // Back to 0 once attached, so the next call does not inherit recording 71.
    EXPECT_EQ(t.announcements.InfoEnregistrement1, 0);
    EXPECT_EQ(t.itemText(55), QStringLiteral(" AppelDe 0102030405 - C1"));
}

// At 5000 ms the announcement is too old to attach, so the call keeps id 0. Unlike the transfer
// mark, which is cleared when late, 71 stays where it was.
TEST(AlertingEvent, OldRecordingAnnouncementStaysPending)
{
    DecoderFixture t;
    t.announcements.InfoEnregistrement1 = 71;
    t.announcements.InfoEnregistrement2Ms = t.clock.nowMs();
    t.clock.advance(5000);
    ring(t, 55);
    EXPECT_EQ(t.com(55).IdEnregistrement, 0);
    EXPECT_EQ(t.announcements.InfoEnregistrement1, 71);
}

// The dialler's call takes its number from the announcement and is still passed to the filter, but
// yields neither an event nor a journal row while ringing.
TEST(AlertingEvent, DiallerCallIsNeitherPublishedNorJournalled)
{
    DecoderFixture t;
    t.announcements.InfoAppelACD1 = QStringLiteral("0611111111");
    t.announcements.InfoAppelACD2 = QStringLiteral("Client Auto");
    t.receive(QStringLiteral("101|09|55|Automate|2001|2001||||||||||"));
    EXPECT_EQ(t.com(55).Numero, QStringLiteral("0611111111"));
    EXPECT_EQ(t.com(55).TypeAppel, cti::typeappel::kAutomate);
    EXPECT_TRUE(t.only(QStringLiteral("evt")).isEmpty());
    EXPECT_TRUE(t.only(QStringLiteral("histo")).isEmpty());
    EXPECT_EQ(t.only(QStringLiteral("filtre")).size(), 1);
}

// Without a number the caption is " Appel " instead of " AppelDe ", and the ringing window is
// still shown once.
TEST(AlertingEvent, EmptyNumberGetsTheCallCaption)
{
    DecoderFixture t;
    ring(t, 55, QString());
    EXPECT_EQ(t.com(55).LibelleEtat, QStringLiteral(" Appel "));
    EXPECT_EQ(t.only(QStringLiteral("win sonnerie")).size(), 1);
}

// The call back is recognised by appelPoste being set beforehand. Its reference 4711 is answered
// in the first frame sent, and the stored message is split at the bars into the four values
// played.
TEST(AlertingEvent, VoiceMailCallBackIsAnsweredAndPlaysTheMessage)
{
    DecoderFixture t;
    t.rights.content = true;
    t.voiceMail.appelPoste = true;
    t.voiceMail.mode = QStringLiteral("Message");
    t.voiceMail.message = QStringLiteral("arg|comment|titre|4|");
    t.receive(QStringLiteral("101|09|4711|0102030405|2001|2001||||||||||"));
    EXPECT_EQ(t.socket.frames.first(), QByteArray("999800000702|4711"));
    EXPECT_EQ(t.com(4711).Texte, QStringLiteral("Messagerie"));
    EXPECT_FALSE(t.voiceMail.appelPoste);
    EXPECT_EQ(t.voiceMail.sessionBV, 1);
    EXPECT_EQ(t.only(QStringLiteral("joue")), QStringList{QStringLiteral("joue arg comment titre 4")});
    // Both the flag and the message are used up, so the next incoming call is not answered and
    // played to in turn.
    EXPECT_TRUE(t.voiceMail.message.isEmpty());
}
