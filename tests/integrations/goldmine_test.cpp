// The conversations with GoldMine, request by request, against a GoldMine written in the test.
#include "integrations/goldmine.h"
#include "tests/integrations/crmfixture.h"

namespace dalvora::test {
namespace {

using integrations::GoldmineCall;

// Plays GoldMine's side of the DDE conversation with scripted answers, then compares the whole
// exchange with the expected one. A search tries phone1, phone2 and phone3 of Contact1 and then
// the additional contacts in Contsupp, so the expected logs are put together from shared
// fragments, one for each stage. Answers have to be registered before the search starts. The
// account comes back as the result, while company and contact are filled in through the fixture's
// members. The card tests reuse the same partner and add the history setting.
const QString kPhone = QStringLiteral("0102030405");

// The requests (R:) and executes (E:) of the conversation, in order.
QStringList seq(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// One opening of Contact1: the window object is chosen, the handle requested (the fixture answers
// H1) and the window moved to the top. Later stages repeat it after closing.
const QStringList kOpen1 = seq({"E:[RecordObj (SetObject,1 )]", "R:[Open(Contact1)]", "E:[RecordObj (Top)]"});
// The phone1 stage ends by reading the field back, since the value read decides whether the search
// goes on. It is built from kOpen1, which must stay above it because constants in one file are
// initialised in order.
const QStringList kStart = kOpen1 + seq({"R:[Move(H1,Top)]", "E:[RecordObj (SetOrder,CONTPHON )]",
                                         "E:[RecordObj (Seek,\"0102030405\")]", "R:Contact1->phone1"});
// The phone2 stage closes the handle and window of the stage before, then reopens. Its CloseWindow
// has no space before the bracket, unlike the one in kPhone3, and the log is compared character
// for character.
const QStringList kPhone2 = seq({"R:[Close(H1)]", "E:[RecordObj (CloseWindow)]"}) + kOpen1 +
                            seq({"R:[Search(H1,\"PHONE2='0102030405'\")]"});
// Unlike the phone2 stage, this one moves H1 to the top before it searches.
const QStringList kPhone3 = seq({"R:[Close(H1)]", "E:[RecordObj (CloseWindow )]"}) + kOpen1 +
                            seq({"R:[Move(H1,Top)]", "R:[Search(H1,\"PHONE3='0102030405'\")]"});
// The account's record sought in Contact1 by CONTACC, its contact and company read, then
// the closing.
QStringList contact1(const char* account, const char* h2 = "")
{
    const QString a = QString::fromLatin1(account);
    // The second handle stays empty when Contsupp was not opened, and the request then reads
    // [Close()].
    const QString close2 = QStringLiteral("R:[Close(%1)]").arg(QLatin1String(h2));
    // The two handle closings come twice in the log and the window closing once, after them.
    return QStringList{QStringLiteral("R:[Move(H1,Top)]"), QStringLiteral("E:[RecordObj (SetOrder,CONTACC )]"),
                       QStringLiteral("E:[RecordObj (Seek,\"%1\")]").arg(a), QStringLiteral("R:Contact1->contact"),
                       QStringLiteral("R:Contact1->company"), QStringLiteral("R:[Close(H1)]"), close2} +
           QStringList{QStringLiteral("R:[Close(H1)]"), close2, QStringLiteral("E:[RecordObj (CloseWindow )]")};
}

class GoldMineSearch : public CrmFixture {
public:
    // Registers what the searches share, so a test scripts just the phones and accounts it is
    // about. The members are already built when this body runs, so the partner exists before open
    // is called.
    GoldMineSearch()
    {
        partner.answer(QStringLiteral("[Open(Contact1)]"), QStringLiteral("H1"));
        partner.answer(QStringLiteral("Contact1->contact"), QStringLiteral("Martin"));
        partner.answer(QStringLiteral("Contact1->company"), QStringLiteral("Acme"));
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(open(QStringLiteral("GoldMine|Data")));
    }
    // Company and contact are passed as outputs and stay in the members, where a test reads them
    // after the call.
    QString search(const QString& phone = kPhone, const GoldmineCall& callInfo = {})
    {
        return goldmine.RechercheGoldmine(phone, company, contact, callInfo);
    }

    DdePartner partner{bus.address(), QStringLiteral("GoldMine"), QStringLiteral("Data")};
    integrations::ConversationGoldMine goldmine{{lab, settings, crm, trace}};
    QString company;
    QString contact;
};

TEST_F(GoldMineSearch, ANumberFoundInPhone1)
{
    // The first field read already holds the number, so neither the phone2 nor the phone3 stage
    // may appear in the log.
    partner.answer(QStringLiteral("Contact1->phone1"), kPhone);
    partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("ACC123"));
    EXPECT_EQ(search(), QStringLiteral("ACC123"));
    EXPECT_EQ(partner.log, kStart + seq({"R:Contact1->ACCOUNTNO"}) + contact1("ACC123"));
    EXPECT_EQ(contact, QStringLiteral("Martin"));
    EXPECT_EQ(company, QStringLiteral("Acme"));
    EXPECT_EQ(goldmine.TableGoldmine(), QStringLiteral("Contact1"));
}

TEST_F(GoldMineSearch, ANumberFoundInPhone2MarksTheContact)
{
    partner.answer(QStringLiteral("Contact1->phone1"), QStringLiteral("0600000000"));
    partner.answer(QStringLiteral("[Search(H1,\"PHONE2='0102030405'\")]"), QStringLiteral("12"));
    // The blanks around the number must not stop it from matching the one searched for.
    partner.answer(QStringLiteral("Contact1->phone2"), QStringLiteral(" 0102030405 "));
    partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("ACC222"));
    EXPECT_EQ(search(), QStringLiteral("ACC222"));
    // The record number 12 answered by Search comes back in the Goto. With a non-empty answer,
    // account and phone2 are read once before the Goto and once after it.
    EXPECT_EQ(partner.log, kStart + kPhone2 +
                               seq({"R:Contact1->ACCOUNTNO", "R:Contact1->phone2", "E:[RecordObj (Goto, 12)]",
                                    "R:Contact1->phone2", "R:Contact1->ACCOUNTNO"}) +
                               contact1("ACC222"));
    // The suffix tells which phone field matched; a match in phone1 leaves the name bare.
    EXPECT_EQ(contact, QStringLiteral("Martin (2)"));
    EXPECT_TRUE(trace.entry.isEmpty()) << "neither the kit nor TraceGoldmine asks for the lines";
}

TEST_F(GoldMineSearch, ANumberFoundInPhone3MarksTheContact)
{
    // Turns on the trace lines checked at the end; the phone2 test leaves it alone and expects
    // none.
    trace.goldmine = true;
    partner.answer(QStringLiteral("Contact1->phone1"), QStringLiteral("0600000000"));
    partner.answer(QStringLiteral("Contact1->phone2"), QStringLiteral("0700000000"));
    partner.answer(QStringLiteral("[Search(H1,\"PHONE3='0102030405'\")]"), QStringLiteral("7"));
    partner.answer(QStringLiteral("Contact1->phone3"), kPhone);
    partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("ACC333"));
    EXPECT_EQ(search(), QStringLiteral("ACC333"));
    // The phone2 Search has no scripted answer, so its Goto carries no record number. The phone2
    // then read is 0700000000, which does not match, and the search moves on to phone3, where the
    // answer 7 goes into the Goto.
    EXPECT_EQ(partner.log, kStart + kPhone2 + seq({"E:[RecordObj (Goto, )]", "R:Contact1->phone2"}) + kPhone3 +
                               seq({"E:[RecordObj (Goto, 7)]", "R:Contact1->phone3", "R:Contact1->ACCOUNTNO"}) +
                               contact1("ACC333"));
    EXPECT_EQ(contact, QStringLiteral("Martin (3)"));
    EXPECT_TRUE(trace.entry.contains(QStringLiteral(" GoldMine Phone3 : 0102030405")));
    EXPECT_EQ(trace.entry.first(), QStringLiteral(" RechercheGoldmine :0102030405=========================== "));
}

TEST_F(GoldMineSearch, ANumberFoundOnlyInTheAdditionalContacts)
{
    // Three values that differ from the number push the search through each Contact1 stage and
    // into Contsupp.
    partner.answer(QStringLiteral("Contact1->phone1"), QStringLiteral("1"));
    partner.answer(QStringLiteral("Contact1->phone2"), QStringLiteral("2"));
    partner.answer(QStringLiteral("Contact1->phone3"), QStringLiteral("3"));
    // A handle other than H1, so the log shows which of the two files each request is for.
    partner.answer(QStringLiteral("[Open(Contsupp)]"), QStringLiteral("H2"));
    partner.answer(QStringLiteral("[Read(H2, PHONE    )]"), kPhone);
    partner.answer(QStringLiteral("[Read(H2, ACCOUNTNO    )]"), QStringLiteral("ACC9"));
    partner.answer(QStringLiteral("[Read(H2, CONTACT     )]"), QStringLiteral(" Durand "));
    // The account is read back from Contact1 under this spelling after the Seek, whereas the phone
    // stages ask for ACCOUNTNO.
    partner.answer(QStringLiteral("Contact1->AccountNo"), QStringLiteral("ACC9"));
    EXPECT_EQ(search(), QStringLiteral("ACC9"));
    // Contsupp gives the account and the person. Both handles are then closed and Contact1 is
    // reopened and sought by that account, because the company and the main contact are read
    // there.
    const QStringList contsupp =
        seq({"R:[Open(Contsupp)]", "R:[Move(H2,Top)]", "R:[Search(H2,\"PHONE='0102030405'\")]",
             "R:[Read(H2, PHONE    )]", "R:[Read(H2, ACCOUNTNO    )]", "R:[Read(H2, ACCOUNTNO    )]",
             "R:[Read(H2, CONTACT     )]", "R:[Close(H1)]", "R:[Close(H2)]", "E:[RecordObj (CloseWindow )]"}) +
        kOpen1 +
        seq({"R:[Move(H1,Top)]", "E:[RecordObj (SetOrder,CONTACC )]", "E:[RecordObj (Seek,\"ACC9\")]",
             "R:Contact1->AccountNo", "R:Contact1->contact", "R:Contact1->company", "R:[Close(H1)]", "R:[Close(H2)]",
             "R:[Close(H1)]", "R:[Close(H2)]", "E:[RecordObj (CloseWindow )]"});
    EXPECT_EQ(partner.log, kStart + kPhone2 + seq({"E:[RecordObj (Goto, )]", "R:Contact1->phone2"}) + kPhone3 +
                               seq({"E:[RecordObj (Goto, )]", "R:Contact1->phone3"}) + contsupp);
    // The additional contact is trimmed and comes first, with the main contact of the account in
    // brackets.
    EXPECT_EQ(contact, QStringLiteral("Durand - ( Martin)"));
    EXPECT_EQ(company, QStringLiteral("Acme"));
    EXPECT_EQ(goldmine.TableGoldmine(), QStringLiteral("Contact1"));
}

TEST_F(GoldMineSearch, AnEmptyFirstHandleEndsTheSearchWithoutClosing)
{
    partner.answer(QStringLiteral("[Open(Contact1)]"), QString());
    // Preset so that the empty name expected at the end shows the search clearing it, not just
    // leaving it unset.
    goldmine.setTableGoldmine(QStringLiteral("Contsupp"));
    EXPECT_EQ(search(), QString());
    // The move to the top still goes out after the empty handle, but no Close follows, as there is
    // nothing to close.
    EXPECT_EQ(partner.log, kOpen1);
    EXPECT_EQ(goldmine.TableGoldmine(), QString());
}

TEST_F(GoldMineSearch, AnAccountOfTwoCharactersCountsAsNotFound)
{
    partner.answer(QStringLiteral("Contact1->phone1"), kPhone);
    // The phone matches, so the short account alone makes the search fail.
    partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("AB"));
    EXPECT_EQ(search(), QString());
    // The handles are closed once here, the second one empty, and Contact1 is not sought by
    // account.
    EXPECT_EQ(partner.log, kStart + seq({"R:Contact1->ACCOUNTNO", "R:[Close(H1)]", "R:[Close()]",
                                         "E:[RecordObj (CloseWindow )]"}));
    EXPECT_EQ(goldmine.TableGoldmine(), QString());
}

// A request GoldMine does not answer must not pass the previous answer off as an account.
TEST_F(GoldMineSearch, AnUnansweredAccountRequestIsNotThePhoneRead)
{
    // ACCOUNTNO gets no answer. The text read just before it, 0102030405, is long enough to pass
    // for an account, so a leftover answer would show up as the result.
    partner.answer(QStringLiteral("Contact1->phone1"), kPhone);
    EXPECT_EQ(search(), QString());
    EXPECT_EQ(goldmine.TableGoldmine(), QString());
}

TEST_F(GoldMineSearch, NoSearchForACallerSearchedBeforeOrWithoutNumber)
{
    // Both calls must stop before the first request: one has the account -1, the other a number
    // made of blanks.
    EXPECT_EQ(search(kPhone, {.CompteGoldmine = QStringLiteral("-1")}), QString());
    EXPECT_EQ(search(QStringLiteral("   ")), QString());
    EXPECT_TRUE(partner.log.isEmpty());
}

TEST_F(GoldMineSearch, QuotesAndBracketsInTheNumberNeverReachTheCommands)
{
    partner.answer(QStringLiteral("Contact1->phone1"), kPhone);
    partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("A\"C')1]"));
    // The number loses its quotes and brackets and is sought as 0102030405. The account is
    // returned as GoldMine gave it, but is sought as AC1.
    EXPECT_EQ(search(QStringLiteral("01\"02'03(04)[05]")), QStringLiteral("A\"C')1]"));
    EXPECT_TRUE(partner.log.contains(QStringLiteral("E:[RecordObj (Seek,\"0102030405\")]")));
    EXPECT_TRUE(partner.log.contains(QStringLiteral("E:[RecordObj (Seek,\"AC1\")]")));
}

TEST_F(GoldMineSearch, GoldMineClosingMidSearchEndsItEmpty)
{
    // GoldMine stops as soon as phone1 is asked for. The answers below would lead to ACC123 if the
    // search went on, so the empty result and the log ending at phone1 show that it gave up.
    partner.onRequest = [&](const QString& item) {
        if (item == QLatin1String("Contact1->phone1"))
            partner.stop();
    };
    partner.answer(QStringLiteral("Contact1->phone1"), kPhone);
    partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("ACC123"));
    EXPECT_EQ(search(), QString());
    EXPECT_EQ(partner.log, kStart);
}

class GoldMineCard : public GoldMineSearch {
public:
    // The base constructor has already opened the conversation. HISTO=Oui turns on the history
    // entry, and H7 differs from the handles of the search tests.
    GoldMineCard()
    {
        folder().write(QStringLiteral("file/Client.ini"), "[GOLDMINE]\r\nHISTO=Oui\r\n");
        partner.answer(QStringLiteral("[Open(Contsupp)]"), QStringLiteral("H7"));
    }
};

TEST_F(GoldMineCard, TheCardOpensInTheFileFoundThenTheHistoryIsWritten)
{
    goldmine.setTableGoldmine(QStringLiteral("Contsupp"));
    goldmine.openCard({.CompteGoldmine = QStringLiteral("ACC9"), .AppelEntrant = true});
    // Contsupp is window object 2, where Contact1 is 1. The card is left open, so no Close
    // follows, and the history of an incoming call carries CI.
    EXPECT_EQ(partner.log, seq({"R:[Open(Contsupp)]", "E:[RecordObj (SetObject,2 )]", "R:[Move(H7,Top)]",
                                "E:[RecordObj (SetOrder,CONTACC )]", "E:[RecordObj (Seek,\"ACC9\")]",
                                "R:[InsHistory(\"ACC9\",\"CI\",\"\")]"}));
}

TEST_F(GoldMineCard, AnOutgoingCallsHistoryCarriesCO)
{
    goldmine.openCard({.CompteGoldmine = QStringLiteral("ACC9"), .AppelEntrant = false});
    EXPECT_EQ(partner.log, seq({"R:[InsHistory(\"ACC9\",\"CO\",\"\")]"})) << "no file found: the history only";
}

TEST_F(GoldMineCard, NoCardAndNoHistoryWithoutHandleAccountOrSetting)
{
    goldmine.setTableGoldmine(QStringLiteral("Contsupp"));
    // With an account but an empty handle, the exchange ends at the Open: no card commands and no
    // history either.
    partner.answer(QStringLiteral("[Open(Contsupp)]"), QString());
    goldmine.openCard({.CompteGoldmine = QStringLiteral("ACC9")});
    EXPECT_EQ(partner.log, seq({"R:[Open(Contsupp)]"}));
    partner.log.clear();
    // The table is still set to Contsupp, so the account alone has to hold back even the Open.
    for (const QString& account : {QString(), QStringLiteral("-1")})
        goldmine.openCard({.CompteGoldmine = account});
    // The history is called directly from here on, with a usable account, so that the kind and the
    // HISTO setting are each tested alone.
    crm.kind = 3;
    goldmine.HistoriqueGoldmine({.CompteGoldmine = QStringLiteral("ACC9")});
    // Back to 2, so that the last call depends on HISTO alone.
    crm.kind = 2;
    // The file is rewritten after the objects were built, so the test needs the new value to count
    // at the next call.
    folder().write(QStringLiteral("file/Client.ini"), "[GOLDMINE]\r\nHISTO=Non\r\n");
    goldmine.HistoriqueGoldmine({.CompteGoldmine = QStringLiteral("ACC9")});
    EXPECT_TRUE(partner.log.isEmpty());
}

} // namespace
} // namespace dalvora::test
