// The CRM link: its set-up, the caller's name from the configured CRM and the screen-pop.
#include "cti/tabcom.h"
#include "foundation/customersheet.h"
#include "foundation/startup.h"
#include "integrations/crmlink.h"
#include "integrations/crmports.h"
#include "integrations/odbccontacts.h"
#include "tests/integrations/odbcstation.h"
#include "tests/support/fastdurations.h"
#include "tests/support/manualclock.h"
#include "tests/support/storedsections.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

using integrations::CrmApplicationLink;

// Exercises CrmApplicationLink from the call record to the outside effect: a web address opened, a
// program started, a contact displayed or a request to a CRM application. The fakes record these
// effects in lists, and tests compare the lists or their sizes. A test normally picks the CRM with
// kind(), which stores the setting and runs the set-up, then creates a call record and passes its
// index to the link. Lookups also write results back to the record, such as the contact or the
// GoldMine account, and later requests for the same call depend on them.
class StartingLauncher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started.push_back(QStringList{program} + arguments);
        return true;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    }
    std::vector<QStringList> started;
    QStringList opened;
};

// The counter is held by reference, so contacts made by one test add to the same total and the
// counter must outlive them.
class FakeContact final : public cti::CrmContact {
public:
    FakeContact(QString company, QString name, int& displays)
        : m_company(std::move(company)), m_name(std::move(name)), m_displays(displays)
    {
    }
    void Display() override { ++m_displays; }
    void Close(bool) override {}
    QString CompanyName() const override { return m_company; }
    QString FullName() const override { return m_name; }

private:
    QString m_company;
    QString m_name;
    int& m_displays;
};

// The outside applications, recording what they are asked.
class FakeApplications final : public integrations::ContactFolders,
                               public integrations::GoldMineLink,
                               public integrations::MaximizerCrm,
                               public integrations::AssetManagerLink {
public:
    bool OpenContactOutlook() override { return outlook; }
    std::shared_ptr<cti::CrmContact> FindOutlookTel(const QString& numberValue) override
    {
        searched << numberValue;
        const auto it = contacts.find(numberValue);
        // An unknown number gives a null contact. The search is recorded before the lookup, so
        // misses count too.
        return it == contacts.end() ? nullptr : it->second;
    }
    // Completes a nine-digit number, as the books do, so that tests see whose copy changed.
    void ChoisirDossierOutlook(QString& numberValue) override
    {
        // The number is logged as it arrived, before the completion below changes it.
        asked << QStringLiteral("dossier ") + numberValue;
        if (numberValue.size() == 9)
            numberValue.prepend(u'0');
    }
    void CloseContactsOutLook() override { asked << QStringLiteral("fermeture"); }
    void initLink(qint16 kind) override { asked << QStringLiteral("lien %1").arg(kind); }
    // An empty string means the link opened; other text is the error the caller reports.
    QString openDataLink() override { return linkError; }
    QString RechercheGoldmine(const QString& numberValue, QString& company, QString& contact, qint32) override
    {
        // The number is recorded as the link formatted it for GoldMine. Company and contact go
        // back through the references and the account is the return value, all three taken from
        // fields the test sets.
        searched << numberValue;
        company = gmCompany;
        contact = gmContact;
        return gmAccount;
    }
    void setTableGoldmine(const QString& table) override { asked << QStringLiteral("table ") + table; }
    void openGoldmineCard(qint32 index) override { asked << QStringLiteral("goldmine %1").arg(index); }
    void serviceCenterEvent(const QString& numberValue, qint32 index) override
    {
        asked << QStringLiteral("servicecenter %1 ").arg(index) + numberValue;
    }
    void ViewFicheContact(const QString& id1, const QString& id2) override { asked << "maximizer " + id1 + u' ' + id2; }
    void Identification(qint32 refCom, const QString& numberValue) override
    {
        asked << QStringLiteral("identification %1 ").arg(refCom) + numberValue;
    }
    void Fiche_AssetManager(const QString& code) override { asked << "asset " + code; }

    bool outlook = true;
    std::map<QString, std::shared_ptr<cti::CrmContact>> contacts;
    QString linkError;
    QString gmAccount;
    QString gmCompany;
    QString gmContact;
    // Outlook and GoldMine lookups share this list, while requests with other effects go to asked
    // in the order they were made.
    QStringList searched;
    QStringList asked;
};

class CrmLinkTest : public ::testing::Test {
protected:
    // Declaration order matters here: settings is a reference into station, and crm is built last
    // from the objects above it. Destruction runs in reverse, so crm goes before what it was
    // given.
    OdbcStation station;
    foundation::Settings& settings = station.foundation.settings;
    ManualClock clock;
    foundation::Durations durations = fastDurations();
    cti::TabCom calls{clock, durations};
    foundation::StartupState start;
    StartingLauncher launcher;
    FakeApplications apps;
    integrations::OdbcContacts odbc{settings, station.foundation.logs, station.kit};
    // One FakeApplications object fills four of the ports, so requests to different CRMs land in a
    // single ordered log.
    CrmApplicationLink crm{{.settings = settings, .logs = station.foundation.logs, .start = start, .calls = calls,
                    .launcher = launcher},
                   {.contacts = apps, .goldmine = apps, .maximizer = apps, .asset = apps, .odbc = odbc}};
    int displays = 0;

    void SetUp() override
    {
        // With a national length of 10 and country prefix 33, the twelve digits 330102030405 are
        // recognised as prefix plus national number and shortened to 0102030405.
        start.LenNumeroLocal = 10;
        start.PrefixeCountry = QStringLiteral("33");
        // The station's own extension is the value that %4 takes in the URL and command templates.
        settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("2001"));
        settings.EcrireParam(kConnexion, QStringLiteral("NAMEBV"), QStringLiteral("2001"));
    }
    void kind(int k)
    {
        // The setting must be stored before the set-up runs, because the set-up picks the CRM from
        // it. The set-up may itself call the applications: kind 2 logs "lien 2", so tests that
        // count requests clear the list or expect that entry.
        settings.EcrireParam(kVyl, QStringLiteral("AppliInformatique"), QString::number(k));
        crm.InitAppliInformatique();
    }
    qint32 callInfo(const QString& numberValue, const QString& code = {}, const QString& called = QStringLiteral("0800"))
    {
        const qint32 i = calls.AllouerCom();
        // The reference is offset by 500 so that it can't be mistaken for the table index; a test
        // that expects one fails if the link passes the other.
        calls[i].RefCom = 500 + i;
        calls[i].Numero = numberValue;
        calls[i].CodeClient = code;
        calls[i].NumeroAppele = called;
        return i;
    }
    std::shared_ptr<cti::CrmContact> contact(const QString& company, const QString& name)
    {
        return std::make_shared<FakeContact>(company, name, displays);
    }
    QStringList traces() const { return station.foundation.traceLines(); }
};

TEST_F(CrmLinkTest, UrlValuesArePercentEncodedAndNeverExpandedAgain)
{
    kind(5);
    // The spaces around the template must not reach the opened address.
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_URL"), QStringLiteral(" https://crm.example/fiche?n=%1&c=%2&d=%3&p=%4 "));
    crm.OuvrirClientOutLookTel(QStringLiteral("A&B /x"), {}, callInfo(QStringLiteral("A&B /x"), QStringLiteral("%2%1")), false);
    ASSERT_EQ(launcher.opened.size(), 1);
    // The customer code is the text %2%1. Its percent signs are encoded to %25, giving %252%251,
    // so a value that looks like a placeholder is not filled in a second time.
    EXPECT_EQ(launcher.opened[0], "https://crm.example/fiche?n=A%26B%20%2Fx&c=%252%251&d=0800&p=2001");
    // The trace line stops before the query, so it carries none of the call's values.
    EXPECT_TRUE(traces().contains(QStringLiteral("APPLI_WEB:https://crm.example/fiche")));
}

TEST_F(CrmLinkTest, UrlKeyAndTemplateDecideWhetherAnythingOpens)
{
    struct Case {
        int kind;
        const char* pattern;
        bool byCode;
        const char* code;
        int opened;
    };
    const Case cases[] = {
        {5, "https://crm/%1/%1", false, "", 1},
        {7, "https://crm/%1", false, "", 1},
        {5, "https://crm/%2", false, "C9", 0},    // no %1: nothing opens
        {5, "https://crm/%1", true, "", 0},       // the customer code is the key, and it is empty
        {5, "https://crm/%1", true, "C9", 1},
        {5, "file:///etc/%1", false, "", 0},      // only web addresses open
        {8, "https://crm/%1", false, "", 0},
        {0, "https://crm/%1", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        launcher.opened.clear();
        kind(c.kind);
        // The template is stored after the set-up and still takes effect, so it is read when the
        // card is opened.
        settings.EcrireParam(kVyl, QStringLiteral("APPLI_URL"), QString::fromLatin1(c.pattern));
        settings.EcrireParam(kVyl, QStringLiteral("APPLI_CodeClient"), c.byCode ? QStringLiteral("Oui") : QString());
        crm.OuvrirClientOutLookTel(QStringLiteral("0102030405"), {}, callInfo(QStringLiteral("0102030405"), QString::fromLatin1(c.code)), false);
        EXPECT_EQ(launcher.opened.size(), c.opened);
    }
    // The loop above only counts openings. This repeats its first template to check that both
    // occurrences of %1 are filled.
    kind(5);
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_CodeClient"), QString());
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_URL"), QStringLiteral("https://crm/%1/%1"));
    launcher.opened.clear();
    crm.OuvrirClientOutLookTel(QStringLiteral("0102030405"), {}, callInfo(QStringLiteral("0102030405")), false);
    // value(0) yields an empty string if nothing opened, so the check fails instead of reading
    // past the end of the list.
    EXPECT_EQ(launcher.opened.value(0), "https://crm/0102030405/0102030405");
}

TEST_F(CrmLinkTest, ACommandValueStaysOneArgumentAndNoShellRuns)
{
    kind(6);
    // The quotes group %2 and %3 into one argument. The template is split before the values go in,
    // so the spaces and semicolon in the number can't create further arguments.
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_CMDE"), QStringLiteral("/usr/bin/crm-client --numero=%1 \"%2 %3\" %4"));
    const QString hostile = QStringLiteral("x; touch $TMPDIR/p");
    crm.OuvrirClientOutLookTel(hostile, {}, callInfo(hostile, QStringLiteral("%1")), false);
    ASSERT_EQ(launcher.started.size(), 1u);
    // The customer code is the literal text %1 and stays so: the grouped argument becomes "%1
    // 0800", not the caller's number followed by 0800.
    EXPECT_EQ(launcher.started[0], (QStringList{QStringLiteral("/usr/bin/crm-client"),
                                                QStringLiteral("--numero=x; touch $TMPDIR/p"),
                                                QStringLiteral("%1 0800"), QStringLiteral("2001")}));
    // The trace joins the arguments with plain spaces and drops the quotes, so argument boundaries
    // can't be read back from it.
    EXPECT_TRUE(traces().contains(QStringLiteral("APPLI_CMDE:/usr/bin/crm-client --numero=x; touch $TMPDIR/p %1 0800 2001")));
}

TEST_F(CrmLinkTest, AnEmptyCommandTemplateTracesAndStartsNothing)
{
    kind(6);
    // No command was stored in this test. The trace line is still written, with nothing after the
    // colon.
    crm.OuvrirClientOutLookTel(QStringLiteral("0102030405"), {}, callInfo(QStringLiteral("0102030405")), false);
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(traces().contains(QStringLiteral("APPLI_CMDE:")));
}

TEST_F(CrmLinkTest, CallsBetweenExtensionsPopOnlyWhenTheStationAsks)
{
    kind(6);
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_CMDE"), QStringLiteral("/bin/crm %1"));
    struct Case {
        const char* numberValue;
        const char* ficheOutlookInt;
        size_t started;
    };
    // The four-digit 2002 counts as an extension and needs the setting, while the five-digit 20020
    // pops without it. A blank number starts nothing even with the setting on.
    const Case cases[] = {{"2002", "", 0}, {"2002", "Oui", 1}, {"  ", "Oui", 0}, {"20020", "", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numberValue);
        launcher.started.clear();
        settings.EcrireParam(kVyl, QStringLiteral("FicheOutlookInt"), QString::fromLatin1(c.ficheOutlookInt));
        const QString n = QString::fromLatin1(c.numberValue);
        crm.OuvrirClientOutLookTel(n, {}, callInfo(n), false);
        EXPECT_EQ(launcher.started.size(), c.started);
    }
}

TEST_F(CrmLinkTest, TheMaximizerCardIsAskedForOncePerCall)
{
    kind(4);
    const qint32 i = callInfo(QStringLiteral("0102030405"));
    crm.OuvrirClientOutLookTel(calls[i].Numero, {}, i, false);
    EXPECT_TRUE(calls[i].FicheAffichee); // DIAL opens the card when the identifiers come
    EXPECT_TRUE(apps.asked.isEmpty());
    const qint32 j = callInfo(QStringLiteral("0102030406"));
    calls[j].IdCrm1 = QStringLiteral("ID1");
    calls[j].IdCrm2 = QStringLiteral("ID2");
    crm.OuvrirClientOutLookTel(calls[j].Numero, {}, j, false);
    // The first request marks the card as shown, so this repeat must add nothing to the log.
    crm.OuvrirClientOutLookTel(calls[j].Numero, {}, j, false);
    EXPECT_EQ(apps.asked, QStringList{QStringLiteral("maximizer ID1 ID2")});
    // Identification passes on the call's reference, not its index in the table.
    crm.CrmIdentification(calls[j].RefCom, calls[j].Numero);
    EXPECT_EQ(apps.asked.last(), QStringLiteral("identification %1 0102030406").arg(calls[j].RefCom));
}

TEST_F(CrmLinkTest, OnlyMaximizerIsAskedToIdentify)
{
    kind(5);
    crm.CrmIdentification(12, QStringLiteral("0102030405"));
    EXPECT_TRUE(apps.asked.isEmpty());
}

TEST_F(CrmLinkTest, GoldMineOpensARecordOnlyForAKnownAccount)
{
    kind(2);
    // Drops the "lien 2" entry that the set-up logged, so that the size below counts only card
    // requests.
    apps.asked.clear();
    // An empty account means no lookup has stored one, and -1 means a lookup found none. Only A77
    // names a record that can be opened.
    for (const char* accountId : {"", "-1", "A77"}) {
        const qint32 i = callInfo(QStringLiteral("0102030405"));
        calls[i].CompteGoldmine = QString::fromLatin1(accountId);
        crm.OuvrirClientOutLookTel(calls[i].Numero, {}, i, false);
    }
    ASSERT_EQ(apps.asked.size(), 1);
    EXPECT_TRUE(apps.asked[0].startsWith(QLatin1String("goldmine ")));
}

TEST_F(CrmLinkTest, OutlookAbsentAtSetUpStoresNoneForTheNextStart)
{
    // This has to precede kind(1), because the set-up is what asks whether Outlook can be opened.
    apps.outlook = false;
    kind(1);
    // The running session keeps kind 1; only the stored setting falls back to 0.
    EXPECT_EQ(crm.AppliInformatique(), 1);
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("AppliInformatique")), "0");
}

TEST_F(CrmLinkTest, OutlookShowsTheCallsContactOrOffersAFolder)
{
    kind(1);
    const qint32 withoutContact = callInfo(QStringLiteral("0102030405"));
    // The last argument decides what happens to a call without a contact: false does nothing, true
    // offers the folder choice.
    crm.OuvrirClientOutLookTel(calls[withoutContact].Numero, {}, withoutContact, false);
    EXPECT_TRUE(apps.asked.isEmpty());
    crm.OuvrirClientOutLookTel(calls[withoutContact].Numero, {}, withoutContact, true);
    EXPECT_EQ(apps.asked, QStringList{QStringLiteral("dossier 0102030405")});
    calls[withoutContact].ContactCRM = contact({}, QStringLiteral("Jean"));
    crm.OuvrirClientOutLookTel(calls[withoutContact].Numero, {}, withoutContact, true);
    EXPECT_EQ(displays, 1);
}

TEST_F(CrmLinkTest, OutlookNamesTheCallerAndKeepsTheContact)
{
    kind(1);
    apps.contacts[QStringLiteral("0102030405")] = contact(QStringLiteral("Velmor"), QStringLiteral("Jean Dupont"));
    apps.contacts[QStringLiteral("0102030406")] = contact(QStringLiteral("  "), QStringLiteral("Paul Martin"));
    // A national number with the country code in front loses it, in the caller's copy too.
    QString numberValue = QStringLiteral("330102030405");
    const qint32 i = callInfo(numberValue);
    // The Outlook form puts two spaces after the dash, unlike the GoldMine form, so the expected
    // texts are not interchangeable.
    EXPECT_EQ(crm.RechercheNomContact(numberValue, i), "Velmor -  Jean Dupont");
    EXPECT_EQ(numberValue, "0102030405");
    EXPECT_EQ(apps.searched, QStringList{QStringLiteral("0102030405")});
    EXPECT_EQ(crm.RechercheNomContact(numberValue, i), "Velmor -  Jean Dupont");
    EXPECT_EQ(apps.searched.size(), 1); // the call's contact is reused
    QString other = QStringLiteral("0102030406");
    // The company of this contact is only spaces, which counts as empty: the name stands alone,
    // without a dash.
    EXPECT_EQ(crm.RechercheNomContact(other, callInfo(other)), "Paul Martin");
    QString white = QStringLiteral("  ");
    EXPECT_EQ(crm.RechercheNomContact(white, callInfo(white)), "");
}

TEST_F(CrmLinkTest, OutlookLooksTheCalledNumberUpWhenTheStationSaysSo)
{
    kind(1);
    settings.EcrireGestion(kSectionOutlook, QStringLiteral("Appele"), QStringLiteral("Oui"));
    apps.contacts[QStringLiteral("0800")] = contact(QStringLiteral("Accueil"), QStringLiteral("Standard"));
    QString numberValue = QStringLiteral("0102030405");
    // The record's called number is the default 0800, so that contact is found and the caller's
    // variable is overwritten with 0800 as well.
    EXPECT_EQ(crm.RechercheNomContact(numberValue, callInfo(numberValue)), "Accueil -  Standard");
    EXPECT_EQ(numberValue, "0800");
}

TEST_F(CrmLinkTest, GoldMineNamesTheCallerFromItsDdeAnswer)
{
    kind(2);
    struct Case {
        const char* account;
        const char* company;
        const char* contact;
        const char* nameText;
        const char* accountId;
    };
    // The name and the account are independent: without an account the company still names the
    // caller, but the record gets -1. A contact without a company keeps the dash, as " -Jean".
    const Case cases[] = {
        {"A77", "Velmor", "Jean", "Velmor - Jean", "A77"},
        {"", "Velmor", "", "Velmor", "-1"},
        {"", "", "Jean", " -Jean", "-1"},
        {"", "", "", "", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameText);
        apps.gmAccount = QString::fromLatin1(c.account);
        apps.gmCompany = QString::fromLatin1(c.company);
        apps.gmContact = QString::fromLatin1(c.contact);
        QString numberValue = QStringLiteral("0102030405");
        const qint32 i = callInfo(numberValue);
        EXPECT_EQ(crm.RechercheNomContact(numberValue, i), QString::fromLatin1(c.nameText));
        EXPECT_EQ(calls[i].CompteGoldmine, QString::fromLatin1(c.accountId));
    }
    // GoldMine is searched with the number in pairs, while the plain ten digits remain in the call
    // record.
    EXPECT_EQ(apps.searched.value(0), "01 02 03 04 05");
}

TEST_F(CrmLinkTest, GoldMineLooksACallUpOnceAndReportsAFailedLink)
{
    kind(2);
    QString numberValue = QStringLiteral("0102030405");
    const qint32 i = callInfo(numberValue);
    // The value -1 marks the call as already looked up, so the text kept in the record is returned
    // and no search is made.
    calls[i].CompteGoldmine = QStringLiteral("-1");
    calls[i].Texte = QStringLiteral("deja vu");
    EXPECT_EQ(crm.RechercheNomContact(numberValue, i), "deja vu");
    EXPECT_TRUE(apps.searched.isEmpty());
    apps.linkError = QStringLiteral("No foreign application responded");
    // A new record is needed here, since the first one would return its stored text before the
    // link is tried. The failure gives an empty name and leaves its reason in the error log.
    EXPECT_EQ(crm.RechercheNomContact(numberValue, callInfo(numberValue)), "");
    EXPECT_TRUE(station.foundation.errorLog().contains(
        QStringLiteral("RechercheNameClient_Goldmine_fin - Err=  No foreign application responded")));
}

TEST_F(CrmLinkTest, GoldMineThroughOdbcNamesTheCallerFromTheDataSource)
{
    kind(2);
    EXPECT_EQ(apps.asked, QStringList{QStringLiteral("lien 2")});
    apps.asked.clear();
    // Switches the GoldMine lookup to the data source. It is set after the set-up has run and
    // still applies to the next lookup.
    station.client(QStringLiteral("ODBC"), QStringLiteral("Oui"));
    station.row("A77", "Velmor", "Jean Dupont", "0102030405");
    QString numberValue = QStringLiteral("0102030405");
    const qint32 i = callInfo(numberValue);
    EXPECT_EQ(crm.RechercheNomContact(numberValue, i), "Velmor - Jean Dupont");
    EXPECT_EQ(calls[i].CompteGoldmine, "A77");
    // A match also tells the GoldMine link which table the account came from, so that a later card
    // opens there.
    EXPECT_EQ(apps.asked, QStringList{QStringLiteral("table Contact1")});
    QString unknown = QStringLiteral("0999999999");
    const qint32 j = callInfo(unknown);
    EXPECT_EQ(crm.RechercheNomContact(unknown, j), "");
    EXPECT_EQ(calls[j].CompteGoldmine, "-1");
    // The unknown number leaves the list at one entry: the table is passed on only when a row was
    // found.
    EXPECT_EQ(apps.asked.size(), 1);
}

TEST_F(CrmLinkTest, OtherKindsNameNoOne)
{
    for (int k : {0, 3, 4, 5, 6, 7}) {
        kind(k);
        QString numberValue = QStringLiteral("0102030405");
        EXPECT_EQ(crm.RechercheNomContact(numberValue, callInfo(numberValue)), "") << k;
    }
}

TEST_F(CrmLinkTest, TheCopyButtonShowsTheCardOfTheCallsCrm)
{
    const qint32 withoutContact = callInfo(QStringLiteral("123456789"));
    // The CRM is given as an argument here, so this test never calls kind().
    crm.copyButtonCard(1, withoutContact);
    EXPECT_EQ(calls[withoutContact].Numero, "0123456789"); // the book choice completes the call's number
    const qint32 withContact = callInfo(QStringLiteral("0102030405"));
    calls[withContact].ContactCRM = contact({}, QStringLiteral("Jean"));
    crm.copyButtonCard(1, withContact);
    EXPECT_EQ(displays, 1);
    calls[withContact].CompteGoldmine = QStringLiteral("A77");
    calls[withContact].IdCrm1 = QStringLiteral("M1");
    calls[withContact].IdCrm2 = QStringLiteral("M2");
    crm.copyButtonCard(2, withContact);
    // A call without an account, and below one without Maximizer identifiers, must leave no entry,
    // which is why five requests after the folder choice and display give only three more lines.
    crm.copyButtonCard(2, withoutContact); // no account known
    crm.copyButtonCard(3, withContact);
    crm.copyButtonCard(4, withContact);
    crm.copyButtonCard(4, withoutContact); // not identified by Maximizer
    EXPECT_EQ(apps.asked, (QStringList{QStringLiteral("dossier 123456789"), QStringLiteral("goldmine %1").arg(withContact),
                                       QStringLiteral("servicecenter %1 0102030405").arg(withContact),
                                       QStringLiteral("maximizer M1 M2")}));
}

TEST(GoldMineNumber, IsWrittenInGroupsOfTwo)
{
    struct Case {
        const char* numberValue;
        const char* groupList;
    };
    // Ten digits are grouped from the right and the excess stays in front: 01020304056 becomes 0,
    // then 10 20 30 40 56. A number shorter than the national length, such as 2001, is returned
    // unchanged.
    const Case cases[] = {
        {"0102030405", "01 02 03 04 05"},
        {"01020304056", "0 10 20 30 40 56"},
        {"330102030405", "33 01 02 03 04 05"},
        {"2001", "2001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrmApplicationLink::formatGoldmine(QString::fromLatin1(c.numberValue), 10), QString::fromLatin1(c.groupList))
            << c.numberValue;
    // The national length picks the five fixed groups whatever it is.
    EXPECT_EQ(CrmApplicationLink::formatGoldmine(QStringLiteral("12345678"), 8), "12 34 56 78 ");
}

} // namespace
} // namespace dalvora::test
