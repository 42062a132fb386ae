#include "integrations/servicecenter.h"

#include "cti/comrecord.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "integrations/crmtrace.h"
#include "platform/dde.h"

namespace dalvora::integrations {

QString EvenementServiceCenter::topic(const foundation::Settings& settings)
{
    const QString t = settings.LireParam(crmkeys::kPerigrine, crmkeys::kTopic).trimmed();
    return t.isEmpty() ? crmkeys::kTopicServiceCenter : t;
}

QString EvenementServiceCenter::commande(const QString& numero, const AppelServiceCenter& appel) const
{
    QString etat;
    switch (appel.Etat) {
    case cti::etat::kCommunication: etat = appel.AppelEntrant ? QStringLiteral("ComIN") : QStringLiteral("ComOUT"); break;
    case cti::etat::kSonnerie: etat = QStringLiteral("Son"); break;
    case cti::etat::kQueue: etat = QStringLiteral("Att"); break;
    default: break;
    }
    QString evt = m_s.settings.LireParam(crmkeys::kPerigrine, crmkeys::kEvt).trimmed();
    if (evt.isEmpty())
        evt = crmkeys::kEvtServiceCenter;
    const QStringList arguments{evt, QStringLiteral("Etat"), etat, QStringLiteral("Appelant"), valeurDde(numero),
                                QStringLiteral("Appelé"), valeurDde(appel.NumeroSDA)};
    QString c = QStringLiteral("[SystemEvent(");
    for (qsizetype i = 0; i < arguments.size(); ++i)
        c += (i ? QStringLiteral(",\"") : QStringLiteral("\"")) + arguments[i] + u'"';
    return c + QStringLiteral(")]");
}

void EvenementServiceCenter::erreur(bool kit)
{
    if (kit)
        m_s.trace.TraceVYLInfo(m_s.lab.descriptionErreur());
    else
        m_s.logs.TraceInfo(QStringLiteral(" ServiceCenter : ") + m_s.lab.descriptionErreur());
}

void EvenementServiceCenter::envoyer(const QString& numero, const AppelServiceCenter& appel)
{
    const QString c = commande(numero, appel);
    const bool kit = m_s.trace.KitOuvert();
    if (kit)
        m_s.trace.TraceVYLInfo(c);
    platform::DdeLink& lab = m_s.lab;
    lab.setLinkTopic(topic(m_s.settings));
    if (!lab.setLinkMode(platform::DdeLink::kManuel)) {
        erreur(kit);
        if (kit) {
            lab.setLinkTopic(QString());
            lab.setLinkMode(platform::DdeLink::kFerme);
        }
        return;
    }
    if (!lab.LinkExecute(c))
        erreur(kit);
    lab.setLinkMode(platform::DdeLink::kFerme);
    lab.setLinkTopic(QString());
}

} // namespace dalvora::integrations
