/*
 * Answers the call code's questions and requests by passing each one straight to the object that
 * holds the answer. Nothing is cached, so a change in the profile, the session or the link flags
 * shows at the next read. Two peers arrive after construction: the decoder, through setDecoder,
 * and the cards, through setCards. Until then the methods that need them give a neutral answer (0,
 * false or a null pointer) or do nothing. Everything is held by reference or pointer, so the
 * objects behind must outlive these adapters.
 */
#include "app/wiring/callpeers.h"

#include "calls/failurewatch.h"
#include "calls/incomingcall.h"
#include "cti/cstadecoder.h"
#include "cti/tabcom.h"
#include "features/campaigncard.h"
#include "features/lostcallcard.h"
#include "features/qualificationpicker.h"
#include "features/webcallcard.h"
#include "foundation/dialercard.h"
#include "history/directorylookup.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "session/linksession.h"
#include "queues/waitingcallmessages.h"

#include <QClipboard>
#include <QGuiApplication>

namespace dalvora::app {

bool LinkCallContext::Flag_Redirection() const { return m_profile.Flag_Redirection; }
bool LinkCallContext::Flag_Supervision() const { return m_profile.Flag_Supervision; }
bool LinkCallContext::Flag_FctPark() const { return m_session.Flag_FctPark; }
bool LinkCallContext::Flag_Binaire5() const { return m_profile.Flag_Binaire5; }
bool LinkCallContext::Flag_ProtocoleTexte() const { return m_flags.Flag_ProtocoleTexte(); }
// The secretary's extension comes with the features subsystem.
QString LinkCallContext::Poste_Secretaire() const { return m_profile.Poste_Secretaire; }
QString LinkCallContext::NumeroMessagerie() const { return m_profile.NumeroMessagerie; }
QString LinkCallContext::LigneEcoute() const { return m_session.LigneEcoute; }
// Writes to the shared session, so every other reader of that session sees the line empty from now
// on.
void LinkCallContext::clearLigneEcoute() { m_session.LigneEcoute.clear(); }
// 0 stands for no decoder yet: the pop-up holds this context before setDecoder is called.
qint32 LinkCallContext::RefComConsultation() const { return m_decoder ? m_decoder->RefComConsultation() : 0; }
bool LinkCallContext::Flag_Enr() const { return m_profile.Flag_Enr; }
bool LinkCallContext::Flag_Vorka() const { return m_profile.Flag_Vorka; }
QString LinkCallContext::VersionZOR() const { return m_session.VersionZOR; }
QString LinkCallContext::TextePark(qint32 index) const { return m_calls[index].IdAppel; }

bool AutoAnswerArmView::isEnabled() const { return m_window.isEnabled(); }
void AutoAnswerArmView::disable() { m_window.disable(); }

void PopupCallWindow::AffichageCallWindows(qint32 index) { m_popup.AffichageCallWindows(index); }
void PopupCallWindow::Unload() { m_popup.Unload(); }

void CallFeatureAccess::SignalerAppelJournal(const QString& tel, const QString& nameText)
{
    // Only emits: with no receiver connected the notice is lost, since nothing is kept here.
    Q_EMIT missedCallReported(tel, nameText);
}

void CallFeatureAccess::newDirectoryCard(const QString& numberValue) { Q_EMIT directoryCardRequested(numberValue); }

QString CallFeatureAccess::FindInDirectory(const QString& numberValue) const
{
    return m_directory.RechercheRépertoire(numberValue);
}

void CallFeatureAccess::copyToClipboard(const QString& content)
{
    // Without a clipboard the text is dropped silently.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(content);
}

bool CallFeatureAccess::Flag_AttenteACD() const { return m_queues.Flag_AttenteACD(); }

void CallFeatureAccess::IdentificationAttAll(const QString& identification)
{
    m_queues.IdentificationAttAll(identification);
}

void CallFeatureAccess::IdentificationAtt(qint32 acd, const QString& identification)
{
    m_queues.IdentificationAtt(acd, identification);
}

void CallFeatureAccess::IdentificationApplication(qint32 reference, const QString& nameText)
{
    m_queues.IdentificationApplication(reference, nameText);
}

// False until setCards has run, the same answer as when no call-back is in progress.
bool CallFeatureAccess::Flag_RappelEnCours() const { return m_cards && m_cards->lostCall.Flag_RappelEnCours(); }

bool CallFeatureAccess::Flag_FicheWebCall() const { return m_cards && m_cards->webCall.Flag_FicheWebCall(); }

void CallFeatureAccess::nameCallBackCard(const QString& nameText, bool waitingEnd)
{
    // A name that comes before the cards are set is dropped, not kept for later.
    if (!m_cards)
        return;
    // The flag picks the card's entry point: true hands the name over as the decoder's answer,
    // false just sets the client name property.
    if (waitingEnd)
        m_cards->lostCall.nameFromDecoder(nameText);
    else
        m_cards->lostCall.setProperty_NameClient(nameText);
}

void CallFeatureAccess::nameWebCallCard(const QString& nameText, bool waitingEnd)
{
    if (!m_cards)
        return;
    // Same choice as for the call-back card, applied to the web call card.
    if (waitingEnd)
        m_cards->webCall.nameFromDecoder(nameText);
    else
        m_cards->webCall.setProperty_NameClient(nameText);
}

std::shared_ptr<cti::QualificationWindow> CallFeatureAccess::openQualification(bool incoming, const QString& tel,
                                                                                  const QString& name, qint32 index)
{
    // The result is null before setCards, so a caller must test it before using the window. The
    // pickers get the four arguments unchanged.
    return m_cards ? m_cards->pickers.openForCall(incoming, tel, name, index) : nullptr;
}

bool CallFeatureAccess::Flag_AppelAutomate() const { return m_cards && m_cards->dialer.Flag_AppelAutomate; }

void CallFeatureAccess::offerDiallerCardCommand()
{
    // Before setCards the offer is skipped and not repeated afterwards.
    if (m_cards)
        m_cards->campaign.offerReschedule();
}

} // namespace dalvora::app
