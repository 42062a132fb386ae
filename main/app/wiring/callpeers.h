#pragma once
// The call features as the decoder and the dialling reach them: the link's profile for the
// dialling, and the feature windows of the decoder over the history and calls objects.
#include "calls/callcontext.h"
#include "calls/communicationframe.h"
#include "cti/actionbuttons.h"
#include "cti/callpresentation.h"
#include "cti/autoanswer.h"
#include "cti/decoderports.h"

#include <QObject>
#include <optional>

namespace dalvora::history { class DirectoryLookup; }
namespace dalvora::queues { class WaitingCallMessages; }
namespace dalvora::calls {
class AutoAnswerWindow;
class IncomingCallPopup;
} // namespace dalvora::calls
namespace dalvora::cti {
class CstaDecoder;
class TabCom;
} // namespace dalvora::cti
namespace dalvora::foundation { class DialerCard; }
namespace dalvora::features {
class CampaignCard;
class LostCallCard;
class QualificationPickers;
class WebCallCard;
} // namespace dalvora::features
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session

namespace dalvora::app {

// The profile as the dialling, the pop-up and the action buttons read it. The decoder,
// which is built on the pop-up, is wired once after it.
class LinkCallContext final : public calls::CallContext, public cti::ButtonRights, public calls::CommunicationProfile {
public:
    LinkCallContext(const link::LinkFlags& flags, const session::AgentProfile& profile, session::LinkSession& session,
                    const cti::TabCom& calls)
        : m_flags(flags), m_profile(profile), m_session(session), m_calls(calls)
    {
    }
    void setDecoder(const cti::CstaDecoder& decoder) { m_decoder = &decoder; }
    bool Flag_Enr() const override;
    bool Flag_Vorka() const override;
    QString VersionZOR() const override;
    bool Flag_Redirection() const override;
    bool Flag_Supervision() const override;
    bool Flag_FctPark() const override;
    bool Flag_Binaire5() const override;
    bool Flag_ProtocoleTexte() const override;
    QString Poste_Secretaire() const override;
    QString NumeroMessagerie() const override;
    QString LigneEcoute() const override;
    void clearLigneEcoute() override;
    qint32 RefComConsultation() const override;
    // The call's park key: the server's call id that came with its SIP channel.
    QString TextePark(qint32 index) const override;

private:
    const link::LinkFlags& m_flags;
    const session::AgentProfile& m_profile;
    session::LinkSession& m_session;
    const cti::TabCom& m_calls;
    const cti::CstaDecoder* m_decoder = nullptr;
};

// TimerAutoAnswer of the dial pad as the decoder's answer routine sees it.
class AutoAnswerArmView final : public cti::AutoAnswerArm {
public:
    explicit AutoAnswerArmView(calls::AutoAnswerWindow& window) : m_window(window) {}
    bool isEnabled() const override;
    void disable() override;

private:
    calls::AutoAnswerWindow& m_window;
};

// The incoming-call pop-up as the decoder's presentation drives it.
class PopupCallWindow final : public cti::IncomingCallWindow {
public:
    explicit PopupCallWindow(calls::IncomingCallPopup& popup) : m_popup(popup) {}
    void AffichageCallWindows(qint32 index) override;
    void Unload() override;

private:
    calls::IncomingCallPopup& m_popup;
};

// The cards and pickers the decoder reaches once the call features are built.
struct DecoderCards {
    features::QualificationPickers& pickers;
    features::LostCallCard& lostCall;
    features::WebCallCard& webCall;
    features::CampaignCard& campaign;
    const foundation::DialerCard& dialer;
};

// The directory lookup and the clipboard are served here, the identification answers go to
// the queue displays, the missed-call notice and the new directory card go out as signals (the calls subsystem's
// MissedCallSignal takes it); the call-back cards, the qualification pickers and the
// campaign card once they are set.
class CallFeatureAccess final : public QObject, public cti::CallFeatureWindows {
    Q_OBJECT
public:
    CallFeatureAccess(const history::DirectoryLookup& directory, queues::WaitingCallMessages& queues,
                      QObject* parent = nullptr)
        : QObject(parent), m_directory(directory), m_queues(queues)
    {
    }
    void SignalerAppelJournal(const QString& tel, const QString& nameText) override;
    QString FindInDirectory(const QString& numberValue) const override;
    void copyToClipboard(const QString& content) override;
    bool Flag_AttenteACD() const override;
    void IdentificationAttAll(const QString& identification) override;
    void IdentificationAtt(qint32 acd, const QString& identification) override;
    void IdentificationApplication(qint32 reference, const QString& nameText) override;
    void newDirectoryCard(const QString& numberValue) override;
    // The cards are built after the decoder, which is wired to them once here.
    void setCards(const DecoderCards& cards) { m_cards.emplace(cards); }
    bool Flag_RappelEnCours() const override;
    bool Flag_FicheWebCall() const override;
    void nameCallBackCard(const QString& nameText, bool waitingEnd) override;
    void nameWebCallCard(const QString& nameText, bool waitingEnd) override;
    std::shared_ptr<cti::QualificationWindow> openQualification(bool incoming, const QString& correspondentTel,
                                                                  const QString& correspondentName,
                                                                  qint32 idRefCom) override;
    bool Flag_AppelAutomate() const override;
    void offerDiallerCardCommand() override;

Q_SIGNALS:
    void missedCallReported(const QString& tel, const QString& nameText);
    // The directory window is to start a new contact for that number.
    void directoryCardRequested(const QString& numberValue);

private:
    const history::DirectoryLookup& m_directory;
    queues::WaitingCallMessages& m_queues;
    std::optional<DecoderCards> m_cards;
};

} // namespace dalvora::app
