/*
 * Finds the contact card behind a telephone number in vCard folders on disk, and writes new cards.
 * Opening reads the books into one hash per number type; a lookup turns the number into an ordered
 * list of written forms and tries them book by book. A watch set on the folders makes the next
 * lookup read the books afresh after a change. Closing empties the books, so a lookup finds
 * nothing until they are opened again. A new contact takes two steps: a signal asks for a book,
 * then createContact writes the file and adds it to the index in memory.
 */
#include "integrations/contactfolders.h"

#include "foundation/customersheet.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "integrations/crmkeys.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace dalvora::integrations {

namespace {

// The trailing backslash lets countryCode append the digits of a dialling code directly as the
// name of the subkey.
const QString kCountryList = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Telephony\\Country List\\");
// A number of this length is taken to lack its leading 0: 123456789 becomes 0123456789 in
// ChoisirDossierOutlook.
constexpr int kLengthWithoutZero = 9;

// The order of the enumerators is the index into Dossier::byNumber: Business 0, Company 1, Mobile
// 2, Other 3. The list of numbers in walk follows the same order, so the two must change together.
std::size_t rank(VCardContactFolders::Champ c)
{
    return std::size_t(c);
}

} // namespace

void ContactVCard::Display()
{
    m_launcher.openUrl(QUrl::fromLocalFile(m_path));
}

QString VCardContactFolders::root() const
{
    const QString setting = m_s.settings.LireParam(crmkeys::kSectionOutlook, crmkeys::kDossierContacts).trimmed();
    if (!setting.isEmpty())
        return setting;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/contacts");
}

bool VCardContactFolders::OpenContactOutlook()
{
    // The root is worked out again at each call, so a changed setting leads to a reopening without
    // a restart.
    const QString path = root();
    // The connection lives while its root does and stays the configured one.
    if (m_open && m_root == path && QDir(path).exists())
        return true;
    if (m_open)
        m_s.logs.TraceInfo(QStringLiteral("TROulook :  OutLookApp.Assistant is nothing "));
    else
        m_s.logs.TraceInfo(QStringLiteral("TROulook :  OutLookApp is nothing "));
    // Closing comes before the folder check, so a missing new root leaves no cards of the old one
    // to be found.
    CloseContactsOutLook();
    if (!QDir(path).exists()) {
        m_s.logs.LogErreur(QStringLiteral(" OpenContactOutlook% "), QStringLiteral("no address book folder ") + path);
        return false;
    }
    m_root = path;
    // readBooks starts from m_root, which therefore has to be set first.
    readBooks();
    m_open = true;
    return true;
}

void VCardContactFolders::readBooks()
{
    // walk only appends, so without this a second reading would list the books twice.
    m_folders.clear();
    // Watched before they are read: a card written meanwhile is read at the next lookup.
    m_watch = std::make_unique<platform::ChangeWatch>();
    // The root is watched so that a new book is noticed. Cards lying directly in it are not
    // indexed, as only its sub-folders are walked.
    watchFolder(m_root);
    // Sorting by name fixes the order of the books, and with it which book answers when two hold
    // the same number.
    const QStringList books = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& book : books)
        walk(QDir(m_root).filePath(book), QString());
}

void VCardContactFolders::watchFolder(const QString& folder)
{
    // The folder as a file of itself: its own folder watch sees names come and go, and its
    // content events on a folder report the cards written in it.
    m_watch->watch(QFile::encodeName(QDir(folder).filePath(QStringLiteral("."))), platform::ChangeWatch::Events::Content);
}

// Reads one book, then its sub-folders depth first; a nested folder becomes a Dossier of its own
// that carries its parent's name.
void VCardContactFolders::walk(const QString& path, const QString& nomParent)
{
    watchFolder(path);
    Dossier folder;
    folder.path = path;
    folder.NomDossier = QDir(path).dirName();
    folder.NomParent = nomParent;
    const QDir dir(path);
    for (const QString& nameText : dir.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name)) {
        const QString file = dir.filePath(nameText);
        QFile f(file);
        // Stays empty both when the file cannot be opened and when readVCard refuses it; either
        // way the card is traced and skipped, and the rest of the book is still read.
        std::optional<ContactCard> card;
        if (f.open(QIODevice::ReadOnly))
            card = readVCard(f.readAll());
        if (!card) {
            m_s.logs.TraceInfo(QStringLiteral("Carte de contact illisible, ignoree : ") + file);
            continue;
        }
        auto contact = std::make_shared<ContactVCard>(file, *card, m_s.launcher);
        const QStringList* numberList[] = {&card->business, &card->companyMain, &card->mobile, &card->other};
        // The first card to hold a number under a type keeps it. Files come in name order, so if
        // a.vcf and b.vcf both list 0123456789 as mobile, a.vcf answers.
        for (std::size_t i = 0; i < folder.byNumber.size(); ++i)
            for (const QString& numberValue : *numberList[i])
                if (!folder.byNumber[i].contains(numberValue))
                    folder.byNumber[i].insert(numberValue, contact);
        ++folder.contactCount;
    }
    // Copied before the move below, which leaves the folder's strings unusable for the nested
    // books.
    const QString nameText = folder.NomDossier;
    // A book comes before the books nested in it.
    m_folders.push_back(std::move(folder));
    for (const QString& child : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        walk(dir.filePath(child), nameText);
}

void VCardContactFolders::CloseContactsOutLook()
{
    m_folders.clear();
    m_watch.reset();
    // The flag is read before it is cleared: OpenContactOutlook also comes here with nothing open,
    // and then no closing is traced.
    if (m_open)
        m_s.logs.TraceInfo(QStringLiteral("CloseContactsOutLook : Fermeture Outlook "));
    m_open = false;
    m_root.clear();
}

// Splits a number after its dialling code, trying the longest prefix first. If only 33 has a
// non-blank Name, 33123456789 misses on 3312 and 331, then matches 33 and gives "+33 123456789".
std::optional<QString> VCardContactFolders::countryCode(const QString& numberValue) const
{
    for (int k = 4; k >= 1; --k) {
        if (numberValue.size() < k)
            continue;
        const QString nameText = m_s.settings.RegLireValeur(platform::RegistryRoot::LocalMachine,
                                                       kCountryList + numberValue.left(k), QStringLiteral("Name"));
        if (!nameText.trimmed().isEmpty())
            return QStringLiteral("+") + numberValue.left(k) + u' ' + numberValue.mid(k);
    }
    return std::nullopt;
}

std::vector<VCardContactFolders::SearchTerm> VCardContactFolders::searchTerms(QString& numberValue) const
{
    const QString g = numberValue;
    const int l = m_s.start.LenNumeroLocal;
    using C = Champ;
    if (numberValue.size() == l) {
        // With a local length of 10, 0123456789 becomes "(01) 23 45 67 89", and with country
        // prefix 33 the second form is "+33 (01) 23 45 67 89".
        const QString n = u'(' + numberValue.mid(0, 2) + QStringLiteral(") ") + numberValue.mid(2, 2) + u' ' + numberValue.mid(4, 2)
            + u' ' + numberValue.mid(6, 2) + u' ' + numberValue.mid(8, 2);
        const QString i = u'+' + m_s.start.PrefixeCountry + u' ' + n;
        // One written form is tried on all three types before the next form; the bare digits come
        // last.
        return {{C::Business, n}, {C::Company, n}, {C::Mobile, n}, {C::Business, i}, {C::Company, i},
                {C::Mobile, i},   {C::Business, g}, {C::Company, g}, {C::Mobile, g}};
    }
    if (numberValue.size() > l) {
        std::optional<QString> c = countryCode(numberValue);
        // 0033123456789 is first tried as it stands; if no code fits, the 00 is dropped from the
        // caller's string and 33 is found. g keeps the number as it came.
        if (!c && numberValue.startsWith(QLatin1String("00"))) {
            numberValue.remove(0, 2);
            c = countryCode(numberValue);
        }
        const QString cc = c.value_or(g);
        // Here the type leads: both forms are tried on a type before the next type. Without a
        // country code, cc equals g.
        return {{C::Business, cc}, {C::Business, g}, {C::Company, cc}, {C::Company, g}, {C::Mobile, cc}, {C::Mobile, g}};
    }
    return {{C::Business, g}, {C::Company, g}, {C::Mobile, g}};
}

std::shared_ptr<ContactVCard> VCardContactFolders::find(const Dossier& folder, QString& numberValue) const
{
    // Returning before searchTerms also means that an empty book leaves the number as it was.
    if (folder.contactCount == 0)
        return nullptr;
    const std::vector<SearchTerm> order = searchTerms(numberValue);
    // The hashes compare whole strings, so a card matches only if its number is written exactly as
    // one of the forms.
    for (const SearchTerm& t : order)
        if (auto it = folder.byNumber[rank(t.fieldText)].constFind(t.fieldValue); it != folder.byNumber[rank(t.fieldText)].cend())
            return *it;
    // A number of no type of its own comes last, under the forms in the same order.
    const auto& others = folder.byNumber[rank(Champ::Other)];
    for (const SearchTerm& t : order)
        if (auto it = others.constFind(t.fieldValue); it != others.cend())
            return *it;
    return nullptr;
}

std::shared_ptr<cti::CrmContact> VCardContactFolders::FindOutlookTel(const QString& numberValue)
{
    if (numberValue.trimmed().isEmpty())
        return nullptr;
    // A card added, changed or removed since the books were read is read with them again.
    if (m_open && (!m_watch || m_watch->changed()))
        readBooks();
    // Later books are searched with the number as the earlier ones left it.
    QString copied = numberValue;
    // Books are in pre-order and the first hit ends the search.
    for (const Dossier& folder : m_folders)
        if (auto contact = find(folder, copied))
            return contact;
    return nullptr;
}

void VCardContactFolders::ChoisirDossierOutlook(QString& numberValue)
{
    if (numberValue.trimmed().isEmpty())
        return;
    // The number is completed in the caller's own string, not just in the signal.
    if (numberValue.size() == kLengthWithoutZero)
        numberValue.prepend(u'0');
    Q_EMIT folderRequested(numberValue);
}

bool VCardContactFolders::createContact(qsizetype entry, const QString& numberValue)
{
    // The entry is a position in TabDossierOutlook and holds only until the books are next read.
    if (entry < 0 || entry >= qsizetype(m_folders.size()))
        return false;
    Dossier& folder = m_folders[std::size_t(entry)];
    // The fresh id serves as both file name and UID, so existing cards are not overwritten.
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString path = QDir(folder.path).filePath(uid + QStringLiteral(".vcf"));
    QSaveFile f(path);
    // QSaveFile puts the file in place only at commit, so a failed step leaves no half-written
    // card in the book.
    if (!f.open(QIODevice::WriteOnly) || f.write(writeVCard(uid, numberValue.trimmed())) < 0 || !f.commit()) {
        m_s.logs.LogErreur(QStringLiteral("ChoisirDossierOutlook"), f.errorString());
        return false;
    }
    ContactCard card;
    card.business = QStringList{numberValue.trimmed()};
    auto contact = std::make_shared<ContactVCard>(path, card, m_s.launcher);
    // Indexed at once, without waiting for a re-reading. Unlike in walk, insert replaces a card
    // already held under this number.
    folder.byNumber[rank(Champ::Business)].insert(card.business.first(), contact);
    ++folder.contactCount;
    contact->Display();
    return true;
}

} // namespace dalvora::integrations
