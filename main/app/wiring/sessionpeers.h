#pragma once
// The call side of the server's ACD session messages: the call table with its forwarding
// slots and dialler record, and the windows of the previous call.
#include "session/acdpeers.h"

namespace dalvora::calls { class IncomingCallPopup; }
namespace dalvora::queues { class WaitingCallMessages; }
namespace dalvora::features { class QualificationPickers; }
namespace dalvora::cti {
class CommunicationWindow;
class Pabx;
class TabCom;
class TabRenvoi;
struct CallAnnouncements;
} // namespace dalvora::cti

namespace dalvora::app {

class CallTableSide final : public session::CallSide {
public:
    CallTableSide(cti::TabCom& calls, const cti::TabRenvoi& forwardings, const cti::Pabx& pabx,
                  cti::CallAnnouncements& announcements)
        : m_calls(calls), m_forwardings(forwardings), m_pabx(pabx), m_announcements(announcements)
    {
    }
    void InitTableCom() override;
    std::optional<session::CallInCommunication> ChercherComEnCours() const override;
    bool EstRenvoiInterneActif() const override;
    bool Flag_RenvoiAdministratif() const override;
    qint16 TypePABX() const override;
    void clearDiallerCall() override;

private:
    cti::TabCom& m_calls;
    const cti::TabRenvoi& m_forwardings;
    const cti::Pabx& m_pabx;
    cti::CallAnnouncements& m_announcements;
};

// The pop-up, the communications window, the per-queue windows and the ACD qualification
// picker. The business-code window (ObjCodeAffaire) has nothing in the program that opens
// it, so there is none to hide.
class PreviousCallPutAway final : public session::PreviousCallWindows {
public:
    PreviousCallPutAway(calls::IncomingCallPopup& popup, cti::CommunicationWindow& communication,
                        queues::WaitingCallMessages& queues, features::QualificationPickers& qualification)
        : m_popup(popup), m_communication(communication), m_queues(queues), m_qualification(qualification)
    {
    }
    void hidePopUps() override;
    void hideQueueWindows() override;
    bool unloadCommunicationWindow() override;
    void hideCommunicationWindow() override;

private:
    calls::IncomingCallPopup& m_popup;
    cti::CommunicationWindow& m_communication;
    queues::WaitingCallMessages& m_queues;
    features::QualificationPickers& m_qualification;
};

} // namespace dalvora::app
