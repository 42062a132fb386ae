/*
 * Holds the open flag and signals it to the window: show() signals even when already open, close()
 * only on a real change.
 */
#include "logoffnotice.h"
#include "foundation/waits.h"

#include "common/linestatus.h"
#include "common/opcodes.h"
#include "foundation/serversender.h"
#include "platform/clock.h"

namespace dalvora::agent {

LogOffNotice::LogOffNotice(const foundation::SocketHolder& socket, QObject* parent)
    : QObject(parent), m_socket(socket)
{
}

void LogOffNotice::show()
{
    m_shown = true;
    Q_EMIT shown();
}

void LogOffNotice::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT closed();
}

void LogOffNotice::Cde_Ok_Click()
{
    if (foundation::FrameSink* socket = m_socket.ObjSocket()) {
        socket->SendSocket(common::opcode::OPWS_FinPause, QString());
        // The notice is still open while events run here; if one closes it, the later close() does
        // nothing.
        platform::pumpEvents(waits::kLogOffNoticePause, 0);
    }
    close();
}

} // namespace dalvora::agent
