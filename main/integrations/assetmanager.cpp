#include "integrations/assetmanager.h"

#include "common/fields.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "platform/dde.h"

namespace dalvora::integrations {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString FicheAssetManager::classeCitee(const QString& classe)
{
    QString c = classe;
    return c.replace(u'\'', QStringLiteral("''"));
}

void FicheAssetManager::tracer(const QString& texte) const { m_s.logs.TraceAssetManager(texte); }

void FicheAssetManager::abandonner(bool fermer)
{
    if (fermer && m_objet)
        m_objet->CloseBaseAssetCnx(m_handle);
    m_objet.reset();
    m_handle = -1;
}

void FicheAssetManager::Fiche_AssetManager(QString& donnee)
{
    QString erreur;
    if (!connexion(donnee, erreur) || donnee == kOpen || donnee.isEmpty()) {
        if (!erreur.isEmpty())
            tracer(QStringLiteral(" ***************  ERROR : ") + erreur);
        return;
    }
    if (!ticket(donnee, erreur) && !erreur.isEmpty())
        tracer(QStringLiteral(" ***************  ERROR : ") + erreur);
}

bool FicheAssetManager::connexion(const QString& donnee, QString& erreur)
{
    tracer(QStringLiteral(" --------------------------  Fiche_AssetManager : ") + donnee +
           QStringLiteral(" -----------------------------"));
    const QString cnx = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kCnxAsset).trimmed();
    const QString user = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kUserAsset).trimmed();
    const QString pwd = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kPwdAsset).trimmed();
    tracer(QStringLiteral(" CnxAsset$ , UserAsset$ , PwdAsset$ ") + cnx + u'/' + user + QStringLiteral("/****/"));
    if (m_objet) {
        tracer(QStringLiteral("ReOpen Base OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
        if (donnee != kOpen) {
            tracer(QStringLiteral(" Result OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
            return true;
        }
        // A new connection replaces the old one, which is closed rather than left open in
        // the application.
        abandonner(true);
    } else {
        tracer(QStringLiteral("Open Base OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
    }
    m_objet = m_s.fabrique.creer(erreur);
    if (!m_objet)
        return false;
    const ResultatAsset h = m_objet->OpenBaseAssetCnx(cnx, user, pwd);
    if (!h.erreur.isEmpty()) {
        erreur = h.erreur;
        return false;
    }
    m_handle = h.valeur;
    if (m_handle < 0) {
        tracer(QStringLiteral(" Erreur AmOpenConnection ") + QString::number(m_handle) + kCrLf);
        abandonner(false);
        return false;
    }
    tracer(QStringLiteral(" Result OpenBaseAssetCnx : ") + QString::number(m_handle) + kCrLf);
    return true;
}

bool FicheAssetManager::ticket(QString& donnee, QString& erreur)
{
    QString classe;
    QString matricule;
    qint32 idPersonne = 0;
    if (!donnee.trimmed().isEmpty()) {
        const QString entier = donnee;
        classe = common::ExtraireChampSlash(donnee);
        matricule = common::ExtraireChampSlash(donnee);
        if (classe.isEmpty()) {
            classe = QStringLiteral("INF");
            if (matricule.isEmpty())
                matricule = entier;
        }
        if (!matricule.isEmpty()) {
            const ResultatAsset id = m_objet->GetUserID(m_handle, matricule);
            if (!id.erreur.isEmpty()) {
                erreur = id.erreur;
                return false;
            }
            idPersonne = id.valeur;
            if (idPersonne < 0) {
                m_objet->CloseBaseAssetCnx(m_handle);
                tracer(QStringLiteral(" Erreur APIGetUserIdByIDNo: ") + QString::number(idPersonne) + kCrLf);
                abandonner(false);
                return false;
            }
        }
    }
    QString probleme = m_s.settings.LireGestion(crmkeys::kAsset, crmkeys::kProbleme);
    if (probleme.isEmpty())
        probleme = crmkeys::kProblemeDefaut;
    QString solution = m_s.settings.LireGestion(crmkeys::kAsset, crmkeys::kSolution);
    if (solution.isEmpty())
        solution = crmkeys::kSolutionDefaut;
    const QString description = QStringLiteral("NewTicket:Description.SetValue(") + probleme + kCrLf.repeated(4) +
                                solution + u')';
    const QString commandeClasse =
        QStringLiteral("NewTicket:ProblemClass.SetValueWhere(Name = '") + classeCitee(classe) + QStringLiteral("')");

    if (idPersonne == 0) {
        tracer(QStringLiteral(" Matricule non trouvé ") + matricule + kCrLf);
        EnvoyerCommandeASSETManager(QStringLiteral("NewTicket()"));
        EnvoyerCommandeASSETManager(description);
        EnvoyerCommandeASSETManager(commandeClasse);
        return true;
    }
    const ResultatAsset parent = m_objet->GetPartentID(m_handle, idPersonne);
    if (!parent.erreur.isEmpty()) {
        erreur = parent.erreur;
        return false;
    }
    if (parent.valeur < 0) {
        m_objet->CloseBaseAssetCnx(m_handle);
        tracer(QStringLiteral(" Erreur GetPersonParentId&: ") + QString::number(parent.valeur) + kCrLf);
        abandonner(false);
        return false;
    }
    tracer(QStringLiteral(" Newticket ok IdContact = ") + QString::number(idPersonne) +
           QStringLiteral(" - IdParent : ") + QString::number(parent.valeur));
    EnvoyerCommandeASSETManager(QStringLiteral("NewTicket()"));
    EnvoyerCommandeASSETManager(QStringLiteral("NewTicket:Contact.SetValueWhere(lEmplDeptId = ") +
                                QString::number(idPersonne) + u')');
    EnvoyerCommandeASSETManager(QStringLiteral("NewTicket:Caller.SetValueWhere(lEmplDeptId = ") +
                                QString::number(parent.valeur) + u')');
    EnvoyerCommandeASSETManager(description);
    EnvoyerCommandeASSETManager(commandeClasse);
    tracer(QStringLiteral(" ** ") + kCrLf);
    return true;
}

void FicheAssetManager::EnvoyerCommandeASSETManager(const QString& commande)
{
    tracer(QStringLiteral(" EnvoyerCommandeASSETManager : ") + commande);
    QString topic = m_s.settings.LireParam(crmkeys::kSectionAsset, crmkeys::kCleAsset).trimmed();
    if (topic.isEmpty())
        topic = crmkeys::kTopicAsset;
    platform::DdeLink& lab = m_s.lab;
    lab.setLinkTopic(topic);
    if (!lab.setLinkMode(platform::DdeLink::kManuel)) {
        tracer(QStringLiteral(" EnvoyerCommandeASSETManager Topic : ") + topic + QStringLiteral(" * ERROR ") +
               lab.descriptionErreur());
        lab.setLinkTopic(QString());
        lab.setLinkMode(platform::DdeLink::kFerme);
        return;
    }
    if (!lab.LinkExecute(commande))
        tracer(QStringLiteral(" EnvoyerCommandeASSETManager Linkexecute : ") + commande + QStringLiteral(" *ERROR") +
               lab.descriptionErreur());
    lab.setLinkTopic(QString());
    lab.setLinkMode(platform::DdeLink::kFerme);
}

} // namespace dalvora::integrations
