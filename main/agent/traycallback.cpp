/*
 * Routes tray mouse messages and menu entry names to the agent state, the status bar and the
 * server, and turns what other windows must do into signals. TrayEvent handles the icon's clicks
 * and MenuClick the entries; the two meet in the menu that PrepareMenu adjusts before it opens.
 * The break and ready commands depend on the link flags: without a connection they set the agent's
 * final state here, with one the server's answer decides it.
 */
#include "traycallback.h"
#include "foundation/waits.h"

#include "agent/agentconnector.h"
#include "agent/agentlink.h"
#include "agent/agentmenu.h"
#include "agent/connectfrm.h"
#include "agent/logoff.h"
#include "agent/stateicons.h"
#include "agent/statusbar.h"
#include "agent/statusbarsettings.h"
#include "common/opcodes.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"

namespace dalvora::agent {

TrayCallback::TrayCallback(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    // Single shot: choosing the configuration entry again before the delay has run restarts the
    // wait, so one request goes out.
    m_timeConfig.setSingleShot(true);
    m_timeConfig.setInterval(m_s.durations.timeConfigDelay);
    connect(&m_timeConfig, &QTimer::timeout, this, &TrayCallback::configurationRequested);
}

void TrayCallback::TrayEvent(int message)
{
    // Recorded before the busy test, so lastMessage() also shows a message that is then dropped.
    m_lastMessage = message;
    if (m_busy)
        return;
    // Held across the emit as well: a handler that runs a nested loop for the popup keeps further
    // tray events out until it returns.
    m_busy = true;
    if (message == kLeftButtonUp) {
        toggleBar();
    } else if (message == kRightButtonUp) {
        PrepareMenu();
        Q_EMIT popupRequested();
    }
    m_busy = false;
}

void TrayCallback::toggleBar()
{
    StatusBar& bar = m_s.bar;
    // Only an initialised link lets the click show the standard bar; without one the click either
    // goes to the Nortel bar or hides the standard one.
    if (m_s.link.FlagInitConnexion()) {
        if (bar.isVisible())
            bar.setVisible(false);
        else
            bar.showAtSavedPosition();
    } else if (m_s.pabx.isNortel()) {
        Q_EMIT nortelBarToggleRequested();
    } else {
        bar.setVisible(false);
    }
}

void TrayCallback::PrepareMenu()
{
    // Without the recording right the entry's visibility is left as it was.
    if (m_s.profile.FlagEnr())
        m_s.agent.menu().setVisible(menu::kMnuEnregistreur, m_s.calls.ChercherComEnCours() != 0);
}

void TrayCallback::MenuClick(const QString& name)
{
    // The order fixes the language numbers: position plus one, so kMnuEnglish at index 1 gives
    // language 2.
    static const QString languages[] = {menu::kMnuFrench, menu::kMnuEnglish, menu::kMnuGerman, menu::kMnuCatalan,
                                      menu::kMnuEspagnol};
    for (int i = 0; i < 5; ++i) {
        if (name == languages[i]) {
            ChooseLanguage(i + 1);
            return;
        }
    }
    if (name == menu::kMnuPauseCafe)
        MnuPauseCafe_Click();
    else if (name == menu::kMnuPostTraitement)
        MnuPostTraitement_Click();
    else if (name == menu::kMnuDisponible)
        Mnudisponible_Click();
    else if (name == menu::kMnuEnregistreur)
        Q_EMIT recordingRequested();
    else if (name == menu::kMnuConfiguration)
        m_timeConfig.start();
    else if (name == menu::kMnuStat)
        Q_EMIT statisticsRequested();
    else if (name == menu::kMnuSupervision)
        Q_EMIT supervisionRequested();
    else if (name == menu::kMnuReceptionAppelsACD)
        Q_EMIT acdGroupsRequested();
    else if (name == menu::kMnuConnexion && m_s.connector != nullptr)
        m_s.connector->MnuConnexion_Click();
    else if (name == menu::kMnuDeconnexion)
        m_s.logOff.MnuDeconnexion_Click();
    else if (name == menu::kMnuQuitter)
        m_s.logOff.MnuQuitter_Click();
}

void TrayCallback::MnuPauseCafe_Click()
{
    if (m_s.socket.ObjSocket() != nullptr) {
        m_s.sender.EnvoyerServeur(common::opcode::OPWS_PausePersonnelle, QString());
        // The link flags below are read after this pause, so a change made while events are pumped
        // counts.
        platform::pumpEvents(waits::kTrayBreakPause, 0);
    }
    // While the server monitors the agent, its answer changes the state.
    if (m_s.link.FlagInitConnexion() || m_s.link.FlagConnexionOK())
        return;
    m_s.agent.setAgentACD(etat::kNotReady);
    m_s.agent.menu().setEnabled(menu::kMnuPauseCafe, false);
    m_s.agent.menu().setEnabled(menu::kMnuPostTraitement, false);
    m_s.agent.setTray(AgentIcon::FeuPauseCafe, m_s.texts.ReadString(textids::kAgentOnBreak));
}

void TrayCallback::MnuPostTraitement_Click()
{
    m_s.bar.ImgEtat_Click(StatusBarIcons::kMeetingIcon);
}

void TrayCallback::Mnudisponible_Click()
{
    // Runs on each path, even when the command then stops at the do-not-disturb notice.
    cancelPauseForwardingOnReady(m_s.pabx, m_s.link, m_s.settings, m_s.sender, m_s.forwardings);
    if (!m_s.link.FlagInitConnexion()) {
        m_s.agent.setAgentACD(etat::kLibre);
        return;
    }
    // With do-not-disturb active the agent state is not changed here and OPWS_FinPause is not
    // sent.
    if (m_s.profile.FlagRenvoiAdministratif()) {
        m_s.questions.message(waits::kDoNotDisturbNotice, m_s.texts.ReadString(textids::kDoNotDisturbIsOn), m_s.texts.ReadString(textids::kDoNotDisturb));
        return;
    }
    if (m_s.agent.AgentACD() == etat::kLibre)
        return;
    m_s.logs.TraceInfo(QStringLiteral(" CT_AgentOccupe ************ 7 "));
    // Busy until the server confirms.
    m_s.agent.setAgentACD(etat::kOccupe);
    if (m_s.socket.ObjSocket() != nullptr) {
        m_s.sender.EnvoyerServeur(common::opcode::OPWS_FinPause, QString());
        platform::pumpEvents(waits::kTrayReadyPause, 0);
    }
}

void TrayCallback::ChooseLanguage(int lang)
{
    m_s.settings.EcrireGestion(foundation::sections::kVyl, keys::kLangue, QString::number(lang));
    m_s.texts.SetLangueVYL(lang);
}

} // namespace dalvora::agent
