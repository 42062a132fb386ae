#include "app/wiring/pendingpeers.h"

#include "foundation/logs.h"

#include <QStringList>

namespace dalvora::app {

void ApplicationEventTrace::trace(int event, const QStringList& fields) const
{
    m_logs.TraceInfo(QStringLiteral(" Evenement application %1 : %2").arg(event).arg(fields.join(u'|')));
}

void ApplicationEventTrace::EnvoyerAppelTelephonique(const QString& appelant, const QString& appele)
{
    trace(1, {appelant, appele});
}
void ApplicationEventTrace::EnvoyerResultatAppel(const QString& numero, qint32 resultat)
{
    trace(4, {numero, QString::number(resultat)});
}
void ApplicationEventTrace::EnvoyerJournalAppelant(const QString& appelant, const QString& appele)
{
    trace(5, {appelant, appele});
}
void ApplicationEventTrace::EnvoyerCommunicationTelephonique(const QString& appelant, const QString& appele)
{
    trace(6, {appelant, appele});
}
void ApplicationEventTrace::EnvoyerFinCommunicationTelephonique(const QString& appelant, const QString& appele)
{
    trace(8, {appelant, appele});
}
void ApplicationEventTrace::EnvoyerEvtCsta(const QString& code, const QString& refCom,
                                           const QString& correspondant, const QString& appele)
{
    trace(9, {code, refCom, correspondant, appele});
}
void ApplicationEventTrace::EnvoyerEvtScriptACD(const QString& data) { trace(28, {data}); }

void ApplicationEventTrace::EnvoyerEvtDataFromAutomateCrm(const QString& data) { trace(25, {data}); }

void ApplicationEventTrace::EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data) { trace(26, {data}); }

void ApplicationEventTrace::EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data) { trace(27, {data}); }
void ApplicationEventTrace::EnvoyerEvtCallACD(const QString& refCom, const QString& nomACD,
                                              const QString& tempsAttente)
{
    trace(29, {refCom, nomACD, tempsAttente});
}
// No local-line client exists before the application interface does.
std::optional<QString> ApplicationEventTrace::texteAppelFictif(qint32) const { return std::nullopt; }
void ApplicationEventTrace::EnvoyerEvtAgentACD(qint16 etat) { trace(10, {QString::number(etat)}); }
void ApplicationEventTrace::EnvoyerEvtVYLQuit() { trace(17, {}); }
void ApplicationEventTrace::EnvoyerRequestIdentification(qint32 refAppel, const QString& appelant,
                                                         const QString& appele)
{
    trace(3, {QString::number(refAppel), appelant, appele});
}
// The CRM integrations will provide this.
void ApplicationEventTrace::CrmIdentification(qint32, const QString&, const QString&) {}

std::optional<link::IdentificationAnswer> NoIdentificationWindow::ask()
{
    m_logs.TraceInfo(QStringLiteral(" Fenetre d'identification absente"));
    return std::nullopt;
}

} // namespace dalvora::app
