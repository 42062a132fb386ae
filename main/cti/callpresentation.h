#pragma once
// The call-presentation routines as the CSTA event decoder calls them, each handed to the
// object that does it: the auto-answer, the incoming-call window, the ring, the call labels
// and the action buttons of the communications window.
#include "cti/decoderports.h"

namespace dalvora::cti {

class ActionButtons;
class AutoAnswer;
class CallLabels;
class IncomingRing;

// The incoming-call window FrmCall as the decoder drives it (the call windows own it).
class IncomingCallWindow {
public:
    virtual ~IncomingCallWindow() = default;
    // Shows the window for the call of record index, at its saved place, on top and
    // without taking the focus.
    virtual void AffichageCallWindows(qint32 index) = 0;
    virtual void Unload() = 0;
};

class CallPresentation final : public CallWindows {
public:
    struct Parts {
        AutoAnswer& autoAnswer;
        IncomingCallWindow& frmCall;
        IncomingRing& ring;
        CallLabels& labels;
        ActionButtons& buttons;
    };

    explicit CallPresentation(Parts parts) : m_parts(parts) {}

    void DecrocherCom(qint32 index) override;
    // content is not used: the window builds its line from the record.
    void AffichageCallWindows(qint32 index, const QString& content) override;
    void JouerSonAppelEntrant() override;
    void UnloadFrmCall() override;
    void Affichage_ecran_telephonique() override;
    void AffecterBoutonsCom() override;

private:
    Parts m_parts;
};

} // namespace dalvora::cti
