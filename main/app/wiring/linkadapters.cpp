/*
 * Gives the agent window, the decoder and the login narrow access to the link, the profile, the
 * session and the history database. LinkProfileView asks the underlying objects at each call and
 * keeps no copy of their values. LinkCloseNotices turns most steps of the link close into signals,
 * and calls the dialler card and the identification window's owner directly.
 */
#include "app/wiring/linkadapters.h"

#include "app/wiring/identificationwiring.h"

#include "agent/agentmenu.h"
#include "agent/connectfrm.h"
#include "foundation/dialercard.h"
#include "history/agentdb.h"
#include "session/agentprofile.h"
#include "session/agentstatemessages.h"
#include "session/qualificationcodes.h"
#include "link/ctilink.h"
#include "session/linkaccess.h"
#include "session/linksession.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"
#include "foundation/userquestions.h"

#include <QSqlQuery>

namespace dalvora::app {

bool LinkProfileView::FlagInitConnexion() const { return m_link.flags().Flag_InitConnexion(); }
bool LinkProfileView::FlagConnexionOK() const { return m_link.flags().Flag_ConnexionOK(); }
bool LinkProfileView::FlagStat() const { return m_profile.Flag_Stat; }
bool LinkProfileView::FlagRenvPause() const { return m_profile.Flag_RenvPause; }
// The caller's name comes with the ACD call message, which the cards subsystem will keep.
QString LinkProfileView::NomAppelant() const { return m_session.NomAppelant; }
// m_states stays null until setStateMessages is called; up to then the text is empty.
QString LinkProfileView::InfoTacheACD() const { return m_states ? m_states->TexteEtatACD() : QString(); }
QString LinkProfileView::NumeroMessagerie() const { return m_profile.NumeroMessagerie; }
void LinkProfileView::ClearEtatACDPrecedent() { m_link.flags().setEtatACDPrecedent(false); }
void LinkProfileView::CloseLinkWindow() { m_access.closeAndUnload(); }
bool LinkProfileView::FlagRenvoi() const { return m_profile.Flag_Renvoi; }
bool LinkProfileView::Flag_Enr() const { return m_profile.Flag_Enr; }
// False until setQualifications has handed over the lists, as for the outgoing side below.
bool LinkProfileView::NbQualifIN() const { return m_qualifications && m_qualifications->NbQualifIN(); }
bool LinkProfileView::NbQualifOUT() const { return m_qualifications && m_qualifications->NbQualifOUT(); }
bool LinkProfileView::Flag_AnnuaireVisible() const { return m_session.Flag_HideAnnuaire; }
bool LinkProfileView::Flag_ProtocoleTexte() const { return m_link.flags().Flag_ProtocoleTexte(); }
void LinkProfileView::clearLigneEcoute() { m_session.LigneEcoute.clear(); }

// The voice-mail windows go with the link; their owner hears it through this signal.
void LinkCloseNotices::unloadLinkWindows() { Q_EMIT voiceMailWindowsUnloaded(); }
// Emitting a signal with no receiver does nothing, so the close can go on even when no softphone
// is connected to it.
void LinkCloseNotices::unloadSoftphone() { Q_EMIT softphoneUnloadRequested(); }
void LinkCloseNotices::FermerWebService() { Q_EMIT webServiceClosing(); }
void LinkCloseNotices::showLostLink() { Q_EMIT lostLinkShown(); }
void LinkCloseNotices::FermerFicheAutoAcd() { m_card.FermerFicheAutoAcd(); }

void LinkCloseNotices::showDisconnected(const QString& tooltip) { Q_EMIT disconnectedShown(tooltip); }

// Works on the window it is given, because LinkCloseNotices holds no agent window of its own. Of
// the five entries set here, connection is the one left enabled.
void showAgentDisconnected(agent::ConnectFRM& window, const QString& tooltip)
{
    window.setTray(agent::AgentIcon::IconeAgentACDStop, tooltip);
    cti::MenuModel& menu = window.menu();
    menu.setEnabled(agent::menu::kMnuDeconnexion, false);
    menu.setEnabled(agent::menu::kMnuDisponible, false);
    menu.setEnabled(agent::menu::kMnuConnexion, true);
    menu.setEnabled(agent::menu::kMnuPauseCafe, false);
    menu.setEnabled(agent::menu::kMnuPostTraitement, false);
}

void LinkCloseNotices::unloadVoiceMailSession() { Q_EMIT voiceMailSessionUnloadRequested(); }
// The communications window is logic only.
void LinkCloseNotices::unloadSessionWindows() { Q_EMIT sessionWindowsUnloadRequested(); }
bool LinkCloseNotices::closeIdentificationWindow()
{
    // The owner is null until it is handed over, and then the answer is false. Afterwards
    // closeOnLinkLoss closes the window and tells whether one was open.
    return m_identification != nullptr && m_identification->closeOnLinkLoss();
}

void MessageInformationBox::information(const platform::WaitSite& site, const QString& text, const QString& title)
{
    m_questions.information(site, text, title);
}

void AgentDatabaseAccess::InitBaseDonnees() { m_db.InitBaseDonnees(); }

// An empty result means that the database did not open or the query failed. A history without
// entries is a valid count of 0, so callers must tell the two apart.
std::optional<qint64> AgentDatabaseAccess::countHistory()
{
    history::AgentDbSession session(m_db, m_db.databasePath(2));
    if (!session.isOpen())
        return std::nullopt;
    // Declared after the session, so the query is destroyed before the session whose database it
    // uses.
    QSqlQuery query(session.database());
    // COUNT(*) yields a single row, but the query starts ahead of it: next() must succeed before
    // value(0) can be read.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM Historique")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

} // namespace dalvora::app
