/*
 * Sets up the agent and supervisor chats in two stages. ChatUnit builds the conversations and
 * their keywords, with the call selected in the communication window available to the supervisor
 * chat. ChatWindowsUnit follows once the call windows, dispatch and main window exist; it
 * registers the keywords and links the list request and the closing of the chat windows to the
 * supervisor chat.
 */
#include "app/wiring/chatwiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/callwindowswiring.h"
#include "app/wiring/dispatchwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/mainwindowwiring.h"
#include "app/wiring/stationwiring.h"
#include "calls/calltools.h"
#include "cti/communicationwindow.h"
#include "platform/numbers.h"

namespace dalvora::app {

qint32 CommunicationSelection::selectedCall() const
{
    const cti::CommunicationList& list = m_window.ListView1();
    const int selected = list.selected();
    // Position 0 means nothing is selected, so no item is read. A tag "12" gives call 12; a tag
    // that is not a number gives 0, the same answer as no selection.
    return selected == 0 ? 0 : platform::toInt32(list.item(selected).tag).value_or(0);
}

ChatUnit::ChatUnit(const Needs& n)
    : selection(n.calls.frmCommunication),
      agents({.texts = n.core.shared.texts,
              .socket = n.core.link.ctiLink,
              .identity = n.core.station.identity,
              .subscriberList = n.history.subscribers,
              .logs = n.core.station.logs}),
      supervisors({.texts = n.core.shared.texts,
                   .socket = n.core.link.ctiLink,
                   .identity = n.core.station.identity,
                   .calls = n.core.link.calls,
                   .selection = selection,
                   .questions = n.core.station.userQuestions(),
                   .logs = n.core.station.logs}),
      keywords(agents, supervisors, n.core.station.logs)
{
}

ChatWindowsUnit::ChatWindowsUnit(const Needs& n)
    : windows(n.chat.agents, n.chat.supervisors,
              {.settings = n.core.station.settings,
               .texts = n.core.shared.texts,
               .callWindow = n.callWindows.formAppelSortantCsta})
{
    // Registered after the windows member is built, so chat messages dispatched from here on find
    // the windows in place.
    n.dispatch.serverMessages.dispatcher.add(n.chat.keywords);
    QObject::connect(&n.callWindows.parts.tools(), &calls::CallTools::supervisorListRequested, &n.chat.supervisors,
                     &supervision::SupervisorChat::requestList);
    QObject::connect(&n.main.mainWindow, &foundation::Dalvora::unloadChatWindows, &n.chat.supervisors,
                     &supervision::SupervisorChat::closeAll);
}

} // namespace dalvora::app
