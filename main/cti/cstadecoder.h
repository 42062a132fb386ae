#pragma once
// DécoderActionCTI: one CSTA event (opcode 9999, "<device>|<code>|<reference>|<fields>|")
// decoded completely: the reference resolved against the call table, the call's record
// found or created, the event's own handling, then the common end that shows the
// communications window or the tray call window and sets the action buttons.
#include "cti/alertingevent.h"
#include "cti/clearcallevent.h"
#include "cti/clearedevent.h"
#include "cti/connectedevents.h"
#include "cti/divertedevents.h"
#include "cti/establishedcall.h"
#include "cti/eventtools.h"
#include "cti/heldevent.h"
#include "cti/queuedevent.h"
#include "cti/setupevents.h"
#include "cti/transferredevent.h"
#include "session/dispatchhandlers.h"

namespace dalvora::cti {

class CstaDecoder final : public session::CstaEventDecoder {
public:
    explicit CstaDecoder(DecoderServices services);

    void DecoderActionCTI(QString& data) override;

    // RefComConsultation, which the dialling and the call windows read.
    qint32 RefComConsultation() const { return m_tools.RefComConsultation; }

private:
    // The call the reference names: ConmTrf the call of the communication list's last item,
    // ComEnCours the call in communication (whose window command 17 hides the window and
    // ends the message), any other reference the call's number. False when the message ends
    // there.
    bool resolveReference(Decoding& d);
    bool identifyFileAttente(Decoding& d);
    bool identifyCallBackCard(Decoding& d);
    void loadCommunicationWindow();
    // A free record of the call table for the event's call, in the idle state, with its item
    // in the communication list; false when the table is full.
    bool createCom(Decoding& d);
    Next dispatcher(Decoding& d);
    Next identification(Decoding& d);
    Next transferredData(Decoding& d);
    void finishCommon(Decoding& d);
    void showInSystray(qint32 index);
    void refresh();

    EventTools m_tools;
    EstablishedCall m_established;
    SetupEvents m_setup;
    ConnectedEvents m_connected;
    ClearedEvent m_cleared;
    TransferredEvent m_transferred;
    ClearCallEvent m_clearCall;
    QueuedEvent m_queued;
    DivertedEvents m_diverted;
    AlertingEvent m_alerting;
    HeldEvent m_held;
};

} // namespace dalvora::cti
