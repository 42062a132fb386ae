/*
 * Wires call park and the busy-queue window into the program. Server messages reach the park
 * keywords through the dispatcher, and the keywords read the session and desktop through one
 * adapter and ask for actions through another. The supervisor's request takes a separate path,
 * through an opener that turns it into the busy-queue window's own parameters.
 */
#include "app/wiring/parkwiring.h"

#include "app/wiring/callwindowswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/dispatchwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"
#include "calls/dialpadpanel.h"
#include "calls/failurewatch.h"
#include "calls/windows/formclavier.h"
#include "foundation/agentidentity.h"
#include "history/directorylookup.h"
#include "platform/twips.h"
#include "session/connectionkeywords.h"
#include "session/linksession.h"

#include <QGuiApplication>
#include <QScreen>

namespace dalvora::app {

QString ParkSession::NAMEBV() const { return m_s.identity.nameBv(); }
bool ParkSession::Flag_FctChat() const { return m_s.session.Flag_FctChat; }
QString ParkSession::LibelleAbonne(const QString& numberValue) const { return m_s.directory.LibelleAbonne(numberValue); }

int ParkSession::screenWidthTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt returns a null primary screen when there is none, and 1024 pixels then stand in for the
    // width. At 96 dots per inch a pixel is 15 twips, so that would give 15360.
    const int width = screen ? screen->geometry().width() : 1024;
    return platform::pixelsToTwips(width, platform::kDpiReference);
}

QPoint ParkSession::dialPadTwips() const
{
    // Converted with the same reference as the screen width, so the two can be compared directly.
    return platform::pixelsToTwips(m_s.dialPad.pos(), platform::kDpiReference);
}

void ParkRequests::ArmerAutoAnswer() { m_autoAnswer.ArmerAutoAnswer(); }

void ParkRequests::OuvrirChatVyl(const QString& collegue, bool demandeUtilisateur)
{
    m_chat.OuvrirChatVyl(collegue, demandeUtilisateur);
}

// The supervision and window types are separate, so each field is carried over by name:
// captionCleared becomes withoutTitle, and left and top together become the position. A field
// added to the request reaches the window only if it is added here too.
void BusyQueueOpener::show(const supervision::BusyQueueRequest& r)
{
    m_window.open({.P_id_acd = r.P_id_acd,
                     .Telephone_Txt = r.Telephone_Txt,
                     .P_Refcom = r.P_Refcom,
                     .P_RefcomActive = r.P_RefcomActive,
                     .P_Arborescence = r.P_Arborescence,
                     .FrameForV7 = r.FrameForV7,
                     .withoutTitle = r.captionCleared,
                     .position = {r.left, r.top}});
}

// The order of the members matters: session and requests are handed to keywords, busyQueue to its
// opener, and windows takes both keywords and busyQueue.
ParkUnit::ParkUnit(const Needs& n)
    : session({.identity = n.core.station.identity,
               .session = n.core.link.session,
               .directory = n.history.directory,
               .dialPad = n.callWindows.formClavier}),
      requests(n.calls.autoAnswerWindow, n.chat),
      keywords({.settings = n.core.station.settings,
                .logs = n.core.station.logs,
                .socket = n.core.link.ctiLink,
                .context = session,
                .actions = requests}),
      busyQueue({.settings = n.core.station.settings,
                 .texts = n.core.shared.texts,
                 .socket = n.core.link.ctiLink,
                 .tabAcd = n.core.shared.tabAcd,
                 .calls = n.core.link.calls,
                 .identity = n.core.station.identity,
                 .profile = n.core.link.profile}),
      busyQueueOpener(busyQueue), windows(keywords, busyQueue, n.core.shared.texts)
{
    // Registration waits for the constructor's body, when every member is built, so no message can
    // reach a half-built unit.
    n.dispatch.serverMessages.dispatcher.add(keywords);
    n.supervision.actions.bindBusyQueue(busyQueueOpener);
    // The lambda holds a reference to the panel itself, not to n, which need not outlive the
    // constructor. With the panel as the receiver, Qt ends the connection when the panel is
    // destroyed, so the reference is not used after that.
    QObject::connect(&n.dispatch.serverMessages.connection, &session::ConnectionKeywords::unparkButtonVisible,
                     &n.callWindows.dialPadPanel, [&panel = n.callWindows.dialPadPanel](bool visible) {
                         panel.setFeatureVisible(calls::DialPadPanel::Feature::Park, visible);
                     });
}

} // namespace dalvora::app
