/*
 * Turns a click on a status bar icon into a request to the CTI server, picked from the icon and
 * the agent's ACD state. ImgEtat_Click drops clicks that must not act, reads the state once and
 * hands it to the handler of that icon. The handlers send an opcode and may let events run for a
 * while, so the agent state can change under them. Pause and meeting then read it again to decide
 * whether their icon blinks as pending.
 */
#include "stateicons.h"
#include "foundation/waits.h"

#include "agent/acdoptions.h"
#include "agent/agentconnector.h"
#include "agent/agentlink.h"
#include "agent/connectfrm.h"
#include "agent/pausereasons.h"
#include "agent/statusbaricons.h"
#include "agent/statusbarlayout.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/clock.h"

namespace dalvora::agent {

namespace {

// The two states for which iconForState gives -1; pause and meeting clicks ask the server for
// nothing in them.
bool outsideAcd(qint32 s)
{
    return s == etat::kDeconnecte || s == etat::kIndisponible;
}

} // namespace

StateIconCommands::StateIconCommands(Services services, StatusBarIcons& icons, const StatusBarLayout& layout,
                                     QObject* parent)
    : QObject(parent), m_s(services), m_icons(icons), m_layout(layout)
{
}

void StateIconCommands::ImgEtat_Click(int index)
{
    // pressIcon raises the drag flag and releaseIcon lowers it, so a click counts only once the
    // release has been handled.
    if (index < 0 || index >= StatusBarIcons::kCount || m_layout.dragFlag())
        return;
    // The wrap-up icon is exempt because a click on it while lit is what ends the wrap-up.
    const bool lit = m_icons.icon(index).tag == QLatin1String("1") && index != StatusBarIcons::kWrapUp;
    if (lit) {
        if (index == StatusBarIcons::kReady)
            sendReady31();
        return;
    }
    const qint32 s = m_s.agent.AgentACD();
    switch (index) {
    case StatusBarIcons::kPause: clickPause(s); break;
    case StatusBarIcons::kMeetingIcon: clickMeeting(s); break;
    case StatusBarIcons::kWrapUp: clickWrapUp(s); break;
    default: clickReady(s); break;
    }
}

bool StateIconCommands::request(int opcode, qint32 request)
{
    if (m_s.socket.ObjSocket() == nullptr)
        return true;
    m_s.sender.EnvoyerServeur(opcode, QString());
    // The yield gives the server's answer time to reach the agent state, which therefore has to be
    // read afresh on the next line.
    platform::pumpEvents(waits::kStateRequestPause, 0);
    return m_s.agent.AgentACD() != request;
}

void StateIconCommands::clickPause(qint32 s)
{
    if (s == etat::kNotWorkReady) {
        request(common::opcode::OPWS_PausePersonnelle, etat::kNotReady);
        return;
    }
    if (s == etat::kNotReady || outsideAcd(s))
        return;
    // A request granted during the yield must not start the blink: SetImpEtat has already stopped
    // the timers, and a new start would flip the border of the lit icon.
    if (!request(common::opcode::OPWS_PausePersonnelle, etat::kNotReady))
        return;
    m_icons.setBlink(0, true);
    m_icons.setBlink(1, false);
    // Stopping a timer can leave the border drawn, so the other icon's border is cleared
    // separately.
    m_icons.setBorderStyle(StatusBarIcons::kMeetingIcon, 0);
}

void StateIconCommands::clickMeeting(qint32 s)
{
    // With a highest index of 1 or less the request goes out directly. From 2 on the picker is
    // asked for instead, also in kNotReady, where the direct way sends nothing.
    if (m_s.reasons.highestIndex() <= 1) {
        if (s == etat::kNotWorkReady) {
            request(common::opcode::OPWS_PauseAdministrative, etat::kNotWorkReady);
        } else if (s != etat::kNotReady && !outsideAcd(s)) {
            if (request(common::opcode::OPWS_PauseAdministrative, etat::kNotWorkReady)) {
                m_icons.setBlink(0, false);
                m_icons.setBorderStyle(StatusBarIcons::kPause, 0);
                m_icons.setBlink(1, true);
            }
        }
    } else if (!outsideAcd(s)) {
        Q_EMIT ListePauseRequested();
    }
    m_s.agent.setMotifPauseEnCours(QString());
    m_icons.setTip(StatusBarIcons::kMeetingIcon, m_s.texts.ReadString(textids::kMeeting));
}

void StateIconCommands::clickWrapUp(qint32 s)
{
    if (s == etat::kCommunication) {
        if (!m_s.options.Flag_Opt3a())
            return;
        if (m_s.socket.ObjSocket() != nullptr) {
            m_s.sender.EnvoyerServeur(common::opcode::ACD_VYL_DEMANDE_WRAPUP, QString());
            platform::pumpEvents(waits::kWrapUpRequestPause, 0);
        }
        // This picture survives moves within the ready group, where SetImpEtat leaves the pictures
        // alone.
        m_icons.setImage(StatusBarIcons::kWrapUp, StateImage::WrapUp2);
    } else if (s == etat::kTraitInformatique) {
        if (m_s.options.Flag_Opt3b() && m_s.socket.ObjSocket() != nullptr) {
            m_s.sender.EnvoyerServeur(common::opcode::ACD_VYL_FIN_WRAPUP, QString());
            platform::pumpEvents(waits::kWrapUpEndPause, 0);
        }
    }
}

void cancelPauseForwardingOnReady(const cti::Pabx& pabx, const AgentLink& link, const foundation::Settings& settings,
                                  foundation::ServerSender& sender, cti::TabRenvoi& forwardings)
{
    if (pabx.TypePABX() == common::pbx::kWholeSetForwarding) {
        if (link.FlagRenvPause()
            && !settings.LireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLALL).trimmed().isEmpty())
            sender.EnvoyerServeur(common::opcode::CDE_PABX, common::PbxCommand::immediateCancelEmpty());
    } else {
        forwardings.AnnulerRenvoisImmediats();
    }
}

void StateIconCommands::clickReady(qint32 s)
{
    // Comes before the state is looked at, so it also runs when no end of pause is sent.
    cancelPauseForwardingOnReady(m_s.pabx, m_s.link, m_s.settings, m_s.sender, m_s.forwardings);
    if (s == etat::kNotWorkReady || s == etat::kNotReady || s == etat::kTraitInformatique) {
        if (m_s.socket.ObjSocket() != nullptr) {
            m_s.sender.EnvoyerServeur(common::opcode::OPWS_FinPause, QString());
            platform::pumpEvents(waits::kReadyIconPause, 0);
        }
    } else if (s == etat::kDeconnecte && m_s.connector != nullptr) {
        m_s.connector->MnuConnexion_Click();
    }
    // Sent from each state, after the yield or the connect command where there was one.
    sendReady31();
}

void StateIconCommands::sendReady31()
{
    m_s.sender.EnvoyerServeur(common::opcode::CDE_CSTA, common::FieldString().add(31).text());
}

} // namespace dalvora::agent
