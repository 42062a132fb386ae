/*
 * Connects messages of the session and the change of language to the agent's menu, tray icon and
 * communication window. It is meant to run once for an agent, because a second call would connect
 * the same signals again.
 */
#include "app/wiring/agentmenuwiring.h"

#include "agent/agentmenu.h"
#include "agent/connectfrm.h"
#include "cti/communicationwindow.h"
#include "foundation/texts.h"
#include "session/acdgroups.h"
#include "session/loginacceptance.h"

namespace dalvora::app {

void wireAgentMenu(agent::ConnectFRM& agent, const AgentMenuSources& s)
{
    QObject::connect(&s.acceptance, &session::LoginAcceptance::supervisionMenuVisible, &agent,
                     [&agent](bool visible) { agent.menu().setVisible(agent::menu::kMnuSupervision, visible); });
    // Unlike the supervision entry, this one is only ever shown here; the signal carries no value
    // to hide it.
    QObject::connect(&s.acdGroups, &session::AcdGroupMessages::receptionMenuShown, &agent,
                     [&agent] { agent.menu().setVisible(agent::menu::kMnuReceptionAppelsACD, true); });
    // The menu captions and the status bar's tooltips follow the language by themselves.
    const foundation::Texts& texts = s.texts;
    cti::CommunicationWindow& communication = s.communication;
    QObject::connect(&texts, &foundation::Texts::languageChanged, &agent, [&agent, &texts, &communication] {
        // The current icon is passed back unchanged, so that just the text is replaced.
        agent.setTray(agent.trayIcon(), texts.ReadString(textids::kDalvoraAgent));
        if (communication.exists())
            communication.unload();
    });
}

} // namespace dalvora::app
