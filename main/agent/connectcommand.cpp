/*
 * Turns the agent's connect command into either a delayed connection or a change of state. A click
 * passes the ending and set-up checks, then Flag_CnxAcceptee decides: while it is clear the timer
 * is started, and once it is set toggleState acts. The timer's tick runs the connection sequence,
 * sets that flag on success and refreshes the local settings file. Because events run during the
 * waits, ending() is tested again at the tick and not only at the click.
 */
#include "connectcommand.h"
#include "foundation/waits.h"

#include "agent/agentmenu.h"
#include "agent/connectfrm.h"
#include "agent/connectsettings.h"
#include "agent/etablirconnexion.h"
#include "foundation/installation.h"
#include "agent/sessionwindows.h"
#include "common/opcodes.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"
#include "platform/clock.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dalvora::agent {

namespace {

using foundation::sections::kConnexion;
using foundation::sections::kTelephone;
namespace k = connectkeys;

} // namespace

ConnectCommand::ConnectCommand(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    // One start gives one attempt: after a failed connection nothing runs until a new command or
    // armTimerConnect.
    m_timerConnect.setSingleShot(true);
    connect(&m_timerConnect, &QTimer::timeout, this, &ConnectCommand::TimerConnect_Timer);
}

void ConnectCommand::ClickIconeConnect()
{
    // The ending test comes first, so that a click during the close can't open the set-up window.
    if (ending() || !installationDone())
        return;
    if (!m_s.link.flags().Flag_CnxAcceptee()) {
        m_timerConnect.stop();
        m_timerConnect.start(m_s.durations.connectDelay);
        cti::MenuModel& menu = m_s.agent.menu();
        menu.setEnabled(menu::kMnuDeconnexion, false);
        menu.setEnabled(menu::kMnuDisponible, false);
        menu.setEnabled(menu::kMnuConnexion, true);
        // Events run here, so another click or stop() can come in during the pause. Nothing is
        // decided after it on values read before.
        platform::pumpEvents(waits::kConnectIconPause, 0);
        return;
    }
    toggleState();
}

// False when the set-up window was needed and the agent cancelled it.
bool ConnectCommand::installationDone()
{
    foundation::Settings& s = m_s.settings;
    const QString setupConfig = s.LireGestion(kConnexion, k::kSetupConfig);
    const QString nameBv = s.LireGestion(kConnexion, k::kNameBv);
    // Both conditions count: an empty name opens the window whatever kSetupConfig holds, and kOui
    // opens it even when a name is stored.
    if (!nameBv.isEmpty() && setupConfig != k::kOui)
        return true;

    const foundation::Logs& logs = m_s.logs;
    logs.TraceInfo(QStringLiteral(" ConnectFRM : KeySetupConfig =  ") + setupConfig);
    logs.TraceInfo(QStringLiteral(" ConnectFRM : KeyNameBV =  ") + nameBv);
    logs.TraceInfo(QStringLiteral(" ConnectFRM : KeyConfig : ") + s.LireGestion(kConnexion, k::kConfig));
    logs.TraceInfo(QStringLiteral(" ConnectFRM : KeyInitConfig : ") + s.LireGestion(kConnexion, k::kInitConfig));
    logs.TraceInfo(QStringLiteral(" ConnectFRM : Afficher la fenetre d'installation "));
    // Stored before the window opens, so the mark is in place however the window is closed. As
    // long as kSetupConfig stays kOui, the test above opens the window again.
    s.EcrireGestion(kConnexion, k::kSetupConfig, k::kOui);
    s.EcrireGestion(kConnexion, k::kConfig, k::kNon);
    s.EcrireGestion(kConnexion, k::kInitConfig, QStringLiteral("0"));

    foundation::FrmInstallation form(s, m_s.texts, m_s.questions);
    form.fields.NumAbonneTxt = s.LireGestion(kConnexion, k::kNameBv);
    form.fields.NumPoste = s.LireGestion(kTelephone, k::kTel);
    form.fields.NomTxt = s.LireGestion(kConnexion, k::kNom);
    form.fields.PrenomTxt = s.LireGestion(kConnexion, k::kPrenom);
    form.fields.IPServeur = s.LireGestion(kConnexion, k::kNameServeur);
    // The call has to last until the window is closed: validated() is read right after it, and the
    // form is destroyed when this method returns.
    m_s.installation.showModal(form);
    if (form.validated())
        return true;
    Q_EMIT quitRequested();
    return false;
}

// The closing's waits let timers and commands run: a program that is ending connects no more.
bool ConnectCommand::ending() const
{
    // Nothing sets m_stopped back to false, so one stop() is final for this object.
    return m_stopped || m_s.agent.closing() || platform::ProgramEnd::asked();
}

// The stored state is read as it is, without the property's side effects.
void ConnectCommand::toggleState()
{
    const link::LinkFlags& flags = m_s.link.flags();
    ConnectFRM& agent = m_s.agent;
    const qint32 currentState = agent.AgentACD();
    // With both flags clear no server drives the state, and the command assigns it here:
    // kCommunication becomes kLibre, kLibre becomes kIndisponible, and a state not listed, such as
    // kNotReady, stays.
    if (!flags.Flag_InitConnexion() && !flags.Flag_ConnexionOK()) {
        switch (currentState) {
        case etat::kIndisponible:
        case etat::kOccupe:
        case etat::kTraitInformatique:
        case etat::kCommunication:
            agent.setAgentACD(etat::kLibre);
            break;
        case etat::kLibre:
            agent.setAgentACD(etat::kIndisponible);
            break;
        default:
            break;
        }
        return;
    }
    // With either flag set, kLibre has no branch and the command leaves it. From kIndisponible,
    // Flag_InitConnexion means the server is asked and the state isn't assigned here; otherwise it
    // is assigned directly.
    if (currentState == etat::kIndisponible) {
        if (!flags.Flag_InitConnexion())
            agent.setAgentACD(etat::kLibre);
        else
            sendData(common::opcode::OPWS_VYL_CSTA_ASK_LIBRE);
    } else if (currentState == etat::kTraitInformatique) {
        sendData(common::opcode::OPWS_VYL_ACD_STOP_INFORMATIQUE);
    }
}

void ConnectCommand::sendData(int opcode)
{
    // Without a window the message is dropped, not queued; the log line keeps its opcode.
    if (link::FrmWinsock* window = m_s.link.ObjFrmWinsock())
        window->EnvoyerData(opcode, QString());
    else
        m_s.logs.LogErreur(QStringLiteral("ConnectFRM : ClickIconeConnect "),
                           QStringLiteral("pas de connexion au serveur : message %1 perdu").arg(opcode));
}

void ConnectCommand::armTimerConnect()
{
    if (!ending())
        m_timerConnect.start(m_s.durations.connectDelay);
}

void ConnectCommand::stop()
{
    // Set before the timer is stopped, so a later armTimerConnect is refused as well.
    m_stopped = true;
    m_timerConnect.stop();
}

void ConnectCommand::TimerConnect_Timer()
{
    // The method is public: a direct call also cancels a pending tick, which would otherwise run
    // it again.
    m_timerConnect.stop();
    link::LinkFlags& flags = m_s.link.flags();
    if (flags.Flag_CnxAcceptee() || ending())
        return;
    // On failure the flag stays clear, so the next command starts the delay again instead of
    // toggling the state.
    if (!m_s.sequence.EtablirConnexion())
        return;
    flags.setFlag_CnxAcceptee(true);
    copyNetworkFile();
    if (m_s.windows)
        m_s.windows->reloadKeypad();
}

// The network copy of the per-user file replaces the local one, which the settings read
// when the network folder is out of reach.
void ConnectCommand::copyNetworkFile()
{
    const foundation::Settings& s = m_s.settings;
    const QString path = s.LireGestion(kConnexion, foundation::keys::kPath);
    m_s.logs.TraceInfo(QStringLiteral(" VYL 1 CheminReseau : ") + path);
    const QString nameBv = m_s.identity.nameBv();
    if (path.isEmpty() || !foundation::AgentIdentity::isSafeIdentifier(nameBv))
        return;
    // For the name 1234, \1234.txt under the network path is copied to \file\1234.txt under
    // AppPath.
    const QString file = QStringLiteral("\\") + nameBv + QStringLiteral(".txt");
    const QString networkPath = platform::joinWindowsPath(path, file);
    if (!QFileInfo::exists(networkPath))
        return;
    QFile source(networkPath);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves the previous local copy in place.
    QSaveFile local(platform::joinWindowsPath(s.AppPath(), QStringLiteral("\\file") + file));
    if (!source.open(QIODevice::ReadOnly)) {
        m_s.logs.LogErreur(QStringLiteral(" Connection 1 : "), source.errorString());
        return;
    }
    const QByteArray content = source.readAll();
    if (!local.open(QIODevice::WriteOnly) || local.write(content) != content.size() || !local.commit())
        m_s.logs.LogErreur(QStringLiteral(" Connection 1 : "), local.errorString());
}

} // namespace dalvora::agent
