/*
 * Joins the mail client's automation object to the voice mail, the link, the dialler and the call
 * table, and registers it where results and studio messages look for their client. Construction
 * goes from the link adapter to the automation object and then to its bus, each handed the one
 * before. The registrations hold a plain address, so the destructor takes them back before the
 * object goes.
 */
#include "app/wiring/mailclientwiring.h"

#include "agent/connectcommand.h"
#include "agent/connectfrm.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/applicationwiring.h"
#include "app/wiring/callwindowswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/formclavier.h"
#include "link/ctilink.h"

namespace dalvora::app {

bool MailClientLink::Flag_CnxAcceptee() const { return m_link.flags().Flag_CnxAcceptee(); }
void MailClientLink::armTimerConnect() { m_connect.armTimerConnect(); }
// The window counts as present while the link holds a socket object; a null pointer means there is
// none.
bool MailClientLink::connectionWindow() const { return m_link.ObjFrmWinsock() != nullptr; }
qint32 MailClientLink::AgentACD() const { return m_agent.AgentACD(); }

MailClientUnit::MailClientUnit(const Needs& n)
    : link(n.core.link.ctiLink, n.session.connectCommand, n.agent.connectFrm),
      exch({.tables = n.voiceMail.tables(),
            .session = n.voiceMail.session(),
            .commandSet = n.voiceMail.commandSet(),
            .playback = n.voiceMail.playback(),
            .watchdog = n.voiceMail,
            .forwardings = n.voiceMail},
           {.connection = link,
            .calls = n.core.link.calls,
            .sender = n.core.kit.serverSend,
            .softphone = &n.core.softphone.zoiper,
            .dialler = n.calls.dialler,
            .PrefixeCountry = n.calls.formatter.plan().PrefixeCountry,
            .events = n.core.kit.applicationPorts()},
           {.settings = n.core.station.settings,
            .logs = n.core.station.logs,
            .texts = n.core.shared.texts,
            .questions = n.core.station.userQuestions(),
            .durations = n.core.shared.durations}),
      bus(exch, n.core.station.logs), m_n(n)
{
    // The dial pad is the receiver, so Qt drops this connection by itself when either side is
    // destroyed.
    QObject::connect(&exch, &voicemail::ApiExch::keypadRequested, &n.callWindows.formClavier,
                     &calls::FormClavier::showForDialling);
    bus.publish(n.applications.commands.bus());
    n.voiceMail.mailClient().set(&exch);
    n.core.kit.applications.callResults().setMailClient(&exch);
}

// The body runs before the members are destroyed, so exch still exists while both places let go of
// its address. It reaches them through the kept m_n, whose references must therefore still be
// valid here.
MailClientUnit::~MailClientUnit()
{
    m_n.core.kit.applications.callResults().setMailClient(nullptr);
    m_n.voiceMail.mailClient().set(nullptr);
}

} // namespace dalvora::app
