/*
 * Checks how a call's number is turned into the text shown for its correspondent, and who is asked
 * on the way. The tests put a call in the table, run AfficherNumero on its index, then compare the
 * returned text, the fields written back to the call and what the fakes recorded. The second
 * argument chooses between full mode, which also asks the CRM, publishes identification events and
 * may send a server request, and display mode, which does less. A call whose Texte is already
 * filled is not looked up again. NormaliserNumero, NomAbonneAppele and LibelleNumero are also
 * tested on their own.
 */
#include "correspondentfakes.h"
#include "tests/support/foundationfixture.h"

#include "cti/correspondentnumbers.h"
#include "cti/numberroutines.h"
#include "cti/tabcom.h"
#include "foundation/serversend.h"
#include "tests/support/manualclock.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;
using cti::CorrespondentNumbers;

namespace {
using test::kTelephone;
using test::kVyl;

// An input and its expected result, shared by the table-driven tests.
struct Texte {
    const char* in;
    const char* out;
};

// Each group is followed by a blank, the last one included, and an odd digit at the end forms its
// own group: "123456789" gives "12 34 56 78 9 ". Seven characters come back unchanged.
TEST(NumberRoutines, EspacerNumeroPairsFromTheLeftFromEightCharacters)
{
    const Texte cases[] = {
        {"", ""},
        {"1234567", "1234567"},
        {"12345678", "12 34 56 78 "},
        {"123456789", "12 34 56 78 9 "},
        {"0123456789", "01 23 45 67 89 "},
    };
    for (const Texte& c : cases)
        EXPECT_EQ(cti::EspacerNumero(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// Spaces are cut at both ends, so a text made of them becomes empty; tabs count as content and
// stay.
TEST(NumberRoutines, TrimBlanksKeepsOtherWhiteSpace)
{
    EXPECT_EQ(cti::trimBlanks(QStringLiteral("  VIP ")), QStringLiteral("VIP"));
    EXPECT_EQ(cti::trimBlanks(QStringLiteral("   ")), QString());
    EXPECT_EQ(cti::trimBlanks(QStringLiteral("\tVIP\t")), QStringLiteral("\tVIP\t"));
}

// Builds the number display over a real call table and settings, with fakes for the directory, the
// identification events, the CRM and the socket. Every test starts with no known names and with
// the server request flag unset.
class CorrespondentTest : public ::testing::Test {
protected:
    CorrespondentTest()
    {
        // The station's own mailbox. A call to 4321 shows no called name, and the four characters
        // are the length by which LibelleNumero recognises a subscriber.
        fx.identity.setNameBv(QStringLiteral("4321"));
        // Called names are shown while this setting is exactly "Oui"; without it the called parts
        // expected below would be missing.
        fx.settings.EcrireParam(kVyl, QStringLiteral("AffAppel"), QStringLiteral("Oui"));
    }

    // A new call of reference ref with that number.
    qint32 callInfo(qint32 ref, const QString& numberValue, const QString& called = {})
    {
        const qint32 k = calls.AllouerCom();
        calls[k].RefCom = ref;
        calls[k].Numero = numberValue;
        calls[k].NumeroAppele = called;
        return k;
    }

    test::FoundationFixture fx{{}};
    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    // Shared with the number display, which fills it from the settings when it is empty. Its
    // length matters too: a caller's number as long as this extension is taken for a colleague's.
    QString tel = QStringLiteral("2001");
    test::FakeDirectory directory;
    test::FakeIdentification identification;
    test::FakeCrm crm;
    test::RecordingSocket socket;
    foundation::ServerSend serverSend{fx.settings, socket, nullptr};
    CorrespondentNumbers numbers{cti::DiallingPlan{},
                                 {calls, fx.settings, fx.identity, tel, directory, identification, &crm, socket,
                                  serverSend}};
};

// Nine digits gain the zone prefix: 123456789 becomes 0123456789. One leading 0 goes from
// 00123456789 and from 00044123456789, while 0033123456789 keeps both of its zeros. 03651234 and
// 3651234 both shrink to 234, and a short 12345 stays as it is.
TEST_F(CorrespondentTest, NormaliserNumeroWithTheDefaultPlan)
{
    const Texte cases[] = {
        {"", ""},
        {"123456789", "0123456789"},
        {"00123456789", "0123456789"},
        {"00044123456789", "0044123456789"},
        {"03651234", "234"},
        {"3651234", "234"},
        {"12345", "12345"},
        {"0033123456789", "0033123456789"},
        {"0123456789", "0123456789"},
    };
    for (const Texte& c : cases) {
        const qint32 k = callInfo(1, QString::fromLatin1(c.in));
        numbers.NormaliserNumero(k);
        EXPECT_EQ(calls[k].Numero, QString::fromLatin1(c.out)) << c.in;
        // Frees the row before the next case, since each one uses reference 1 again.
        calls.SupprimerCom(k);
    }
}

TEST_F(CorrespondentTest, NormaliserNumeroFollowsTheStationPlan)
{
    // With these values the leading 5 is removed first and then the 77: 577123 becomes 77123, then
    // 123. The zone prefix is now 9, so 123456789 becomes 9123456789.
    cti::DiallingPlan plan;
    plan.PrefixeZone = QStringLiteral("9");
    plan.PrefixePABX = QStringLiteral("5");
    plan.PrefixeMasque = QStringLiteral("77");
    plan.LenNumeroLocal = 0; // below 1: 10
    CorrespondentNumbers other(plan, {calls, fx.settings, fx.identity, tel, directory, identification, &crm, socket,
                                      serverSend});
    const Texte cases[] = {
        {"123456789", "9123456789"},
        {"50123456789", "0123456789"},
        {"500441234567", "00441234567"},
        {"577123", "123"},
        {"77123", "123"},
    };
    for (const Texte& c : cases) {
        const qint32 k = callInfo(1, QString::fromLatin1(c.in));
        other.NormaliserNumero(k);
        EXPECT_EQ(calls[k].Numero, QString::fromLatin1(c.out)) << c.in;
        calls.SupprimerCom(k);
    }
}

// The number is corrected in the call itself before anyone is asked, so the CRM and the directory
// both receive 0123456789 and a name stored under the full number can be found.
TEST_F(CorrespondentTest, NineDigitNumberGetsTheZonePrefixBeforeAnyLookup)
{
    const qint32 k = callInfo(7, QStringLiteral("123456789"));
    numbers.AfficherNumero(k, true);
    EXPECT_EQ(calls[k].Numero, QStringLiteral("0123456789"));
    ASSERT_EQ(crm.asked.size(), 1u);
    EXPECT_EQ(crm.asked[0].first, QStringLiteral("0123456789"));
    EXPECT_EQ(directory.directoryAsked, QStringList{QStringLiteral("0123456789")});
}

// The text is the state label, the called party followed by " . ", the caller's text or spaced
// number, then the additional details in brackets. A called 3000 has no subscriber and appears as
// a number; 4321 and "-12" show nothing. Without TempsAttente a blank separates InfoComplementaire
// from NomACD, even when the former is empty, hence the two blanks before Ventes. With it that
// blank is absent: "( VIPSupport - 12 ) ". A NomACD made of blanks counts as empty.
TEST_F(CorrespondentTest, DisplayTextTable)
{
    struct Case {
        const char* libelleEtat;
        const char* content;
        const char* called;
        const char* nomAcd;
        const char* info;
        const char* awaiting;
        const char* expected;
    };
    directory.subscriberList.insert(QStringLiteral("2002"), QStringLiteral("Marie Curie"));
    const Case cases[] = {
        {" Appel ", "Garage Nord", "", "", "", "", " Appel Garage Nord"},
        {" Appel ", "", "", "", "", "", " Appel 01 23 45 67 89"},
        {" Appel ", "Garage Nord", "2002", "", "", "", " Appel Marie Curie . Garage Nord"},
        {" Appel ", "", "2002", "", "", "", " Appel Marie Curie . 01 23 45 67 89"},
        {"", "Garage Nord", "3000", "", "", "", "3000 . Garage Nord"},
        {"", "Garage Nord", "4321", "", "", "", "Garage Nord"},
        {"", "Garage Nord", "-12", "Ventes", "", "", "Garage Nord (  Ventes ) "},
        {"", "X", "", "Support", " VIP ", "", "X ( VIP Support ) "},
        {"", "X", "", "Support", " VIP ", "12", "X ( VIPSupport - 12 ) "},
        {"", "X", "", "", "VIP", "", "X ( VIP ) "},
        {"", "X", "", "   ", "", "", "X"},
    };
    for (const Case& c : cases) {
        const qint32 k = callInfo(5, QStringLiteral("0123456789"), QString::fromUtf8(c.called));
        calls[k].LibelleEtat = QString::fromUtf8(c.libelleEtat);
        calls[k].Texte = QString::fromUtf8(c.content);
        calls[k].NomACD = QString::fromUtf8(c.nomAcd);
        calls[k].InfoComplementaire = QString::fromUtf8(c.info);
        calls[k].TempsAttente = QString::fromUtf8(c.awaiting);
        EXPECT_EQ(numbers.AfficherNumero(k, false), QString::fromUtf8(c.expected)) << c.content << "/" << c.called;
        // TexteInitial keeps the caller's text alone, without the label, called party or brackets
        // added to the returned string.
        EXPECT_EQ(calls[k].TexteInitial, calls[k].Texte);
        calls.SupprimerCom(k);
    }
}

TEST_F(CorrespondentTest, KnownTextMeansNoLookupAndNoRequest)
{
    // Full mode with the flag set would otherwise ask everyone, so the silence checked below comes
    // from the filled Texte.
    serverSend.setFlag_9993(true);
    const qint32 k = callInfo(9, QStringLiteral("0123456789"));
    calls[k].Texte = QStringLiteral("Garage Nord");
    EXPECT_EQ(numbers.AfficherNumero(k, true), QStringLiteral("Garage Nord"));
    EXPECT_TRUE(crm.asked.empty());
    EXPECT_TRUE(identification.events.isEmpty());
    EXPECT_TRUE(directory.directoryAsked.isEmpty());
    EXPECT_TRUE(socket.frames.isEmpty());
    EXPECT_EQ(calls[k].TexteInitial, QStringLiteral("Garage Nord"));
}

TEST_F(CorrespondentTest, FullModeAsksAgainWhileTheCallerIsUnnamed)
{
    serverSend.setFlag_9993(true);
    const qint32 k = callInfo(4711, QStringLiteral("0102030405"), QStringLiteral("2001"));
    calls[k].CodeClient = QStringLiteral("C9");
    EXPECT_EQ(numbers.AfficherNumero(k, true), QStringLiteral("2001 . 01 02 03 04 05"));
    // One full display publishes two events, event 3 first and then the CRM one, both with the
    // reference, the number and the called extension.
    EXPECT_EQ(identification.events, (QStringList{QStringLiteral("3|4711|0102030405|2001|"),
                                                  QStringLiteral("crm|4711|0102030405|2001|")}));
    // The fields after 9994 are the reference, the number, the client code and the called
    // extension.
    EXPECT_EQ(socket.frames, QStringList{QStringLiteral("9994|4711|0102030405|C9|2001|")});

    // Further events of the same call, its caller still unnamed: everyone is asked again.
    numbers.AfficherNumero(k, true);
    // Two events for each of the two displays. The count stays at 4 once Texte is filled.
    EXPECT_EQ(identification.events.size(), 4);
    EXPECT_EQ(socket.frames, QStringList(2, QStringLiteral("9994|4711|0102030405|C9|2001|")));

    // Once named, nobody is asked any more.
    calls[k].Texte = QStringLiteral("Garage Nord");
    numbers.AfficherNumero(k, true);
    EXPECT_EQ(identification.events.size(), 4);
    EXPECT_EQ(socket.frames.size(), 2);
}

// An unnamed caller is asked about at each event, so a contact saved meanwhile by any
// program names it; within one event, a number shown again is not asked about again.
TEST_F(CorrespondentTest, DirectoryAskedAtEachEventOnceForEachNumber)
{
    using Event = cti::CorrespondentDisplay::EventScope;
    const QString caller = QStringLiteral("0102030405");
    const qint32 k = callInfo(4711, caller);
    {
        // The event lasts as long as this object. Inside it a number already asked about is not
        // sent to the directory again, so the two displays make one question.
        const Event ringing(numbers);
        numbers.AfficherNumero(k, true);
        numbers.AfficherNumero(k, false);
        EXPECT_EQ(directory.directoryAsked, QStringList{caller});
        calls[k].Numero = QStringLiteral("0102030406");
        numbers.AfficherNumero(k, false);
        EXPECT_EQ(directory.directoryAsked.size(), 2) << "another number of the same event";
        // Puts the first number back, as the following events are about the same caller.
        calls[k].Numero = caller;
    }
    // Saved by another program between two events: the next one names the caller.
    directory.directoryNames.insert(caller, QStringLiteral("Velmor - Durand  "));
    {
        const Event answered(numbers);
        // The directory's name is returned as stored, its trailing blanks included.
        EXPECT_EQ(numbers.AfficherNumero(k, true), QStringLiteral("Velmor - Durand  "));
        EXPECT_EQ(directory.directoryAsked.size(), 3);
    }
    // A call with a text is not looked up, so the name is taken off both the call and the
    // directory to make the caller unnamed again.
    calls[k].Texte.clear();
    directory.directoryNames.clear();
    {
        const Event outer(numbers);
        numbers.AfficherNumero(k, false);
        EXPECT_EQ(directory.directoryAsked.size(), 4);
        // An event handled during the outer one's wait asks afresh, and so does the outer
        // one after the wait: the contact may have been saved during it.
        {
            // A nested event starts with nothing remembered: its first display is question 5 and
            // its second asks nothing.
            const Event duringTheWait(numbers);
            numbers.AfficherNumero(k, false);
            numbers.AfficherNumero(k, false);
            EXPECT_EQ(directory.directoryAsked.size(), 5);
        }
        numbers.AfficherNumero(k, false);
        numbers.AfficherNumero(k, false);
        // The end of the nested event also makes the outer one forget: the first display after it
        // is question 6, the next one is answered from memory.
        EXPECT_EQ(directory.directoryAsked.size(), 6);
    }
    // Outside an event (an application naming the call), every display asks.
    numbers.AfficherNumero(k, false);
    numbers.AfficherNumero(k, false);
    // No event is open here, so both displays ask: 6 + 2 = 8.
    EXPECT_EQ(directory.directoryAsked.size(), 8);
}

TEST_F(CorrespondentTest, NoServerRequestWithoutFlag9993OrInDisplayMode)
{
    const qint32 k = callInfo(1, QStringLiteral("0102030405"));
    numbers.AfficherNumero(k, true);
    EXPECT_TRUE(socket.frames.isEmpty());

    // Set after the first call was displayed, so that from here on display mode alone accounts for
    // the missing request.
    serverSend.setFlag_9993(true);
    const qint32 j = callInfo(2, QStringLiteral("0102030406"));
    numbers.AfficherNumero(j, false);
    EXPECT_TRUE(socket.frames.isEmpty());
    EXPECT_EQ(directory.directoryAsked.last(), QStringLiteral("0102030406"));
    // The single question and the two events counted here date from the first call, shown in full
    // mode.
    EXPECT_EQ(crm.asked.size(), 1u) << "display mode asks no CRM";
    EXPECT_EQ(identification.events.size(), 2) << "display mode publishes no event 3";
}

TEST_F(CorrespondentTest, FieldsOfTheServerRequestCannotShiftFields)
{
    serverSend.setFlag_9993(true);
    const qint32 k = callInfo(3, QStringLiteral("0102030405"));
    // A bar inside the code would add a field and move the called extension one place on, and a
    // line end could cut the message. Both are dropped, so "C|9" followed by a line end is sent as
    // "C9".
    calls[k].CodeClient = QStringLiteral("C|9\r\n");
    numbers.AfficherNumero(k, true);
    EXPECT_EQ(socket.frames, QStringList{QStringLiteral("9994|3|0102030405|C9||")});
}

TEST_F(CorrespondentTest, ColleagueExtensionAsksTheServerAndNamesTheSubscriber)
{
    directory.subscriberList.insert(QStringLiteral("2002"), QStringLiteral("Marie Curie"));
    // 2002 is as long as the station's extension 2001, which makes it a colleague's number.
    // Request 634 then goes out even in display mode and without the flag, and the subscriber's
    // name spares the directory question.
    const qint32 k = callInfo(12, QStringLiteral("2002"));
    EXPECT_EQ(numbers.AfficherNumero(k, false), QStringLiteral("Marie Curie"));
    EXPECT_EQ(socket.frames, QStringList{QStringLiteral("634|12|2002|")});
    EXPECT_TRUE(directory.directoryAsked.isEmpty());

    // Link down: no 634, the lookups still run.
    socket.connected = false;
    const qint32 j = callInfo(13, QStringLiteral("2003"));
    directory.directoryNames.insert(QStringLiteral("2003"), QStringLiteral("Accueil"));
    EXPECT_EQ(numbers.AfficherNumero(j, false), QStringLiteral("Accueil"));
    EXPECT_EQ(socket.frames.size(), 1);
}

TEST_F(CorrespondentTest, EmptyExtensionIsReadFromTheSettings)
{
    tel.clear();
    // Three digits on purpose: 456 is a colleague's number when measured against the stored 123,
    // so request 634 shows that the value read was put to use within the same display.
    fx.settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("123"));
    const qint32 k = callInfo(14, QStringLiteral("456"));
    numbers.AfficherNumero(k, false);
    EXPECT_EQ(tel, QStringLiteral("123"));
    EXPECT_EQ(socket.frames, QStringList{QStringLiteral("634|14|456|")});
}

TEST_F(CorrespondentTest, CrmNameIsKeptAndTheCrmMayReplaceTheNumber)
{
    crm.names.insert(QStringLiteral("0102030405"), QStringLiteral("Garage Nord"));
    // The CRM is asked before event 3 is published, so the event and the call both carry the
    // replaced number. Having a name from the CRM, the display leaves the directory alone.
    crm.replaceWith = QStringLiteral("0102030499");
    const qint32 k = callInfo(15, QStringLiteral("0102030405"));
    EXPECT_EQ(numbers.AfficherNumero(k, true), QStringLiteral("Garage Nord"));
    EXPECT_EQ(calls[k].Numero, QStringLiteral("0102030499"));
    EXPECT_EQ(identification.events.first(), QStringLiteral("3|15|0102030499||"));
    EXPECT_TRUE(directory.directoryAsked.isEmpty());
}

TEST_F(CorrespondentTest, EmptyNumberSkipsTheLookups)
{
    serverSend.setFlag_9993(true);
    const qint32 k = callInfo(16, QString());
    calls[k].LibelleEtat = QStringLiteral(" Appel ");
    EXPECT_EQ(numbers.AfficherNumero(k, true), QStringLiteral(" Appel "));
    EXPECT_TRUE(crm.asked.empty());
    EXPECT_TRUE(directory.directoryAsked.isEmpty());
    // An empty number stops the lookups but not the server request, which goes out with its last
    // three fields empty.
    EXPECT_EQ(socket.frames, QStringList{QStringLiteral("9994|16||||")});
}

TEST_F(CorrespondentTest, IndexOutsideTheTableGivesNothing)
{
    serverSend.setFlag_9993(true);
    // An index past the table or below zero gives an empty text and leaves no trace outside, even
    // with the flag set and in full mode.
    EXPECT_EQ(numbers.AfficherNumero(calls.NbComMax() + 1, true), QString());
    EXPECT_EQ(numbers.AfficherNumero(-1, true), QString());
    EXPECT_TRUE(socket.frames.isEmpty());
    EXPECT_TRUE(identification.events.isEmpty());
}

// An empty number, the station's own mailbox and "-12" give no name. A listed subscriber gives its
// name, and 2999, which is not listed, falls back to the number itself.
TEST_F(CorrespondentTest, NomAbonneAppeleCases)
{
    directory.subscriberList.insert(QStringLiteral("2002"), QStringLiteral("Marie Curie"));
    const Texte cases[] = {
        {"", ""}, {"4321", ""}, {"-12", ""}, {"2002", "Marie Curie"}, {"2999", "2999"},
    };
    for (const Texte& c : cases)
        EXPECT_EQ(numbers.NomAbonneAppele(QString::fromLatin1(c.in)), QString::fromUtf8(c.out)) << c.in;

    // The value is compared with its case, so "oui" switches the names off just as "Non" and an
    // empty value do. A change takes effect at the next call, without building the object anew.
    for (const char* off : {"Non", "oui", ""}) {
        fx.settings.EcrireParam(kVyl, QStringLiteral("AffAppel"), QString::fromLatin1(off));
        EXPECT_EQ(numbers.NomAbonneAppele(QStringLiteral("2002")), QString()) << off;
    }
}

TEST_F(CorrespondentTest, LibelleNumeroLooksUpTheDigits)
{
    // Signs and blanks are removed first, then the number is normalised: nine digits left from "1
    // 23 45 67 89" gain the leading 0. Without a name the digits come back unspaced, unlike the
    // paired form of AfficherNumero.
    EXPECT_EQ(numbers.LibelleNumero(QStringLiteral("+33 1 23 45 67 89")), QStringLiteral("33123456789"));
    EXPECT_EQ(crm.asked.back(), std::make_pair(QStringLiteral("33123456789"), 0));
    EXPECT_EQ(numbers.LibelleNumero(QStringLiteral("1 23 45 67 89")), QStringLiteral("0123456789"));
    EXPECT_EQ(directory.directoryAsked.back(), QStringLiteral("0123456789"));

    directory.subscriberList.insert(QStringLiteral("2002"), QStringLiteral("Marie Curie"));
    EXPECT_EQ(numbers.LibelleNumero(QStringLiteral("20-02")), QStringLiteral("Marie Curie"))
        << "a number of the mailbox's length is a subscriber's";
    crm.names.insert(QStringLiteral("0102030405"), QStringLiteral("Garage Nord"));
    // The GoldMine account of the number looked up before does not stay on the scratch record.
    calls[0].CompteGoldmine = QStringLiteral("A77");
    EXPECT_EQ(numbers.LibelleNumero(QStringLiteral("01.02.03.04.05")), QStringLiteral("Garage Nord"));
    EXPECT_EQ(calls[0].CompteGoldmine, QString());
    // LibelleNumero asks for names but sends and publishes nothing, not even request 634 for 2002,
    // which AfficherNumero would send for a number of that length.
    EXPECT_TRUE(socket.frames.isEmpty());
    EXPECT_TRUE(identification.events.isEmpty());
}

TEST_F(CorrespondentTest, WithoutCrmLinkTheDirectoryStillNames)
{
    // The CRM link is a pointer and may be null: that question is skipped, the directory names the
    // caller, and the two events of full mode are still published.
    CorrespondentNumbers noCrm(cti::DiallingPlan{}, {calls, fx.settings, fx.identity, tel, directory,
                                                         identification, nullptr, socket, serverSend});
    directory.directoryNames.insert(QStringLiteral("0102030405"), QStringLiteral("Boulangerie"));
    const qint32 k = callInfo(17, QStringLiteral("0102030405"));
    EXPECT_EQ(noCrm.AfficherNumero(k, true), QStringLiteral("Boulangerie"));
    EXPECT_EQ(identification.events.size(), 2);
}

} // namespace
