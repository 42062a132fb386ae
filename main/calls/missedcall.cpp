/*
 * Sends a missed call one of two ways, never both: as a frame on the server socket when
 * Flag_Binaire5 is set, otherwise as the local AvertirMsg signal.
 */
#include "calls/missedcall.h"

#include "calls/callcontext.h"
#include "calls/callsettings.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"

namespace dalvora::calls {

MissedCallSignal::MissedCallSignal(const foundation::Settings& settings, const CallContext& context,
                                   const foundation::SocketHolder& socket, QObject* parent)
    : QObject(parent), m_settings(settings), m_context(context), m_socket(socket)
{
}

void MissedCallSignal::SignalerAppelJournal(const QString& tel, const QString& nameText)
{
    if (m_context.Flag_Binaire5()) {
        // Without a socket the report is dropped, and the return below still keeps the local
        // notice from showing.
        if (foundation::FrameSink* socket = m_socket.ObjSocket())
            socket->SendSocket(common::opcode::OPWS_AppelNonRepondu, common::FieldString().add(tel).add(nameText).text());
        return;
    }
    // A number made of spaces counts as empty and needs the setting at kOui.
    if (tel.trimmed().isEmpty()
        && m_settings.LireParam(sections::kJournal, keys::kKeepTelNull) != foundation::values::kOui)
        return;
    Q_EMIT AvertirMsg(1);
}

} // namespace dalvora::calls
