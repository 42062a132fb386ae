// The decoder's frame: reference resolution, records created only where a call can end,
// identification, marks and transferred data, and the window shown at the end.
#include "decoderfixture.h"

#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::test;

namespace {

// A call of reference ref in state etat, through the events that lead there.
void callInState(DecoderFixture& t, qint32 ref, qint32 etat)
{
    const QString r = QString::number(ref);
    // Reaches each state by real events rather than by writing the record, so the item, window and
    // tray agree with it. A communication needs two events, alerting and then answered.
    switch (etat) {
    case cti::etat::kAppelEnCours:
        t.receive(QStringLiteral("101|04|%1|0102030405||").arg(r));
        break;
    case cti::etat::kCommunication:
        t.receive(QStringLiteral("101|09|%1|0102030405|||||||||||").arg(r));
        t.receive(QStringLiteral("101|06|%1|0102030405||").arg(r));
        break;
    case cti::etat::kSonnerie:
        t.receive(QStringLiteral("101|09|%1|0102030405|||||||||||").arg(r));
        break;
    default:
        // FAIL leaves this helper only; the calling test goes on after it.
        FAIL() << etat;
    }
}

} // namespace

// Each body gets its own fixture, so a record left by one cannot hide behind the next.
TEST(Decoder, EventsThatNameNoCallLeaveNoRecordAndNoTraceOfTheirOwn)
{
    // Covers a reference that is not a number, a zero one, an empty line field, codes 03, 15, 17
    // and 19 for unknown calls, transferred data with no call to receive it, and a body with no
    // separator at all.
    const char* const bodies[] = {
        "101|01|abc|", "101|09|0|0102030405|", "|01|1234|", "101|03|99|", "101|15|99|",
        "101|17|99|98|0102030405|2001|", "101|19|55|Nom|", "101|18|0|C9|", "101",
    };
    // The only trace line of these events is the one of the communications window's load.
    const QString kLoading = QStringLiteral(" Charger la fenetre de communication ");
    for (const char* body : bodies) {
        DecoderFixture t;
        t.receive(QString::fromLatin1(body));
        EXPECT_FALSE(t.calls.ExisteCom()) << body;
        EXPECT_EQ(t.window.ListView1().count(), 0) << body;
        // Passes with no trace line as well: the window's load is allowed, not required.
        for (const QString& line : t.f.traceLines())
            EXPECT_EQ(line, kLoading) << body;
    }
}

// Unlike the events above, these codes do create a record for an unknown reference. It stays idle
// until a later event finds it by that reference.
TEST(Decoder, CodesWithoutAHandlingGiveTheCallAnIdleRecordThatLaterEventsUse)
{
    for (const char* code : {"10", "20", "25", "99"}) {
        DecoderFixture t;
        t.receive(QStringLiteral("101|%1|1234|").arg(QLatin1String(code)));
        ASSERT_EQ(t.index(1234), 1) << code;
        EXPECT_EQ(t.com(1234).Etat, cti::etat::kIdle) << code;
        EXPECT_EQ(t.itemText(1234), QStringLiteral(" Init Communication ")) << code;

        // An identification names that call and writes its history.
        t.log.clear();
        t.receive(QStringLiteral("101|19|1234|Garage Nord|C9|"));
        EXPECT_EQ(t.com(1234).Texte, QStringLiteral("Garage Nord")) << code;
        EXPECT_EQ(t.com(1234).CodeClient, QStringLiteral("C9")) << code;
        // The idle call has neither direction nor number, so both places are empty and leave
        // doubled spaces; the final 0 is its state.
        EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo  1234  Garage Nord 0")}) << code;
    }
}

TEST(Decoder, ComEnCoursNamesTheCallInCommunicationAndCode20ResetsTheTable)
{
    DecoderFixture t;
    // With no call in communication the word resolves to nothing, and no record may be created for
    // it.
    t.receive(QStringLiteral("101|12|ComEnCours|"));
    EXPECT_FALSE(t.calls.ExisteCom());

    callInState(t, 55, cti::etat::kCommunication);
    // Here the word resolves to 55, and code 12 puts that call on hold.
    t.receive(QStringLiteral("101|12|ComEnCours|"));
    EXPECT_EQ(t.com(55).Etat, cti::etat::kAttente);

    // Call 55 is on hold by now, so the word names no call in communication, yet the reset still
    // happens. With a numeric reference the same code only creates an idle record, as the test
    // above shows.
    t.receive(QStringLiteral("101|20|ComEnCours|"));
    EXPECT_FALSE(t.calls.ExisteCom());
    EXPECT_EQ(t.window.ListView1().count(), 0);
    EXPECT_FALSE(t.window.isVisible());
}

TEST(Decoder, ConmTrfTakesTheLastListItemAndActsOnNoCall)
{
    DecoderFixture t;
    callInState(t, 55, cti::etat::kSonnerie);
    t.log.clear();
    // Code 03 would clear call 55 if it were given by number. Given by this word, it must leave
    // the call ringing and tell the applications nothing.
    t.receive(QStringLiteral("101|03|ConmTrf|"));
    EXPECT_EQ(t.com(55).Etat, cti::etat::kSonnerie);
    EXPECT_TRUE(t.only(QStringLiteral("evt")).isEmpty());
}

TEST(Decoder, ConmTrfStandsForTheLastItemsReferenceInTheStepsThatFollow)
{
    DecoderFixture t;
    // 100000 is also the reference that names a waiting call-back card further down, so the word
    // has to resolve to it for the card to be named.
    callInState(t, 100000, cti::etat::kSonnerie);
    t.features.callBack = true;
    t.log.clear();
    // The reference read afterwards is the call-back card's, resolved from the word.
    t.receive(QStringLiteral("101|19|ConmTrf|Nom1|"));
    EXPECT_EQ(t.only(QStringLiteral("rappel")), QStringList{QStringLiteral("rappel Nom1")});
    // Naming the card with finish set lowers the flag, so the card no longer waits.
    EXPECT_FALSE(t.features.callBack);
}

// Items are found by the record index as text, and "1" is the beginning of "10"; the lookup must
// compare whole tags.
TEST(Decoder, EventsOfRecordOneLeaveTheItemOfRecordTenAlone)
{
    DecoderFixture t;
    // Numbers end in the reference padded to two digits: 0102030401 for the first call and
    // 0102030410 for the tenth.
    for (int ref = 1; ref <= 10; ++ref)
        t.receive(QStringLiteral("101|04|%1|01020304%2||").arg(ref).arg(ref, 2, 10, QLatin1Char('0')));
    // Records 1 to 9 go, 10 stays first in the list; then a new call reuses record 1.
    for (int ref = 1; ref <= 9; ++ref)
        t.receive(QStringLiteral("101|03|%1|").arg(ref));
    t.receive(QStringLiteral("101|04|500|0600000000||"));
    ASSERT_EQ(t.index(500), 9);
    ASSERT_EQ(t.index(10), 10);
    // Only the item of call 10 may change its caption; the new call's item keeps the text it had.
    t.receive(QStringLiteral("101|12|10|"));
    EXPECT_EQ(t.itemText(10), QStringLiteral(" Garde 0102030410"));
    EXPECT_EQ(t.itemText(500), QStringLiteral(" EnCours F0600000000"));
}

// The reference is split at its hyphens. "A-7-3-0" gives queue window 3 the text "7|Nom1|"; once
// the all-queues window is open, "A-8-4-0" goes there as "8|Nom2|" and the 4 is not passed on. The
// whole log is compared, so no history or application event may appear.
TEST(Decoder, QueueIdentificationGoesToTheQueueWindowsOnly)
{
    DecoderFixture t;
    t.receive(QStringLiteral("101|19|A-7-3-0|Nom1|"));
    t.features.attenteAcd = true;
    t.receive(QStringLiteral("101|19|A-8-4-0|Nom2|"));
    EXPECT_EQ(t.log, (QStringList{QStringLiteral("file 3 7|Nom1|"), QStringLiteral("files 8|Nom2|")}));
    EXPECT_FALSE(t.calls.ExisteCom());
}

// The first name ends the wait, so the second one for 100000 finds no card and is dropped.
// Reference 100001 goes to the web call card in the same way.
TEST(Decoder, CallBackCardsTakeTheirNameOnceWhileTheyWait)
{
    DecoderFixture t;
    t.features.callBack = true;
    t.receive(QStringLiteral("101|19|100000|Nom1|"));
    t.receive(QStringLiteral("101|19|100000|Nom2|"));
    t.features.webCall = true;
    t.receive(QStringLiteral("101|19|100001|Nom3|"));
    // The two selections are joined by kind, so this does not check their order in the log.
    EXPECT_EQ(t.only(QStringLiteral("rappel")) + t.only(QStringLiteral("webcall")),
              (QStringList{QStringLiteral("rappel Nom1"), QStringLiteral("webcall Nom3")}));
    EXPECT_FALSE(t.features.callBack);
}

TEST(Decoder, IdentificationNamesTheCallAndCopiesItsCustomerData)
{
    DecoderFixture t;
    // The spaces around the value must not matter: the customer code still reaches the clipboard.
    t.f.folder().write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\nCopyData= Auto \r\n");
    callInState(t, 55, cti::etat::kSonnerie);
    t.log.clear();
    t.receive(QStringLiteral("101|19|55|Nom1 Prenom1 - Societe1|C123|"));
    EXPECT_EQ(t.com(55).Texte, QStringLiteral("Nom1 Prenom1 - Societe1"));
    EXPECT_EQ(t.com(55).CodeClient, QStringLiteral("C123"));
    // FakeDisplay returns only the caption and the name; the customer code at the end is added by
    // the decoder.
    EXPECT_EQ(t.itemText(55), QStringLiteral(" AppelDe Nom1 Prenom1 - Societe1 - C123"));
    EXPECT_EQ(t.log, (QStringList{QStringLiteral("clipboard C123"),
                                  QStringLiteral("histo  55 0102030405 Nom1 Prenom1 - Societe1 4")}));

    const int before = t.windows.buttons;
    // An empty name erases the earlier one, and the event then stops early: the button counter
    // shows that the last steps were not reached.
    t.receive(QStringLiteral("101|19|55||x|"));
    EXPECT_TRUE(t.com(55).Texte.isEmpty());
    EXPECT_EQ(t.windows.buttons, before); // no common end
}

TEST(Decoder, MarksAndTransferredDataGoToTheirCalls)
{
    DecoderFixture t;
    callInState(t, 55, cti::etat::kCommunication);
    t.receive(QStringLiteral("101|22|55|"));
    EXPECT_EQ(t.com(55).MarqueCom, 1);
    t.receive(QStringLiteral("101|23|55|"));
    EXPECT_EQ(t.com(55).MarqueCom, 2);

    t.log.clear();
    // The body is built from Windows-1252 bytes because the marker holds a character outside
    // ASCII. It needs a named variable, since the decoder takes its text by non-const reference.
    // Reference 0 stands for the call in communication, here 55.
    QString body = platform::fromCp1252("101|18|0|VYL\xB0|0102030405|C9|");
    t.decoder.DecoderActionCTI(body);
    EXPECT_EQ(t.com(55).CodeClient, QStringLiteral("C9"));
    // After the marker come the number and the customer code. The card is opened with an empty
    // second text, record index 1 and a true flag, logged as 1.
    EXPECT_EQ(t.only(QStringLiteral("crm")), QStringList{QStringLiteral("crm fiche 0102030405  1 1")});

    t.log.clear();
    // Without the marker, the first data field is itself the customer code: the call takes it, the
    // applications are told and no card is opened.
    t.receive(QStringLiteral("101|18|0|DONNEES|"));
    EXPECT_EQ(t.com(55).CodeClient, QStringLiteral("DONNEES"));
    EXPECT_EQ(t.log, QStringList{QStringLiteral("evt 9|18|55|DONNEES||")});
}

TEST(Decoder, TrayModeShowsTheCallInTheTrayAndWindowModeTheWindow)
{
    DecoderFixture t;
    callInState(t, 55, cti::etat::kSonnerie); // FenetreAppelEntrant is not "Oui": tray
    EXPECT_TRUE(t.tray.isSet());
    // 64 is the padded length of the tip.
    EXPECT_EQ(t.tray.tip(), QStringLiteral(" AppelDe 0102030405").leftJustified(64));
    EXPECT_FALSE(t.window.isVisible());

    // The setting is changed between two events of the same call and must count from the next one
    // on.
    t.param(QStringLiteral("FenetreGestionCom"), QStringLiteral("Oui"));
    t.receive(QStringLiteral("101|06|55|0102030405||"));
    EXPECT_FALSE(t.tray.isSet()); // no call rings or waits any more
    EXPECT_TRUE(t.window.isVisible());

    t.receive(QStringLiteral("101|03|55|"));
    EXPECT_FALSE(t.window.isVisible());
    EXPECT_FALSE(t.tray.isSet());
}
