/*
 * Turns requests that have no owner into trace lines.
 */
#include "app/wiring/pendingowners.h"

#include "foundation/logs.h"
#include "session/loginacceptance.h"

namespace dalvora::app {

void PendingOwners::request(const QString& what) const
{
    m_logs.TraceInfo(QStringLiteral(" Demande sans suite : ") + what);
}

void PendingOwners::wire(const Sources& s) const
{
    // Each slot keeps this object's address and the text's pointer, so this object must outlive
    // the connection and the text should be a literal.
    const auto trace = [this](const char* what) { return [this, what] { request(QString::fromUtf8(what)); }; };
    QObject::connect(&s.acceptance, &link::LoginAcceptance::messageMenuHidden, &s.acceptance,
                     trace("menu des messages masque"));
}

} // namespace dalvora::app
