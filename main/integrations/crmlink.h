#pragma once
// The CRM link of the station: its kind, its set-up, the caller's name looked up in it and
// the screen-pop of a call's customer.
#include "cti/decoderports.h"
#include "session/loginsequence.h"

#include <QString>

namespace dalvora::cti { class TabCom; }
namespace dalvora::foundation {
class Logs;
class ProgramLauncher;
class Settings;
struct StartupState;
} // namespace dalvora::foundation

namespace dalvora::integrations {

class AssetManagerLink;
class ContactFolders;
class GoldMineLink;
class MaximizerCrm;
class OdbcContacts;

class CrmApplicationLink final : public cti::CrmLink, public session::CrmLink {
public:
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::StartupState& start; // LenNumeroLocal, PrefixeCountry
        cti::TabCom& calls;
        foundation::ProgramLauncher& launcher;
    };
    struct Applications {
        ContactFolders& contacts;
        GoldMineLink& goldmine;
        MaximizerCrm& maximizer;
        AssetManagerLink& asset;
        const OdbcContacts& odbc;
    };

    CrmApplicationLink(Services services, Applications applications) : m_s(services), m_a(applications) {}

    qint16 AppliInformatique() const override { return m_kind; }
    // The configuration dialog's new kind, in force until the next set-up reads the setting.
    void setAppliInformatique(qint32 kind) { m_kind = qint16(kind); }
    void CloseContactsOutLook();
    void InitAppliInformatique() override;
    void OuvrirClientOutLookTel(const QString& numberValue, const QString& content, qint32 index, bool creer) override;
    QString RechercheNomContact(QString& numberValue, qint32 index) override;
    void Fiche_AssetManager(const QString& codeClient) override;
    // The call window's copy button for the CRM kinds 1 to 4: the call's contact, or the book
    // choice for a new one; the GoldMine record; the ServiceCenter event; the Maximizer card.
    void copyButtonCard(qint16 kind, qint32 index);
    // Asks Maximizer to identify the caller; it answers through DIAL.
    void CrmIdentification(qint32 refCom, const QString& numberValue);

    // The number as GoldMine stores it: groups of two characters joined by a blank.
    static QString formatGoldmine(const QString& numberValue, int localLength);

private:
    void outlookCard(QString& numberValue, qint32 index, bool creer);
    void maximizerCard(qint32 index);
    void webCard(const QString& numberValue, qint32 index);
    void commandCard(const QString& numberValue, qint32 index);
    QString outlookName(QString& numberValue, qint32 index);
    QString goldmineName(const QString& numberValue, qint32 index);
    int localLength() const;

    Services m_s;
    Applications m_a;
    qint16 m_kind = 0;
};

} // namespace dalvora::integrations
