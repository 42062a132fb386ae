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

class CstaDecoder final : public link::CstaEventDecoder {
public:
    explicit CstaDecoder(DecoderServices services);

    void DecoderActionCTI(QString& data) override;

    // RefComConsultation, which the dialling and the call windows read.
    qint32 RefComConsultation() const { return m_tools.RefComConsultation; }

private:
    // Steps 3 to 5; false when the message ends there.
    bool resoudreReference(Decoding& d);
    bool identificationFileAttente(Decoding& d);
    bool identificationFicheRappel(Decoding& d);
    void chargerFenetreCommunication();
    // Step 10; false when no record could be had.
    bool creerCom(Decoding& d);
    Suite dispatcher(Decoding& d);
    Suite identification(Decoding& d);
    Suite donneesTransferees(Decoding& d);
    void finCommune(Decoding& d);
    void afficherDansSystray(qint32 index);
    void rafraichir();

    EventTools m_tools;
    EstablishedCall m_etablie;
    SetupEvents m_miseEnRelation;
    ConnectedEvents m_connecte;
    ClearedEvent m_liberation;
    TransferredEvent m_transfert;
    ClearCallEvent m_finAppel;
    QueuedEvent m_attente;
    DivertedEvents m_deviation;
    AlertingEvent m_sonnerie;
    HeldEvent m_garde;
};

} // namespace dalvora::cti
