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
const QString kPasTrouve = QStringLiteral("-1");
constexpr int kLongueurAvecPays = 12;

} // namespace

int LiaisonCrm::longueurLocale() const
{
    return m_s.start.LenNumeroLocal;
}

void LiaisonCrm::InitAppliInformatique()
{
    m_kind = qint16(platform::val(m_s.settings.LireParam(kVyl, crmkeys::kAppliInformatique)));
    switch (m_kind) {
    case CrmKind::kOutlook:
        // The running program keeps the kind; only the next start reads the kind written.
        m_s.settings.EcrireParam(kVyl, crmkeys::kAppliInformatique,
                                 m_a.contacts.OpenContactOutlook() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case CrmKind::kGoldMine:
    case CrmKind::kServiceCenter: m_a.goldmine.initialiserLien(m_kind); break;
    default: break;
    }
}

void LiaisonCrm::CloseContactsOutLook()
{
    m_a.contacts.CloseContactsOutLook();
}

void LiaisonCrm::OuvrirClientOutLookTel(const QString& numeroAppel, const QString&, qint32 index, bool creer)
{
    QString numero = numeroAppel;
    if (numero.trimmed().isEmpty())
        return;
    // Calls between extensions pop nothing unless the station asks for it.
    if (m_s.settings.LireParam(kVyl, crmkeys::kFicheOutlookInt) != crmkeys::kOui
        && numero.size() == m_s.settings.LireParam(foundation::sections::kTelephone, crmkeys::kTel).size())
        return;
    switch (m_kind) {
    case CrmKind::kOutlook: ficheOutlook(numero, index, creer); break;
    case CrmKind::kGoldMine:
        if (const QString& compte = m_s.calls[index].CompteGoldmine; !compte.isEmpty() && compte != kPasTrouve)
            m_a.goldmine.ouvrirFicheGoldmine(index);
        break;
    case CrmKind::kServiceCenter: m_a.goldmine.evenementServiceCenter(numero, index); break;
    case CrmKind::kMaximizer: ficheMaximizer(index); break;
    case CrmKind::kUrl:
    case CrmKind::kUrlSecondForm: ficheWeb(numero, index); break;
    case CrmKind::kCommand: ficheCommande(numero, index); break;
    default: break;
    }
}

void LiaisonCrm::ficheOutlook(QString& numero, qint32 index, bool creer)
{
    if (!m_a.contacts.OpenContactOutlook())
        return;
    const std::shared_ptr<cti::CrmContact> contact = m_s.calls[index].ContactCRM;
    if (!contact) {
        if (creer)
            m_a.contacts.ChoisirDossierOutlook(numero);
        return;
    }
    contact->Display();
}

void LiaisonCrm::ficheMaximizer(qint32 index)
{
    cti::ComRecord& r = m_s.calls[index];
    if (r.FicheAffichee)
        return;
    // Asked once per call: when the identifiers arrive later, DIAL opens the card.
    r.FicheAffichee = true;
    if (r.IdCrm1.isEmpty())
        return;
    m_a.maximizer.ViewFicheContact(r.IdCrm1, r.IdCrm2);
}

void LiaisonCrm::ficheWeb(const QString& numero, qint32 index)
{
    const cti::ComRecord& r = m_s.calls[index];
    const bool parCode = m_s.settings.LireParam(kVyl, crmkeys::kAppliCodeClient) == crmkeys::kOui;
    const QString cle = parCode ? r.CodeClient : numero;
    if (cle.isEmpty())
        return;
    const QString modele = m_s.settings.LireParam(kVyl, crmkeys::kAppliUrl).trimmed();
    if (!modele.contains(QLatin1String("%1")))
        return;
    const QString nameBv = m_s.settings.LireParam(foundation::sections::kConnexion, crmkeys::kNameBv);
    const QUrl url(calls::adresseFiche(modele, cle, r.CodeClient, r.NumeroAppele, nameBv), QUrl::StrictMode);
    // Only the address without its query is traced: a site may put a key there.
    m_s.logs.TraceInfo(QStringLiteral("APPLI_WEB:") + url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    if (calls::adresseWeb(url))
        m_s.launcher.openUrl(url);
}

void LiaisonCrm::ficheCommande(const QString& numero, qint32 index)
{
    const cti::ComRecord& r = m_s.calls[index];
    const bool parCode = m_s.settings.LireParam(kVyl, crmkeys::kAppliCodeClient) == crmkeys::kOui;
    const QString cle = parCode ? r.CodeClient : numero;
    const QString modele = m_s.settings.LireParam(kVyl, crmkeys::kAppliCmde).trimmed();
    const QString nameBv = m_s.settings.LireParam(foundation::sections::kConnexion, crmkeys::kNameBv);
    QStringList arguments = calls::commandeFiche(modele, cle, r.CodeClient, r.NumeroAppele, nameBv);
    m_s.logs.TraceInfo(QStringLiteral("APPLI_CMDE:") + arguments.join(u' '));
    if (arguments.isEmpty())
        return;
    const QString program = arguments.takeFirst();
    m_s.launcher.startDetached(program, arguments);
}

void LiaisonCrm::ficheCopie(qint16 kind, qint32 index)
{
    cti::ComRecord& r = m_s.calls[index];
    switch (kind) {
    case CrmKind::kOutlook:
        if (r.ContactCRM)
            r.ContactCRM->Display();
        else
            m_a.contacts.ChoisirDossierOutlook(r.Numero);
        break;
    case CrmKind::kGoldMine:
        if (!r.CompteGoldmine.isEmpty() && r.CompteGoldmine != kPasTrouve)
            m_a.goldmine.ouvrirFicheGoldmine(index);
        break;
    case CrmKind::kServiceCenter: m_a.goldmine.evenementServiceCenter(r.Numero, index); break;
    case CrmKind::kMaximizer:
        if (!r.IdCrm1.isEmpty())
            m_a.maximizer.ViewFicheContact(r.IdCrm1, r.IdCrm2);
        break;
    default: break;
    }
}

void LiaisonCrm::CrmIdentification(qint32 refCom, const QString& numero)
{
    if (m_kind == CrmKind::kMaximizer)
        m_a.maximizer.Identification(refCom, numero);
}

void LiaisonCrm::Fiche_AssetManager(const QString& codeClient)
{
    m_a.asset.Fiche_AssetManager(codeClient);
}

QString LiaisonCrm::RechercheNomContact(QString& numero, qint32 index)
{
    switch (m_kind) {
    case CrmKind::kOutlook: return nomOutlook(numero, index);
    case CrmKind::kGoldMine: return nomGoldmine(numero, index);
    default: return {};
    }
}

QString LiaisonCrm::nomOutlook(QString& numero, qint32 index)
{
    cti::ComRecord& r = m_s.calls[index];
    if (m_s.settings.LireGestion(crmkeys::kSectionOutlook, crmkeys::kAppele) == crmkeys::kOui
        && !r.NumeroAppele.isEmpty())
        numero = r.NumeroAppele;
    if (numero.trimmed().isEmpty() || !m_a.contacts.OpenContactOutlook())
        return {};
    const int l = longueurLocale();
    std::shared_ptr<cti::CrmContact> contact = r.ContactCRM;
    while (!contact) {
        // A national number written with the country code is searched without it.
        if (numero.size() == kLongueurAvecPays && numero.size() > l && numero.left(2) == m_s.start.PrefixeCountry) {
            numero.remove(0, 2);
            continue;
        }
        contact = m_a.contacts.FindOutlookTel(numero);
        if (!contact)
            return {};
        r.ContactCRM = contact;
    }
    const QString company = contact->CompanyName().trimmed();
    if (company.isEmpty())
        return contact->FullName();
    return contact->CompanyName() + QStringLiteral(" -  ") + contact->FullName();
}

QString LiaisonCrm::formatGoldmine(const QString& numero, int l)
{
    if (numero.size() == l) {
        QStringList groupes;
        for (int i = 0; i < 10; i += 2)
            groupes << numero.mid(i, 2);
        return groupes.join(u' ');
    }
    if (numero.size() < l)
        return numero;
    QStringList groupes;
    for (qsizetype fin = numero.size(); fin > 0; fin -= 2)
        groupes.prepend(numero.mid(std::max<qsizetype>(0, fin - 2), fin - std::max<qsizetype>(0, fin - 2)));
    return groupes.join(u' ');
}

QString LiaisonCrm::nomGoldmine(const QString& numero, qint32 index)
{
    if (numero.trimmed().isEmpty())
        return {};
    if (const QString erreur = m_a.goldmine.ouvrirLienDonnees(); !erreur.isEmpty()) {
        m_s.logs.LogErreur(QStringLiteral("RechercheNameClient_Goldmine_fin"), erreur);
        return {};
    }
    cti::ComRecord& r = m_s.calls[index];
    if (!r.CompteGoldmine.isEmpty())
        return r.Texte;
    QString company;
    QString contact;
    QString result;
    if (m_s.settings.LireClientIni(odbckeys::kSection, odbckeys::kOdbc) == crmkeys::kOui) {
        const QString compte = m_a.odbc.RechercheTelODBC(numero, company, contact, r.CompteGoldmine);
        r.CompteGoldmine = kPasTrouve;
        if (!compte.isEmpty()) {
            result = company + QStringLiteral(" - ") + contact;
            r.CompteGoldmine = compte;
            m_a.goldmine.setTableGoldmine(QStringLiteral("Contact1"));
        }
        return result;
    }
    const QString compte =
        m_a.goldmine.RechercheGoldmine(formatGoldmine(numero, longueurLocale()), company, contact, index);
    r.CompteGoldmine = kPasTrouve;
    if (!compte.isEmpty()) {
        r.CompteGoldmine = compte;
        return company + QStringLiteral(" - ") + contact;
    }
    if (!company.isEmpty())
        result = company;
    if (!contact.isEmpty())
        result = company + QStringLiteral(" -") + contact;
    return result;
}

} // namespace dalvora::integrations
