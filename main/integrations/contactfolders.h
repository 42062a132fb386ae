#pragma once
// The desktop's contact folders: vCard address books in the vdir layout (a folder per book,
// one .vcf file per contact, sub-folders for nested books) under a configurable root. The
// books are read when the connection opens and again when the kernel reports a change in
// them, and indexed by number; a new contact is written as a file of its own, atomically.
#include "cti/comrecord.h"
#include "integrations/contactsvcard.h"
#include "integrations/crmports.h"
#include "platform/changewatch.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace dalvora::foundation {
class Logs;
class ProgramLauncher;
class Settings;
struct StartupState;
} // namespace dalvora::foundation

namespace dalvora::integrations {

// One contact file; Display opens it in the desktop's contact editor.
class ContactVCard final : public cti::CrmContact {
public:
    ContactVCard(QString path, ContactCard card, foundation::ProgramLauncher& launcher)
        : m_path(std::move(path)), m_card(std::move(card)), m_launcher(launcher)
    {
    }
    void Display() override;
    // The editor's window belongs to the desktop: nothing of it is held here.
    void Close(bool) override {}
    QString CompanyName() const override { return m_card.company; }
    QString FullName() const override { return m_card.fullName; }
    const QString& path() const { return m_path; }
    const ContactCard& card() const { return m_card; }

private:
    QString m_path;
    ContactCard m_card;
    foundation::ProgramLauncher& m_launcher;
};

class VCardContactFolders final : public QObject, public ContactFolders {
    Q_OBJECT
public:
    // The card's numbers a search term is compared with; Other holds the numbers of no
    // type of their own, searched after the three others under the same forms.
    enum class Champ { Business, Company, Mobile, Other };
    struct SearchTerm {
        Champ fieldText;
        QString fieldValue;
    };
    struct Dossier {
        QString path;
        QString NomDossier;
        QString NomParent; // empty for a book right under the root
        std::array<QHash<QString, std::shared_ptr<ContactVCard>>, 4> byNumber;
        qsizetype contactCount = 0;
    };
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::StartupState& start; // LenNumeroLocal, PrefixeCountry
        foundation::ProgramLauncher& launcher;
    };

    explicit VCardContactFolders(Services services, QObject* parent = nullptr) : QObject(parent), m_s(services) {}

    bool OpenContactOutlook() override;
    std::shared_ptr<cti::CrmContact> FindOutlookTel(const QString& numberValue) override;
    void ChoisirDossierOutlook(QString& numberValue) override;
    void CloseContactsOutLook() override;

    // The books of the connection, in pre-order.
    const std::vector<Dossier>& TabDossierOutlook() const { return m_folders; }
    // A new contact of that number in book entry (0-based), shown to the agent; false when
    // the file could not be written.
    bool createContact(qsizetype entry, const QString& numberValue);
    // The root of the books: the setting, else $XDG_DATA_HOME/contacts.
    QString root() const;

    // The numbers searched for numberValue, in order; an international number may lose its "00".
    std::vector<SearchTerm> searchTerms(QString& numberValue) const;

Q_SIGNALS:
    // The agent is to choose the book of a new contact of that number.
    void folderRequested(const QString& numberValue);

private:
    // The books under the root, read afresh, with the watch of their folders.
    void readBooks();
    void walk(const QString& path, const QString& nomParent);
    // A folder watched for cards put in, removed, renamed or written in place.
    void watchFolder(const QString& folder);
    std::shared_ptr<ContactVCard> find(const Dossier& folder, QString& numberValue) const;
    std::optional<QString> countryCode(const QString& numberValue) const;

    Services m_s;
    bool m_open = false;
    QString m_root;
    std::vector<Dossier> m_folders;
    std::unique_ptr<platform::ChangeWatch> m_watch; // of the books as last read
};

} // namespace dalvora::integrations
