/*
 * Answers a request for identification with nullopt after one trace line, opening no window.
 */
#include "app/wiring/pendingpeers.h"

#include "foundation/logs.h"

namespace dalvora::app {

std::optional<link::IdentificationAnswer> NoIdentificationWindow::ask()
{
    m_logs.TraceInfo(QStringLiteral(" Fenetre d'identification absente"));
    return std::nullopt;
}

} // namespace dalvora::app
