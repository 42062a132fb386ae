#include "app/wiring/pendingowners.h"

#include "foundation/logs.h"
#include "session/loginacceptance.h"
#include "session/qualificationmessages.h"
#include "session/servernotices.h"

namespace dalvora::app {

void PendingOwners::request(const QString& what) const
{
    m_logs.TraceInfo(QStringLiteral(" Demande sans suite : ") + what);
}

void PendingOwners::wire(const Sources& s) const
{
    const auto trace = [this](const char* what) { return [this, what] { request(QString::fromUtf8(what)); }; };
    QObject::connect(&s.acceptance, &link::LoginAcceptance::messageMenuHidden, &s.acceptance,
                     trace("menu des messages masque"));
    QObject::connect(&s.acceptance, &link::LoginAcceptance::infoRequested, &s.acceptance,
                     [this](const QString& text) { request(QStringLiteral("fenetre FormInfo : ") + text); });
    QObject::connect(&s.qualifications, &link::QualificationMessages::qualificationWindowRequested, &s.qualifications,
                     [this](int index, const QString& numero, const QString&, const QString&, const QString& ref) {
                         request(QStringLiteral("fenetre de qualification, liste ") + QString::number(index)
                                 + QStringLiteral(", appel ") + ref + QStringLiteral(" ") + numero);
                     });
}

} // namespace dalvora::app
