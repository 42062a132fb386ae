#include "linklog.h"

#include "foundation/logs.h"

namespace dalvora::link {

void FoundationLinkLog::TraceInfo(const QString& text) { m_logs.TraceInfo(text); }

void FoundationLinkLog::LogErreur(const QString& where, const QString& description)
{
    m_logs.LogErreur(where, description);
}

} // namespace dalvora::link
