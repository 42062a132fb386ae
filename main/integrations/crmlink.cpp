/*
 * Shows the name and card of a call's contact in the CRM that the settings select.
 * InitAppliInformatique reads the kind and keeps it, and the later methods branch on it, except
 * copyButtonCard, which is given its kind, and Fiche_AssetManager, which ignores it. For Outlook
 * and GoldMine, RechercheNomContact leaves the contact or account in the call's record, where the
 * card methods pick it up, so the search has to come before the card.
 */
#include "integrations/crmlink.h"

#include "calls/calltools.h"
#include "cti/tabcom.h"
#include "foundation/customersheet.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "integrations/crmkeys.h"
#include "integrations/crmports.h"
#include "integrations/odbccontacts.h"
#include "platform/numbers.h"

#include <QUrl>

namespace dalvora::integrations {

namespace {

using foundation::sections::kVyl;
// Left in CompteGoldmine after a search without result. Not being empty, it stops goldmineName
// from searching again, and the card methods test for it so as not to open a card.
const QString kNotFound = QStringLiteral("-1");
// Two digits of country code before a ten-digit national number, as in 330123456789.
constexpr int kLengthWithCountry = 12;

} // namespace

int CrmApplicationLink::localLength() const
{
    return m_s.start.LenNumeroLocal;
}

void CrmApplicationLink::InitAppliInformatique()
{
    m_kind = qint16(platform::val(m_s.settings.LireParam(kVyl, crmkeys::kAppliInformatique)));
    switch (m_kind) {
    // Opening the books also settles the kind written for the next start: 1 if they opened, 0 if
    // not.
    case CrmKind::kOutlook:
        // The running program keeps the kind; only the next start reads the kind written.
        m_s.settings.EcrireParam(kVyl, crmkeys::kAppliInformatique,
                                 m_a.contacts.OpenContactOutlook() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case CrmKind::kGoldMine:
    case CrmKind::kServiceCenter: m_a.goldmine.initLink(m_kind); break;
    default: break;
    }
}

void CrmApplicationLink::CloseContactsOutLook()
{
    m_a.contacts.CloseContactsOutLook();
}

// Extensions are told by length alone: if the station's own number is 4021, a call from 4035 shows
// nothing unless the setting is "Oui". The work is done on a copy of the number, because the
// Outlook path may put a 0 in front of it.
void CrmApplicationLink::OuvrirClientOutLookTel(const QString& number, const QString&, qint32 index, bool creer)
{
    QString numberValue = number;
    if (numberValue.trimmed().isEmpty())
        return;
    // Calls between extensions pop nothing unless the station asks for it.
    if (m_s.settings.LireParam(kVyl, crmkeys::kFicheOutlookInt) != crmkeys::kOui
        && numberValue.size() == m_s.settings.LireParam(foundation::sections::kTelephone, crmkeys::kTel).size())
        return;
    switch (m_kind) {
    case CrmKind::kOutlook: outlookCard(numberValue, index, creer); break;
    case CrmKind::kGoldMine:
        if (const QString& accountId = m_s.calls[index].CompteGoldmine; !accountId.isEmpty() && accountId != kNotFound)
            m_a.goldmine.openGoldmineCard(index);
        break;
    case CrmKind::kServiceCenter: m_a.goldmine.serviceCenterEvent(numberValue, index); break;
    case CrmKind::kMaximizer: maximizerCard(index); break;
    case CrmKind::kUrl:
    case CrmKind::kUrlSecondForm: webCard(numberValue, index); break;
    case CrmKind::kCommand: commandCard(numberValue, index); break;
    default: break;
    }
}

void CrmApplicationLink::outlookCard(QString& numberValue, qint32 index, bool creer)
{
    if (!m_a.contacts.OpenContactOutlook())
        return;
    // No search is made here: the contact is the one outlookName stored. Without one, a book is
    // asked for only if the caller allows creation.
    const std::shared_ptr<cti::CrmContact> contact = m_s.calls[index].ContactCRM;
    if (!contact) {
        if (creer)
            m_a.contacts.ChoisirDossierOutlook(numberValue);
        return;
    }
    contact->Display();
}

void CrmApplicationLink::maximizerCard(qint32 index)
{
    cti::ComRecord& r = m_s.calls[index];
    // A second request for the same call does nothing; the copy button goes round this flag and
    // can show the card again.
    if (r.FicheAffichee)
        return;
    // Asked once per call: when the identifiers arrive later, DIAL opens the card.
    r.FicheAffichee = true;
    if (r.IdCrm1.isEmpty())
        return;
    m_a.maximizer.ViewFicheContact(r.IdCrm1, r.IdCrm2);
}

void CrmApplicationLink::webCard(const QString& numberValue, qint32 index)
{
    const cti::ComRecord& r = m_s.calls[index];
    const bool byCode = m_s.settings.LireParam(kVyl, crmkeys::kAppliCodeClient) == crmkeys::kOui;
    // Depending on the setting, the page is looked up by customer code or by number. An empty key,
    // such as a call whose code is not known, opens nothing.
    const QString key = byCode ? r.CodeClient : numberValue;
    if (key.isEmpty())
        return;
    const QString pattern = m_s.settings.LireParam(kVyl, crmkeys::kAppliUrl).trimmed();
    // A pattern without the placeholder has no room for the key, so its page could not depend on
    // the call.
    if (!pattern.contains(QLatin1String("%1")))
        return;
    const QString nameBv = m_s.settings.LireParam(foundation::sections::kConnexion, crmkeys::kNameBv);
    // Strict parsing makes a malformed address invalid instead of having QUrl repair it.
    const QUrl url(calls::cardAddress(pattern, key, r.CodeClient, r.NumeroAppele, nameBv), QUrl::StrictMode);
    // Only the address without its query is traced: a site may put a key there.
    m_s.logs.TraceInfo(QStringLiteral("APPLI_WEB:") + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    // The check follows the trace, so an address that is refused still shows up in the log.
    if (calls::isWebAddress(url))
        m_s.launcher.openUrl(url);
}

void CrmApplicationLink::commandCard(const QString& numberValue, qint32 index)
{
    const cti::ComRecord& r = m_s.calls[index];
    const bool byCode = m_s.settings.LireParam(kVyl, crmkeys::kAppliCodeClient) == crmkeys::kOui;
    const QString key = byCode ? r.CodeClient : numberValue;
    const QString pattern = m_s.settings.LireParam(kVyl, crmkeys::kAppliCmde).trimmed();
    const QString nameBv = m_s.settings.LireParam(foundation::sections::kConnexion, crmkeys::kNameBv);
    QStringList arguments = calls::cardCommand(pattern, key, r.CodeClient, r.NumeroAppele, nameBv);
    m_s.logs.TraceInfo(QStringLiteral("APPLI_CMDE:") + arguments.join(u' '));
    if (arguments.isEmpty())
        return;
    // The first entry is the program and the rest are its arguments. takeFirst needs a non-empty
    // list, hence the test above.
    const QString program = arguments.takeFirst();
    m_s.launcher.startDetached(program, arguments);
}

void CrmApplicationLink::copyButtonCard(qint16 kind, qint32 index)
{
    cti::ComRecord& r = m_s.calls[index];
    switch (kind) {
    // Without a contact, the record's own number is passed by reference, so a missing leading 0 is
    // added in the record too.
    case CrmKind::kOutlook:
        if (r.ContactCRM)
            r.ContactCRM->Display();
        else
            m_a.contacts.ChoisirDossierOutlook(r.Numero);
        break;
    case CrmKind::kGoldMine:
        if (!r.CompteGoldmine.isEmpty() && r.CompteGoldmine != kNotFound)
            m_a.goldmine.openGoldmineCard(index);
        break;
    case CrmKind::kServiceCenter: m_a.goldmine.serviceCenterEvent(r.Numero, index); break;
    case CrmKind::kMaximizer:
        if (!r.IdCrm1.isEmpty())
            m_a.maximizer.ViewFicheContact(r.IdCrm1, r.IdCrm2);
        break;
    default: break;
    }
}

// Maximizer is asked by call reference here, since RechercheNomContact returns an empty name for
// that kind.
void CrmApplicationLink::CrmIdentification(qint32 refCom, const QString& numberValue)
{
    if (m_kind == CrmKind::kMaximizer)
        m_a.maximizer.Identification(refCom, numberValue);
}

void CrmApplicationLink::Fiche_AssetManager(const QString& codeClient)
{
    m_a.asset.Fiche_AssetManager(codeClient);
}

// The Outlook search may rewrite the caller's number, with the called number or by dropping the
// country code; the GoldMine search leaves it alone.
QString CrmApplicationLink::RechercheNomContact(QString& numberValue, qint32 index)
{
    switch (m_kind) {
    case CrmKind::kOutlook: return outlookName(numberValue, index);
    case CrmKind::kGoldMine: return goldmineName(numberValue, index);
    default: return {};
    }
}

QString CrmApplicationLink::outlookName(QString& numberValue, qint32 index)
{
    cti::ComRecord& r = m_s.calls[index];
    if (m_s.settings.LireGestion(crmkeys::kSectionOutlook, crmkeys::kAppele) == crmkeys::kOui
        && !r.NumeroAppele.isEmpty())
        numberValue = r.NumeroAppele;
    if (numberValue.trimmed().isEmpty() || !m_a.contacts.OpenContactOutlook())
        return {};
    const int l = localLength();
    // A contact already in the record skips the loop, so asking for the name again costs no
    // search.
    std::shared_ptr<cti::CrmContact> contact = r.ContactCRM;
    while (!contact) {
        // A national number written with the country code is searched without it.
        if (numberValue.size() == kLengthWithCountry && numberValue.size() > l && numberValue.left(2) == m_s.start.PrefixeCountry) {
            // With prefix 33 and a local length of 10, 330123456789 becomes 0123456789. The next
            // pass sees 10 digits instead of 12, so the removal cannot repeat and the search runs.
            numberValue.remove(0, 2);
            continue;
        }
        contact = m_a.contacts.FindOutlookTel(numberValue);
        if (!contact)
            return {};
        // Kept in the record so that outlookCard and the copy button can show the card later.
        r.ContactCRM = contact;
    }
    // Trimmed only for the test, so a blank company counts as none. Otherwise "Acme" and
    // "Reception" give "Acme -  Reception".
    const QString company = contact->CompanyName().trimmed();
    if (company.isEmpty())
        return contact->FullName();
    return contact->CompanyName() + QStringLiteral(" -  ") + contact->FullName();
}

QString CrmApplicationLink::formatGoldmine(const QString& numberValue, int l)
{
    // With a local length of 10, 0123456789 becomes "01 23 45 67 89".
    if (numberValue.size() == l) {
        QStringList groupList;
        for (int i = 0; i < 10; i += 2)
            groupList << numberValue.mid(i, 2);
        return groupList.join(u' ');
    }
    if (numberValue.size() < l)
        return numberValue;
    QStringList groupList;
    // Longer numbers are paired from the right, so the last digits group as in a local number and
    // an odd digit stands alone in front: 33123456789 gives "3 31 23 45 67 89".
    for (qsizetype finish = numberValue.size(); finish > 0; finish -= 2)
        groupList.prepend(numberValue.mid(std::max<qsizetype>(0, finish - 2), finish - std::max<qsizetype>(0, finish - 2)));
    return groupList.join(u' ');
}

QString CrmApplicationLink::goldmineName(const QString& numberValue, qint32 index)
{
    if (numberValue.trimmed().isEmpty())
        return {};
    // The link is opened before the record is looked at, so a link error gives an empty name even
    // for a call already searched, and in ODBC mode too.
    if (const QString error = m_a.goldmine.openDataLink(); !error.isEmpty()) {
        m_s.logs.LogErreur(QStringLiteral("RechercheNameClient_Goldmine_fin"), error);
        return {};
    }
    cti::ComRecord& r = m_s.calls[index];
    // Set by an earlier search, whether it found an account or not: the text already in the record
    // is used again.
    if (!r.CompteGoldmine.isEmpty())
        return r.Texte;
    QString company;
    QString contact;
    QString result;
    if (m_s.settings.LireClientIni(odbckeys::kSection, odbckeys::kOdbc) == crmkeys::kOui) {
        const QString accountId = m_a.odbc.RechercheTelODBC(numberValue, company, contact, r.CompteGoldmine);
        // Marked as not found first and overwritten on a hit, so a miss is remembered as well.
        r.CompteGoldmine = kNotFound;
        if (!accountId.isEmpty()) {
            result = company + QStringLiteral(" - ") + contact;
            r.CompteGoldmine = accountId;
            // GoldMine's own search does not run on this path, so the table is set here for the
            // card to be opened later.
            m_a.goldmine.setTableGoldmine(QStringLiteral("Contact1"));
        }
        return result;
    }
    const QString accountId =
        m_a.goldmine.RechercheGoldmine(formatGoldmine(numberValue, localLength()), company, contact, index);
    r.CompteGoldmine = kNotFound;
    if (!accountId.isEmpty()) {
        r.CompteGoldmine = accountId;
        return company + QStringLiteral(" - ") + contact;
    }
    // Names can come back without an account. "Acme" and "Sales" then give "Acme -Sales", but the
    // record stays marked as not found and no card opens.
    if (!company.isEmpty())
        result = company;
    if (!contact.isEmpty())
        result = company + QStringLiteral(" -") + contact;
    return result;
}

} // namespace dalvora::integrations
