// The vCard address books: reading cards, the walk over the books, the number forms searched
// and a new contact written into a chosen book.
#include "foundation/customersheet.h"
#include "foundation/startup.h"
#include "integrations/contactfolders.h"
#include "integrations/contactsvcard.h"
#include "integrations/crmkeys.h"
#include "integrations/windows/contactfolderwindow.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/screenshot.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

using integrations::DossiersContacts;

class RecordingLauncher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl& url) override
    {
        opened << url.toLocalFile();
        return true;
    }
    QStringList opened;
};

QByteArray carte(const char* fn, const char* org, const char* tel)
{
    return QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:") + fn + "\r\nORG:" + org + ";Service\r\n" + tel
           + "\r\nEND:VCARD\r\n";
}

TEST(VCardReader, ReadsNamesAndEveryNumberByItsType)
{
    const QByteArray v3 = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jean\r\n  Dupont\r\nORG:Velmor\\, SA;Ventes\r\n"
                          "item1.TEL;TYPE=WORK,VOICE:(01) 23 45 67 89\r\nTEL;TYPE=CELL:06 11\r\n"
                          "TEL;TYPE=MAIN:01 00\r\nTEL:0499000000\r\nTEL;TYPE=VOICE:2001\r\nTEL;TYPE=HOME:0388\r\n"
                          "TEL;TYPE=WORK:2002\r\nTEL;TYPE=CELL:\r\nEND:VCARD\r\n";
    const auto c = integrations::lireVCard(v3);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->fullName, "Jean Dupont");
    EXPECT_EQ(c->company, "Velmor, SA");
    EXPECT_EQ(c->business, (QStringList{"(01) 23 45 67 89", "2002"}));
    EXPECT_EQ(c->mobile, QStringList{"06 11"}) << "an empty number is none";
    EXPECT_EQ(c->companyMain, QStringList{"01 00"});
    EXPECT_EQ(c->other, (QStringList{"0499000000", "2001", "0388"}));
    const auto v4 = integrations::lireVCard("BEGIN:VCARD\nVERSION:4.0\nFN:Ana\nTEL;VALUE=uri;TYPE=\"work,voice\":tel:+33 1\nEND:VCARD\n");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->business, QStringList{"+33 1"});
}

TEST(VCardReader, RefusesBytesThatAreNoCard)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("FN:Jean\r\n"), QByteArray("BEGIN:VCARD\r\nFN:Jean\r\n"),
                                    QByteArray("\xff\xfe\x00garbage", 10)})
        EXPECT_FALSE(integrations::lireVCard(bytes)) << bytes.toHex().constData();
}

class ContactFoldersTest : public ::testing::Test {
protected:
    FoundationFixture foundation{{{305, QStringLiteral("Nouveau contact")}, {306, QStringLiteral("Telephone")},
                                  {307, QStringLiteral("Dossier")}, {308, QStringLiteral("OK")}}};
    foundation::StartupState start;
    RecordingLauncher launcher;
    DossiersContacts dossiers{{.settings = foundation.settings, .logs = foundation.logs, .start = start,
                               .launcher = launcher}};
    QString root = foundation.folder().filePath(QStringLiteral("contacts"));

    void SetUp() override
    {
        start.LenNumeroLocal = 10;
        start.PrefixeCountry = QStringLiteral("33");
        foundation.settings.EcrireParam(integrations::crmkeys::kSectionOutlook, integrations::crmkeys::kDossierContacts,
                                        root);
    }
    void fiche(const QString& livre, const QString& nom, const QByteArray& bytes)
    {
        QDir().mkpath(root + u'/' + livre);
        foundation.folder().write(QStringLiteral("contacts/") + livre + u'/' + nom, bytes);
    }
    QString nom(const QString& numero)
    {
        const auto c = dossiers.FindOutlookTel(numero);
        return c ? c->FullName() : QStringLiteral("<aucun>");
    }
};

TEST_F(ContactFoldersTest, BooksAreWalkedInPreOrderWithTheirParentsName)
{
    QDir().mkpath(root + QStringLiteral("/b-perso/amis"));
    QDir().mkpath(root + QStringLiteral("/a-travail/clients/grands"));
    QDir().mkpath(root + QStringLiteral("/a-travail/fournisseurs"));
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    QStringList lignes;
    for (const auto& d : dossiers.TabDossierOutlook())
        lignes << d.NomParent + QStringLiteral(" - ") + d.NomDossier;
    EXPECT_EQ(lignes, (QStringList{" - a-travail", "a-travail - clients", "clients - grands",
                                   "a-travail - fournisseurs", " - b-perso", "b-perso - amis"}));
}

TEST_F(ContactFoldersTest, ANationalNumberIsFoundUnderEachOfItsForms)
{
    fiche(QStringLiteral("travail"), QStringLiteral("a.vcf"), carte("Groupe", "Velmor", "TEL;TYPE=WORK:(01) 23 45 67 89"));
    fiche(QStringLiteral("travail"), QStringLiteral("b.vcf"), carte("International", "", "TEL;TYPE=MAIN:+33 (01) 23 45 67 80"));
    fiche(QStringLiteral("travail/equipe"), QStringLiteral("c.vcf"), carte("Brut", "", "TEL;TYPE=CELL:0123456781"));
    fiche(QStringLiteral("travail/equipe"), QStringLiteral("d.vcf"), carte("Interne", "", "TEL;TYPE=WORK:2001"));
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    EXPECT_EQ(nom(QStringLiteral("0123456789")), "Groupe");
    EXPECT_EQ(nom(QStringLiteral("0123456780")), "International");
    EXPECT_EQ(nom(QStringLiteral("0123456781")), "Brut");
    EXPECT_EQ(nom(QStringLiteral("2001")), "Interne");
    EXPECT_EQ(nom(QStringLiteral("0123456799")), "<aucun>");
    EXPECT_EQ(nom(QStringLiteral("  ")), "<aucun>");
}

TEST_F(ContactFoldersTest, AnInternationalNumberIsWrittenWithItsCountryCode)
{
    const QString countries = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Telephony\\Country List\\");
    foundation.registry.writeValue(platform::RegistryRoot::LocalMachine, countries + QStringLiteral("44"),
                                   QStringLiteral("Name"), QStringLiteral("United Kingdom"));
    fiche(QStringLiteral("a"), QStringLiteral("a.vcf"), carte("Autre", "", "TEL;TYPE=WORK:0000"));
    fiche(QStringLiteral("b"), QStringLiteral("b.vcf"), carte("Londres", "", "TEL;TYPE=WORK:+44 2071234567"));
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    QString numero = QStringLiteral("00442071234567");
    const auto t = dossiers.termes(numero);
    EXPECT_EQ(numero, "442071234567");
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].valeur, "+44 2071234567");
    EXPECT_EQ(t[1].valeur, "00442071234567");
    EXPECT_EQ(nom(QStringLiteral("00442071234567")), "Londres");
    QString inconnu = QStringLiteral("998877665544");
    const auto u = dossiers.termes(inconnu);
    EXPECT_EQ(u[0].valeur, u[1].valeur);
}

// Every number of a card names its contact: a typed number under the forms of the search,
// then one of no type of its own under the same forms; a typed number wins over it.
TEST_F(ContactFoldersTest, EveryNumberOfACardIsFoundTypedOnesFirst)
{
    fiche(QStringLiteral("travail"), QStringLiteral("a.vcf"), carte("Sans type", "", "TEL:(01) 23 45 67 89\r\nTEL;TYPE=VOICE:2001"));
    fiche(QStringLiteral("travail"), QStringLiteral("b.vcf"), carte("Domicile", "", "TEL;TYPE=HOME:0388776655\r\nTEL;TYPE=WORK:2002\r\nTEL;TYPE=WORK:2003"));
    fiche(QStringLiteral("travail"), QStringLiteral("c.vcf"), carte("Mobile", "", "TEL;TYPE=CELL:0123456789"));
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    const struct {
        const char* numero;
        const char* nom;
    } cases[] = {
        {"0123456789", "Mobile"}, // the mobile form wins over the untyped national form
        {"2001", "Sans type"},
        {"0388776655", "Domicile"},
        {"2002", "Domicile"},
        {"2003", "Domicile"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nom(QString::fromLatin1(c.numero)), c.nom) << c.numero;
}

// A card added, changed or removed while the program runs names its caller at the next
// lookup, without the connection being made again.
TEST_F(ContactFoldersTest, TheBooksAreReadAgainWhenTheyChange)
{
    QDir().mkpath(root + QStringLiteral("/travail"));
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    EXPECT_EQ(nom(QStringLiteral("0499000000")), "<aucun>");
    fiche(QStringLiteral("travail"), QStringLiteral("n.vcf"), carte("Nouveau", "", "TEL:0499000000"));
    EXPECT_EQ(nom(QStringLiteral("0499000000")), "Nouveau");
    fiche(QStringLiteral("travail"), QStringLiteral("n.vcf"), carte("Renomme", "", "TEL:0499000000"));
    EXPECT_EQ(nom(QStringLiteral("0499000000")), "Renomme");
    fiche(QStringLiteral("travail/equipe"), QStringLiteral("e.vcf"), carte("Equipe", "", "TEL;TYPE=WORK:2001"));
    EXPECT_EQ(nom(QStringLiteral("2001")), "Equipe");
    QFile::remove(root + QStringLiteral("/travail/n.vcf"));
    EXPECT_EQ(nom(QStringLiteral("0499000000")), "<aucun>");
    QDir().mkpath(root + QStringLiteral("/perso"));
    fiche(QStringLiteral("perso"), QStringLiteral("p.vcf"), carte("Perso", "", "TEL:0611"));
    EXPECT_EQ(nom(QStringLiteral("0611")), "Perso");
    const QStringList traces = foundation.traceLines();
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const QString& l) { return l.contains(QLatin1String("OutLookApp")); }),
              1)
        << "one connection";
}

TEST_F(ContactFoldersTest, ABrokenCardIsSkippedWithATraceLine)
{
    fiche(QStringLiteral("travail"), QStringLiteral("casse.vcf"), "BEGIN:VCARD\r\nFN:Casse\r\nTEL;TYPE=WORK:2001");
    fiche(QStringLiteral("travail"), QStringLiteral("bon.vcf"), carte("Bon", "", "TEL;TYPE=WORK:2001"));
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    EXPECT_EQ(nom(QStringLiteral("2001")), "Bon");
    const QStringList traces = foundation.traceLines();
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const QString& l) {
        return l.startsWith(QLatin1String("Carte de contact illisible")) && l.endsWith(QLatin1String("casse.vcf"));
    })) << traces.join(u'\n').toStdString();
}

TEST_F(ContactFoldersTest, AMissingRootMeansNoContactsAndAnErrorLine)
{
    EXPECT_FALSE(dossiers.OpenContactOutlook());
    EXPECT_TRUE(foundation.errorLog().contains(QStringLiteral("OpenContactOutlook%"))) << foundation.errorLog().toStdString();
    EXPECT_EQ(nom(QStringLiteral("2001")), "<aucun>");
}

TEST_F(ContactFoldersTest, ANewContactIsWrittenInTheChosenBookAndShown)
{
    QDir().mkpath(root + QStringLiteral("/a"));
    QDir().mkpath(root + QStringLiteral("/b"));
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    integrations::FormFolderOutlook window(dossiers, foundation.texts);
    QObject::connect(&dossiers, &DossiersContacts::dossierDemande, &window, &integrations::FormFolderOutlook::afficher);
    QString numero = QStringLiteral("123456789");
    dossiers.ChoisirDossierOutlook(numero);
    EXPECT_EQ(numero, "0123456789"); // the caller's number gets its leading zero
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.NumTel().text(), "    0123456789    ");
    ASSERT_EQ(window.ListFolder().count(), 2);
    window.ListFolder().setCurrentRow(1);
    window.CdeOk_Click();
    EXPECT_FALSE(window.isVisible());
    const QStringList fichiers = QDir(root + QStringLiteral("/b")).entryList({QStringLiteral("*.vcf")}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 1);
    EXPECT_TRUE(QDir(root + QStringLiteral("/b")).entryList(QDir::Files).size() == 1); // no temporary file left
    const auto lu = integrations::lireVCard(readAll(root + QStringLiteral("/b/") + fichiers[0]));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->business, QStringList{"0123456789"});
    EXPECT_EQ(launcher.opened, QStringList{root + QStringLiteral("/b/") + fichiers[0]});
    EXPECT_TRUE(dossiers.FindOutlookTel(QStringLiteral("0123456789")));
}

TEST_F(ContactFoldersTest, ABlankNumberOffersNoBook)
{
    int demandes = 0;
    QObject::connect(&dossiers, &DossiersContacts::dossierDemande, [&demandes] { ++demandes; });
    QString blanc = QStringLiteral("   ");
    dossiers.ChoisirDossierOutlook(blanc);
    EXPECT_EQ(demandes, 0);
}

} // namespace
} // namespace dalvora::test

namespace dalvora::test {
namespace {

TEST(ContactFolderScreen, ListsTheBooksForANewContact)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    FoundationFixture foundation{{}};
    textesLivres(foundation.folder(), foundation.texts);
    const QString root = foundation.folder().filePath(QStringLiteral("contacts"));
    for (const char* livre : {"Contacts", "Contacts/Clients", "Contacts/Fournisseurs", "Personnel"})
        QDir().mkpath(root + u'/' + QLatin1String(livre));
    foundation.settings.EcrireParam(integrations::crmkeys::kSectionOutlook, integrations::crmkeys::kDossierContacts,
                                    root);
    foundation::StartupState start;
    RecordingLauncher launcher;
    DossiersContacts dossiers{{.settings = foundation.settings, .logs = foundation.logs, .start = start,
                               .launcher = launcher}};
    ASSERT_TRUE(dossiers.OpenContactOutlook());
    integrations::FormFolderOutlook window(dossiers, foundation.texts);
    window.afficher(QStringLiteral("0102030405"));
    photographier(&window, QStringLiteral("contact-folder-choice"));
}

} // namespace
} // namespace dalvora::test
