/*
 * Keeps the prompt's open flag and turns its OK button into a connection request.
 */
#include "agent/lostlinkprompt.h"

#include "link/linkflags.h"

namespace dalvora::agent {

LostLinkPrompt::LostLinkPrompt(const link::LinkFlags& flags, QObject* parent) : QObject(parent), m_flags(flags) {}

void LostLinkPrompt::show()
{
    m_shown = true;
    Q_EMIT shown();
}

void LostLinkPrompt::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT closed();
}

void LostLinkPrompt::CdeOk_Click()
{
    // The log-in may have been accepted again while the prompt was open; OK then just closes it.
    if (!m_flags.Flag_CnxAcceptee())
        Q_EMIT connectionRequested();
    close();
}

} // namespace dalvora::agent
