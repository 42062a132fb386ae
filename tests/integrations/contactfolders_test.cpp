// The vCard address books: reading cards, the walk over the books, the number forms searched
// and a new contact written into a chosen book.
#include "foundation/customersheet.h"
#include "foundation/startup.h"
#include "integrations/contactfolders.h"
#include "integrations/contactsvcard.h"
#include "integrations/windows/contactfolderwindow.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/storedsections.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

using integrations::VCardContactFolders;

// Starts nothing. It records the local path of each address it is asked to open and reports
// success, so a test can check which card would have been shown.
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

// Builds a 3.0 card. tel is a whole property line, and several can be passed when joined with a
// line break. ORG gets a second component, so a reader must cut the company at the semicolon.
QByteArray card(const char* fn, const char* org, const char* tel)
{
    return QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:") + fn + "\r\nORG:" + org + ";Service\r\n" + tel
           + "\r\nEND:VCARD\r\n";
}

TEST(VCardReader, ReadsNamesAndEveryNumberByItsType)
{
    // FN is folded: the line break and one blank are removed, and the second blank stays between
    // the names. The backslash makes the comma part of the company. The item1. prefix must not
    // hide the TEL, and one matching type among several is enough, as in WORK,VOICE.
    const QByteArray v3 = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jean\r\n  Dupont\r\nORG:Velmor\\, SA;Ventes\r\n"
                          "item1.TEL;TYPE=WORK,VOICE:(01) 23 45 67 89\r\nTEL;TYPE=CELL:06 11\r\n"
                          "TEL;TYPE=MAIN:01 00\r\nTEL:0499000000\r\nTEL;TYPE=VOICE:2001\r\nTEL;TYPE=HOME:0388\r\n"
                          "TEL;TYPE=WORK:2002\r\nTEL;TYPE=CELL:\r\nEND:VCARD\r\n";
    const auto c = integrations::readVCard(v3);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->fullName, "Jean Dupont");
    EXPECT_EQ(c->company, "Velmor, SA");
    EXPECT_EQ(c->business, (QStringList{"(01) 23 45 67 89", "2002"}));
    EXPECT_EQ(c->mobile, QStringList{"06 11"}) << "an empty number is none";
    EXPECT_EQ(c->companyMain, QStringList{"01 00"});
    // Numbers with no type, or with a type that has no list of its own such as VOICE or HOME, are
    // kept here in card order and not lost.
    EXPECT_EQ(c->other, (QStringList{"0499000000", "2001", "0388"}));
    // The 4.0 form differs in three ways: bare line feeds, a quoted type list and a tel: address
    // whose scheme must be removed.
    const auto v4 = integrations::readVCard("BEGIN:VCARD\nVERSION:4.0\nFN:Ana\nTEL;VALUE=uri;TYPE=\"work,voice\":tel:+33 1\nEND:VCARD\n");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->business, QStringList{"+33 1"});
}

TEST(VCardReader, RefusesBytesThatAreNoCard)
{
    // In turn: nothing, a property outside a card, a card without its end, and binary data. The
    // explicit length 10 is needed because the last text contains a zero byte, where the
    // constructor would otherwise stop.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("FN:Jean\r\n"), QByteArray("BEGIN:VCARD\r\nFN:Jean\r\n"),
                                    QByteArray("\xff\xfe\x00garbage", 10)})
        EXPECT_FALSE(integrations::readVCard(bytes)) << bytes.toHex().constData();
}

class ContactFoldersTest : public ::testing::Test {
protected:
    // The captions the book picker shows, by text number; the picker tests below compare with the
    // same numbers.
    FoundationFixture foundation{{{305, QStringLiteral("Nouveau contact")}, {306, QStringLiteral("Telephone")},
                                  {307, QStringLiteral("Dossier")}, {308, QStringLiteral("OK")}}};
    foundation::StartupState start;
    RecordingLauncher launcher;
    VCardContactFolders folders{{.settings = foundation.settings, .logs = foundation.logs, .start = start,
                               .launcher = launcher}};
    // Only the path is set here. Each test creates the folders it needs, so a test that creates
    // none has a missing root.
    QString root = foundation.folder().filePath(QStringLiteral("contacts"));

    void SetUp() override
    {
        // With a local length of 10, a nine-digit number is one short and gets its leading zero.
        start.LenNumeroLocal = 10;
        // Lets a national number also match a card that has it with +33 in front.
        start.PrefixeCountry = QStringLiteral("33");
        foundation.settings.EcrireParam(kSectionOutlook, QStringLiteral("DossierContacts"),
                                        root);
    }
    void cardTemplate(const QString& book, const QString& nameText, const QByteArray& bytes)
    {
        // Writes into a book that may not exist yet: missing folders are created along the path,
        // so travail/equipe also makes travail.
        QDir().mkpath(root + u'/' + book);
        foundation.folder().write(QStringLiteral("contacts/") + book + u'/' + nameText, bytes);
    }
    QString nameText(const QString& numberValue)
    {
        // Turns a lookup into the name found, or a fixed text when there is none, so that one
        // comparison covers both results. It works on a copy of the number, and the caller's text
        // stays as it was.
        const auto c = folders.FindOutlookTel(numberValue);
        return c ? c->FullName() : QStringLiteral("<aucun>");
    }
};

TEST_F(ContactFoldersTest, BooksAreWalkedInPreOrderWithTheirParentsName)
{
    // Created in reverse on purpose: the expected list has a-travail first, so the walk sorts by
    // name and does not follow the order of creation.
    QDir().mkpath(root + QStringLiteral("/b-perso/amis"));
    QDir().mkpath(root + QStringLiteral("/a-travail/clients/grands"));
    QDir().mkpath(root + QStringLiteral("/a-travail/fournisseurs"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    QStringList rows;
    for (const auto& d : folders.TabDossierOutlook())
        rows << d.NomParent + QStringLiteral(" - ") + d.NomDossier;
    // Each book is followed by its own sub-books before its next sibling. The parent is the direct
    // one only: grands shows clients, not the path from a-travail, and a top book has an empty
    // parent.
    EXPECT_EQ(rows, (QStringList{" - a-travail", "a-travail - clients", "clients - grands",
                                   "a-travail - fournisseurs", " - b-perso", "b-perso - amis"}));
}

TEST_F(ContactFoldersTest, ANationalNumberIsFoundUnderEachOfItsForms)
{
    // Four ways of writing a number: grouped with the area in brackets, the same behind +33, plain
    // digits, and a short extension. They are spread over a book and its sub-book, so the search
    // must go through both.
    cardTemplate(QStringLiteral("travail"), QStringLiteral("a.vcf"), card("Groupe", "Velmor", "TEL;TYPE=WORK:(01) 23 45 67 89"));
    cardTemplate(QStringLiteral("travail"), QStringLiteral("b.vcf"), card("International", "", "TEL;TYPE=MAIN:+33 (01) 23 45 67 80"));
    cardTemplate(QStringLiteral("travail/equipe"), QStringLiteral("c.vcf"), card("Brut", "", "TEL;TYPE=CELL:0123456781"));
    cardTemplate(QStringLiteral("travail/equipe"), QStringLiteral("d.vcf"), card("Interne", "", "TEL;TYPE=WORK:2001"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    // The caller's number always comes as plain digits; the search has to produce the written
    // forms, here (01) 23 45 67 89.
    EXPECT_EQ(nameText(QStringLiteral("0123456789")), "Groupe");
    EXPECT_EQ(nameText(QStringLiteral("0123456780")), "International");
    EXPECT_EQ(nameText(QStringLiteral("0123456781")), "Brut");
    EXPECT_EQ(nameText(QStringLiteral("2001")), "Interne");
    EXPECT_EQ(nameText(QStringLiteral("0123456799")), "<aucun>");
    // A blank number must find nothing, and not the first card that happens to come along.
    EXPECT_EQ(nameText(QStringLiteral("  ")), "<aucun>");
}

TEST_F(ContactFoldersTest, AnInternationalNumberIsWrittenWithItsCountryCode)
{
    // Country codes are recognised by their key in this registry list, so 44 has to be present for
    // the number to be split.
    const QString countries = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Telephony\\Country List\\");
    foundation.registry.writeValue(platform::RegistryRoot::LocalMachine, countries + QStringLiteral("44"),
                                   QStringLiteral("Name"), QStringLiteral("United Kingdom"));
    cardTemplate(QStringLiteral("a"), QStringLiteral("a.vcf"), card("Autre", "", "TEL;TYPE=WORK:0000"));
    cardTemplate(QStringLiteral("b"), QStringLiteral("b.vcf"), card("Londres", "", "TEL;TYPE=WORK:+44 2071234567"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    QString numberValue = QStringLiteral("00442071234567");
    // Also changes the number passed in: the leading 00 is removed, as the next check shows.
    const auto t = folders.searchTerms(numberValue);
    EXPECT_EQ(numberValue, "442071234567");
    // Ends the test on another count, since the terms are read by index below.
    ASSERT_EQ(t.size(), 6u);
    // Once 44 is recognised, the rest of 442071234567 is separated by a blank, which is how the
    // card in book b has it. The second term puts the 00 back.
    EXPECT_EQ(t[0].fieldValue, "+44 2071234567");
    EXPECT_EQ(t[1].fieldValue, "00442071234567");
    EXPECT_EQ(nameText(QStringLiteral("00442071234567")), "Londres");
    // No country in the list fits the start of this number, so it cannot be split, and the first
    // two terms are the same.
    QString unknown = QStringLiteral("998877665544");
    const auto u = folders.searchTerms(unknown);
    EXPECT_EQ(u[0].fieldValue, u[1].fieldValue);
}

// Every number of a card names its contact: a typed number under the forms of the search,
// then one of no type of its own under the same forms; a typed number wins over it.
TEST_F(ContactFoldersTest, EveryNumberOfACardIsFoundTypedOnesFirst)
{
    // The number argument carries two TEL lines, neither with a type the search has a field for.
    cardTemplate(QStringLiteral("travail"), QStringLiteral("a.vcf"), card("Sans type", "", "TEL:(01) 23 45 67 89\r\nTEL;TYPE=VOICE:2001"));
    cardTemplate(QStringLiteral("travail"), QStringLiteral("b.vcf"), card("Domicile", "", "TEL;TYPE=HOME:0388776655\r\nTEL;TYPE=WORK:2002\r\nTEL;TYPE=WORK:2003"));
    // Has the number of the first card, but typed as a mobile and in a file that sorts later, so
    // it can only win because of its type.
    cardTemplate(QStringLiteral("travail"), QStringLiteral("c.vcf"), card("Mobile", "", "TEL;TYPE=CELL:0123456789"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    // 2002 and 2003 are both work numbers of one card: the second of a type must be found as well
    // as the first.
    const struct {
        const char* numberValue;
        const char* nameText;
    } cases[] = {
        {"0123456789", "Mobile"}, // the mobile form wins over the untyped national form
        {"2001", "Sans type"},
        {"0388776655", "Domicile"},
        {"2002", "Domicile"},
        {"2003", "Domicile"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameText(QString::fromLatin1(c.numberValue)), c.nameText) << c.numberValue;
}

// A card added, changed or removed while the program runs names its caller at the next
// lookup, without the connection being made again.
TEST_F(ContactFoldersTest, TheBooksAreReadAgainWhenTheyChange)
{
    // The book starts empty, so the first lookup finds nothing, and an answer kept from it must
    // not hide the card added next.
    QDir().mkpath(root + QStringLiteral("/travail"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    EXPECT_EQ(nameText(QStringLiteral("0499000000")), "<aucun>");
    cardTemplate(QStringLiteral("travail"), QStringLiteral("n.vcf"), card("Nouveau", "", "TEL:0499000000"));
    EXPECT_EQ(nameText(QStringLiteral("0499000000")), "Nouveau");
    // Same file name and same length as before, since both names have seven letters: comparing
    // file names or sizes alone would miss this change.
    cardTemplate(QStringLiteral("travail"), QStringLiteral("n.vcf"), card("Renomme", "", "TEL:0499000000"));
    EXPECT_EQ(nameText(QStringLiteral("0499000000")), "Renomme");
    // Adds a sub-book that did not exist at the connection, so the folders have to be walked again
    // and not only the known ones read.
    cardTemplate(QStringLiteral("travail/equipe"), QStringLiteral("e.vcf"), card("Equipe", "", "TEL;TYPE=WORK:2001"));
    EXPECT_EQ(nameText(QStringLiteral("2001")), "Equipe");
    // A removed card must stop naming its caller.
    QFile::remove(root + QStringLiteral("/travail/n.vcf"));
    EXPECT_EQ(nameText(QStringLiteral("0499000000")), "<aucun>");
    QDir().mkpath(root + QStringLiteral("/perso"));
    cardTemplate(QStringLiteral("perso"), QStringLiteral("p.vcf"), card("Perso", "", "TEL:0611"));
    EXPECT_EQ(nameText(QStringLiteral("0611")), "Perso");
    const QStringList traces = foundation.traceLines();
    // Counts the lines of the connection: the new readings above must not have opened it a second
    // time.
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const QString& l) { return l.contains(QLatin1String("OutLookApp")); }),
              1)
        << "one connection";
}

TEST_F(ContactFoldersTest, ABrokenCardIsSkippedWithATraceLine)
{
    // The card breaks off before END:VCARD although its number is complete. Both cards hold 2001,
    // and only the complete one may give the name.
    cardTemplate(QStringLiteral("travail"), QStringLiteral("casse.vcf"), "BEGIN:VCARD\r\nFN:Casse\r\nTEL;TYPE=WORK:2001");
    cardTemplate(QStringLiteral("travail"), QStringLiteral("bon.vcf"), card("Bon", "", "TEL;TYPE=WORK:2001"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    EXPECT_EQ(nameText(QStringLiteral("2001")), "Bon");
    const QStringList traces = foundation.traceLines();
    // The beginning and the end of the line are checked separately, because the folder between
    // them changes from run to run.
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const QString& l) {
        return l.startsWith(QLatin1String("Carte de contact illisible")) && l.endsWith(QLatin1String("casse.vcf"));
    })) << traces.join(u'\n').toStdString();
}

TEST_F(ContactFoldersTest, AMissingRootMeansNoContactsAndAnErrorLine)
{
    // SetUp named a folder that was never created, so the opening fails and says so in the error
    // log.
    EXPECT_FALSE(folders.OpenContactOutlook());
    EXPECT_TRUE(foundation.errorLog().contains(QStringLiteral("OpenContactOutlook%"))) << foundation.errorLog().toStdString();
    // A lookup after a failed opening must still be harmless and simply find nothing.
    EXPECT_EQ(nameText(QStringLiteral("2001")), "<aucun>");
}

TEST_F(ContactFoldersTest, ANewContactIsWrittenInTheChosenBookAndShown)
{
    QDir().mkpath(root + QStringLiteral("/a"));
    QDir().mkpath(root + QStringLiteral("/b"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    integrations::FormFolderOutlook window(folders, foundation.texts);
    // The folders only announce that a book is wanted; the window has to be connected for the
    // request to open it. The connection is direct, so the window is already up when
    // ChoisirDossierOutlook returns.
    QObject::connect(&folders, &VCardContactFolders::folderRequested, &window, &integrations::FormFolderOutlook::showFor);
    // Nine digits against a local length of 10: one leading zero is added in the caller's own
    // variable, and the same form is shown and stored.
    QString numberValue = QStringLiteral("123456789");
    folders.ChoisirDossierOutlook(numberValue);
    EXPECT_EQ(numberValue, "0123456789"); // the caller's number gets its leading zero
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.NumTel().text(), "    0123456789    ");
    ASSERT_EQ(window.ListFolder().count(), 2);
    // The books are listed in sorted order, so row 1 is b. Choosing a row other than the
    // preselected one proves that the selection is used.
    window.ListFolder().setCurrentRow(1);
    window.CdeOk_Click();
    EXPECT_FALSE(window.isVisible());
    // The file name is not known beforehand, so the folder is listed, and exactly one card is
    // expected.
    const QStringList files = QDir(root + QStringLiteral("/b")).entryList({QStringLiteral("*.vcf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QDir(root + QStringLiteral("/b")).entryList(QDir::Files).size() == 1); // no temporary file left
    // Reads the written file back with the program's own reader, which shows that the card is
    // complete and that the number is stored as a business one.
    const auto parsed = integrations::readVCard(readAll(root + QStringLiteral("/b/") + files[0]));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->business, QStringList{"0123456789"});
    EXPECT_EQ(launcher.opened, QStringList{root + QStringLiteral("/b/") + files[0]});
    // The new card is found at once, without opening the contacts again.
    EXPECT_TRUE(folders.FindOutlookTel(QStringLiteral("0123456789")));
}

// The book picker holds no widgets until a number asks for it; then it lists the books the
// folders found, with the number as the caller gave it.
TEST_F(ContactFoldersTest, TheBookPickerIsBuiltAtItsFirstUse)
{
    QDir().mkpath(root + QStringLiteral("/Clients"));
    QDir().mkpath(root + QStringLiteral("/Fournisseurs"));
    ASSERT_TRUE(folders.OpenContactOutlook());
    integrations::FormFolderOutlook window(folders, foundation.texts);
    QObject::connect(&folders, &VCardContactFolders::folderRequested, &window, &integrations::FormFolderOutlook::showFor);
    // Constructing the window and connecting it must not build anything; the widgets come with the
    // first request.
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(window.charge());

    // Already ten digits long, so no zero is added and the window shows it unchanged.
    QString numberValue = QStringLiteral("0601020304");
    folders.ChoisirDossierOutlook(numberValue);
    ASSERT_TRUE(window.isVisible());
    const auto* list = window.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().endsWith(QStringLiteral(" - Clients")));
    // The first book is selected from the start, so the button has a book to work with even if the
    // user chooses none.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(window.NumTel().text(), "    0601020304    ");
    EXPECT_EQ(window.windowTitle(), foundation.texts.ReadString(textids::kNewContact));
}

TEST_F(ContactFoldersTest, ABlankNumberOffersNoBook)
{
    int requests = 0;
    QObject::connect(&folders, &VCardContactFolders::folderRequested, [&requests] { ++requests; });
    // Blanks only, not an empty text: the number has to be trimmed before it is judged, or the
    // picker would open for it.
    QString white = QStringLiteral("   ");
    folders.ChoisirDossierOutlook(white);
    EXPECT_EQ(requests, 0);
}

} // namespace
} // namespace dalvora::test

namespace dalvora::test {
namespace {

TEST(ContactFolderScreen, ListsTheBooksForANewContact)
{
    // The checks below read pixels of a window on a real X display, so the test is skipped on any
    // other platform plugin.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    FoundationFixture foundation{{}};
    // Replaces the empty set of texts with the shipped ones, so the captions are measured at the
    // length users see.
    loadShippedTexts(foundation.folder(), foundation.texts);
    const QString root = foundation.folder().filePath(QStringLiteral("contacts"));
    // Two top books and two sub-books, so the list shows rows with and without a parent name.
    for (const char* book : {"Contacts", "Contacts/Clients", "Contacts/Fournisseurs", "Personnel"})
        QDir().mkpath(root + u'/' + QLatin1String(book));
    foundation.settings.EcrireParam(kSectionOutlook, QStringLiteral("DossierContacts"),
                                    root);
    foundation::StartupState start;
    RecordingLauncher launcher;
    VCardContactFolders folders{{.settings = foundation.settings, .logs = foundation.logs, .start = start,
                               .launcher = launcher}};
    ASSERT_TRUE(folders.OpenContactOutlook());
    integrations::FormFolderOutlook window(folders, foundation.texts);
    // Called directly, without a request from the folders, so the number is shown as given.
    window.showFor(QStringLiteral("0102030405"));
    const QImage shot = takeScreenshot(&window, QStringLiteral("contact-folder-choice"));
    ASSERT_FALSE(shot.isNull());
    // The number beside its label, the books in their frame, the first one chosen, the button
    // under the frame.
    const foundation::Texts& texts = foundation.texts;
    EXPECT_EQ(window.windowTitle(), texts.ReadString(305));
    // The widgets are looked up by the caption they show, so the test does not depend on their
    // member names.
    QWidget* label = readingText(window, texts.ReadString(306));
    QWidget* frame = readingText(window, texts.ReadString(307));
    QWidget* create = readingText(window, texts.ReadString(308));
    // Ends the test when a caption was not found, before the null pointer would be used for a
    // position.
    ASSERT_TRUE(label && frame && create);
    EXPECT_TRUE(showsText(shot, label, texts.ReadString(306)));
    EXPECT_TRUE(showsText(shot, &window.NumTel(), QStringLiteral("    0102030405    ")));
    // Positions are compared by order only, not by exact pixels, so another font or style does not
    // break the test.
    EXPECT_GT(placeIn(&window.NumTel()).left(), placeIn(label).right());
    EXPECT_TRUE(showsText(shot, frame, texts.ReadString(307)));
    EXPECT_TRUE(showsText(shot, create, texts.ReadString(308)));
    EXPECT_GT(placeIn(frame).top(), placeIn(label).bottom());
    EXPECT_GT(placeIn(create).top(), placeIn(frame).bottom());
    QListWidget& list = window.ListFolder();
    EXPECT_TRUE(placeIn(frame).contains(placeIn(&list)));
    const QStringList lines{QStringLiteral(" - Contacts"), QStringLiteral("Contacts - Clients"),
                            QStringLiteral("Contacts - Fournisseurs"), QStringLiteral(" - Personnel")};
    // Must hold before the loop, which would otherwise ask for an item that does not exist.
    ASSERT_EQ(list.count(), lines.size());
    EXPECT_EQ(list.currentRow(), 0);
    for (int row = 0; row < lines.size(); ++row) {
        EXPECT_EQ(list.item(row)->text(), lines[row]);
        const QRect r = cellPlace(&list, list.model()->index(row, 0));
        // The selected row is drawn in the highlighted text colour and the other rows in the
        // normal one, so the colour to look for depends on the row.
        const QPalette::ColorRole ink = row == 0 ? QPalette::HighlightedText : QPalette::Text;
        EXPECT_TRUE(inkIn(shot, r, list.palette().color(ink).rgb())) << row;
        if (row == 0) {
            // The highlight has a different colour when the list lacks the focus, and whether it
            // has it depends on the display, so the palette group is chosen at run time.
            const QRgb chosen = list.palette().color(list.hasFocus() ? QPalette::Active : QPalette::Inactive,
                                                     QPalette::Highlight).rgb();
            // More than half of the cell must have the highlight colour, for example over 2000
            // pixels of a 200 by 20 cell. The remainder is left for the letters and the edges.
            EXPECT_GT(pixelsOf(shot, r, chosen), r.width() * r.height() / 2) << "the first book is chosen";
        }
    }
}

} // namespace
} // namespace dalvora::test
