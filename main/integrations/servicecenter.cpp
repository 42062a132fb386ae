/*
 * Sends one system event for a call to ServiceCenter over DDE. The sender composes the command,
 * copies it to the trace when that is open, then sets the topic, opens the link, executes the
 * command and closes the link again. The topic has to be set before the link opens, since it names
 * the conversation to open.
 */
#include "integrations/servicecenter.h"
#include "foundation/waits.h"

#include "cti/comrecord.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "integrations/crmtrace.h"
#include "platform/dde.h"

namespace dalvora::integrations {

QString ServiceCenterEventSender::topic(const foundation::Settings& settings)
{
    // A setting of blanks alone counts as unset and gives the default.
    const QString t = settings.LireParam(crmkeys::kPerigrine, crmkeys::kTopic).trimmed();
    return t.isEmpty() ? crmkeys::kTopicServiceCenter : t;
}

QString ServiceCenterEventSender::commandText(const QString& numberValue, const ServiceCenterCall& callInfo) const
{
    QString etat;
    switch (callInfo.Etat) {
    case cti::etat::kCommunication: etat = callInfo.AppelEntrant ? QStringLiteral("ComIN") : QStringLiteral("ComOUT"); break;
    case cti::etat::kSonnerie: etat = QStringLiteral("Son"); break;
    case cti::etat::kQueue: etat = QStringLiteral("Att"); break;
    // Another state leaves etat empty; it still goes out as "", so the arguments after it keep
    // their places.
    default: break;
    }
    QString evt = m_s.settings.LireParam(crmkeys::kPerigrine, crmkeys::kEvt).trimmed();
    if (evt.isEmpty())
        evt = crmkeys::kEvtServiceCenter;
    const QStringList arguments{evt, QStringLiteral("Etat"), etat, QStringLiteral("Appelant"), ddeValue(numberValue),
                                QStringLiteral("Appelé"), ddeValue(callInfo.NumeroSDA)};
    // Arguments alternate between a name and its value after the event name. With event E, a
    // ringing call starts [SystemEvent("E","Etat","Son","Appelant", and so on.
    QString c = QStringLiteral("[SystemEvent(");
    for (qsizetype i = 0; i < arguments.size(); ++i)
        c += (i ? QStringLiteral(",\"") : QStringLiteral("\"")) + arguments[i] + u'"';
    return c + QStringLiteral(")]");
}

void ServiceCenterEventSender::error(bool kit)
{
    if (kit)
        m_s.trace.TraceVYLInfo(m_s.lab.errorDescription());
    else
        m_s.logs.TraceInfo(QStringLiteral(" ServiceCenter : ") + m_s.lab.errorDescription());
}

void ServiceCenterEventSender::send(const QString& numberValue, const ServiceCenterCall& callInfo)
{
    const QString c = commandText(numberValue, callInfo);
    // Read once, so the command and its errors are reported to the same place throughout the
    // event.
    const bool kit = m_s.trace.KitOuvert();
    if (kit)
        m_s.trace.TraceVYLInfo(c);
    platform::DdeLink& lab = m_s.lab;
    lab.setLinkTopic(topic(m_s.settings));
    if (!lab.setLinkMode(waits::kServiceCenterExecute, platform::DdeLink::kManual)) {
        error(kit);
        if (kit) {
            lab.setLinkTopic(QString());
            lab.setLinkMode(waits::kServiceCenterExecute, platform::DdeLink::kClosed);
        }
        return;
    }
    // A refused command is reported and still falls through to the closing below, so the
    // conversation does not stay open.
    if (!lab.LinkExecute(waits::kServiceCenterExecute, c))
        error(kit);
    lab.setLinkMode(waits::kServiceCenterExecute, platform::DdeLink::kClosed);
    lab.setLinkTopic(QString());
}

} // namespace dalvora::integrations
