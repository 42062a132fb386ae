/*
 * Builds the agent's line-status decoder, the notices that messages and the tray menu open, and
 * the windows over them, then connects their signals. Line status flows from the decoder through
 * small adapters to the dial pad, the call tray and the Nortel bar. LineStatusUnit and
 * AgentNoticeUnit must exist before AgentLineWindows, which takes references to both. The
 * connections name a receiver as context, so they end when either side is destroyed.
 */
#include "app/wiring/agentline.h"

#include "agent/connectfrm.h"
#include "app/wiring/agentsessionwiring.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callfeatures.h"
#include "app/wiring/calltraywiring.h"
#include "app/wiring/dispatchwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/sessionwiring.h"
#include "app/wiring/stationwiring.h"
#include "agent/statusbar.h"
#include "agent/traycallback.h"
#include "appinterface/kitdemo.h"
#include "appinterface/kitform.h"
#include "appinterface/traceinterface.h"
#include "cti/menumodel.h"
#include "features/callmenucommands.h"
#include "session/acdgroups.h"
#include "session/acdsession.h"
#include "session/servernotices.h"

namespace dalvora::app {

namespace {
// Kept out of the keypadButton() table because this picture belongs to the call menu commands and
// not to a pad button.
const QString kImgCancelRenvoi = QStringLiteral("ImgCancelRenvoi");

// Turns a picture name into the pad's feature by exact, case-sensitive comparison: "ImgRenvoi2"
// gives Forwarding, while "imgrenvoi2" gives nullopt. The callers trace a name without a match and
// change nothing.
std::optional<calls::DialPadPanel::Feature> keypadButton(const QString& name)
{
    using Feature = calls::DialPadPanel::Feature;
    static const std::pair<QString, Feature> kButtons[] = {{QStringLiteral("ImgDnd"), Feature::DoNotDisturb},
                                                            {QStringLiteral("ImgNotDnd"), Feature::Disturb},
                                                            {QStringLiteral("ImgRenvoi2"), Feature::Forwarding},
                                                            {QStringLiteral("ImgRedirection"), Feature::Filtering}};
    for (const auto& [nameText, feature] : kButtons)
        if (nameText == name)
            return feature;
    return std::nullopt;
}
} // namespace

void DialPadLinePictures::setPictureVisible(const QString& name, bool visible)
{
    // The cancel picture is tested first, since keypadButton() does not know it and it would
    // otherwise end in the trace. "ImgDnd" fails this test, is found in the table and shows or
    // hides the DoNotDisturb button.
    if (name == kImgCancelRenvoi)
        m_commands.setCancelVisible(visible);
    else if (const auto toolButton = keypadButton(name))
        m_pad.setFeatureVisible(*toolButton, visible);
    else
        m_logs.TraceInfo(QStringLiteral(" FormClavier : pas d'image ") + name);
}

void DialPadLinePictures::setPictureTip(const QString& name, const QString& tip)
{
    // Same routing as setPictureVisible(), so a name has one target for both calls. For the cancel
    // picture the tip becomes the caption of the command.
    if (name == kImgCancelRenvoi)
        m_commands.setCancelCaption(tip);
    else if (const auto toolButton = keypadButton(name))
        m_pad.setFeatureTooltip(*toolButton, tip);
    else
        m_logs.TraceInfo(QStringLiteral(" FormClavier : pas d'image ") + name);
}

// The decoder is given references to pictures, callIcon, windowSender and nortelBar. These are
// declared before it in the struct and are therefore built first; moving the decoder above them
// would hand it objects that do not exist yet.
LineStatusUnit::LineStatusUnit(const Needs& n)
    : pictures(n.callFeatures.menuCommands(), n.dialPad, n.core.station.logs),
      callIcon(n.callTray.tray()),
      windowSender(n.core.link.ctiLink),
      nortelBar(n.core.shared.texts, n.core.kit.serverSend, n.core.station.settings),
      decoder({.pabx = n.core.link.pabx,
               .forwardings = n.agent.forwardings,
               .profile = n.core.link.profile,
               .flags = n.core.link.ctiLink.flags(),
               .session = n.core.link.session,
               .identity = n.core.station.identity},
              {.settings = n.core.station.settings,
               .sender = n.core.kit.serverSend,
               .texts = n.core.shared.texts,
               .logs = n.core.station.logs,
               .window = windowSender,
               .identification = n.session.identification},
              {.callNotificationMenu = n.agent.callMenu,
               .keypad = pictures,
               .agent = n.agentSession.agentState,
               .nortelBar = nortelBar,
               .applications = n.core.kit.applicationEvents(),
               .iconeAppel = callIcon})
{
    // The trace interface receives plain pointers, one of them to this unit's bar, so the unit has
    // to live as long as the trace may use them.
    n.core.kit.applications.trace().setNortelReplies(&n.core.kit.applicationEvents(), &nortelBar);
    QObject::connect(&n.agentSession.trayCallback, &agent::TrayCallback::nortelBarToggleRequested, &nortelBar,
                     &agent::NortelStatusBar::toggle);
    // The kit's Nortel option takes away the filtering that the Nortel model does not offer.
    QObject::connect(&n.core.kit.kitDemo.form(), &appinterface::KitForm::nortelChosen, &nortelBar,
                     [this, &menu = n.agent.callMenu] {
                         // Goes through the same name lookup as the decoder's pictures and so
                         // hides the pad's Filtering button. The lambda uses this, which holds
                         // because its context, nortelBar, is a member of the same unit: the
                         // connection ends with it.
                         pictures.setPictureVisible(QStringLiteral("ImgRedirection"), false);
                         menu.setVisible(calls::callmenu::kMnuFiltrage, false);
                         menu.setVisible(calls::callmenu::kMnuRedirection, false);
                         menu.setVisible(calls::callmenu::kMnuConfigAppel, true);
                     });
}

// Needs the dispatch unit already built, since the group, session and notice messages connected
// below are its members. The two log-off notices are separate objects on the same link, so that
// one can be shown without the other.
AgentNoticeUnit::AgentNoticeUnit(const Needs& n)
    : acdGroups(n.dispatch.tabAcdAgent, n.core.link.ctiLink, n.core.station.settings, n.core.shared.texts.order()),
      statistics(n.agent.connectFrm, n.agentSession.statusBar), autoLogoffNotice(n.core.link.ctiLink),
      bluetoothLogoffNotice(n.core.link.ctiLink)
{
    agent::TrayCallback& tray = n.agentSession.trayCallback;
    QObject::connect(&tray, &agent::TrayCallback::statisticsRequested, &statistics, &agent::StatVyl::MnuStat_Click);
    QObject::connect(&tray, &agent::TrayCallback::acdGroupsRequested, &acdGroups, &agent::ListeAcdAdmin::openUp);
    session::AcdGroupMessages& groups = n.dispatch.acdGroups;
    // Three signals keep the group list in step with the server: a group is added, withdrawn
    // (Desactiver) or restored (Activer).
    QObject::connect(&groups, &session::AcdGroupMessages::agentGroupAdded, &acdGroups,
                     &agent::ListeAcdAdmin::groupAdded);
    QObject::connect(&groups, &session::AcdGroupMessages::agentGroupWithdrawn, &acdGroups,
                     &agent::ListeAcdAdmin::Desactiver);
    QObject::connect(&groups, &session::AcdGroupMessages::agentGroupRestored, &acdGroups, &agent::ListeAcdAdmin::Activer);
    // The automatic log-off is announced by the ACD session messages, the Bluetooth one by the
    // general server notices, hence two senders for the same kind of slot.
    QObject::connect(&n.dispatch.acdSessions, &session::AcdSessionMessages::autoLogoffNoticeRequested, &autoLogoffNotice,
                     &agent::LogOffNotice::show);
    QObject::connect(&n.dispatch.notices, &session::ServerNotices::bluetoothLogoffNoticeRequested, &bluetoothLogoffNotice,
                     &agent::LogOffNotice::show);
}

// Each window is built on the object that holds its data, so the line and notice units must
// outlive this one. The two log-off windows share a class and differ by their Kind and by the
// notice they follow.
AgentLineWindows::AgentLineWindows(const Needs& n)
    : formLogVYLNortel(n.line.nortelBar, n.core.station.appPath),
      formListeACDAdmin(n.notices.acdGroups, n.core.shared.texts),
      statVyl(n.notices.statistics, n.core.shared.texts),
      frmDelogAuto(agent::LogOffNoticeWindow::Kind::Auto, n.notices.autoLogoffNotice, n.core.shared.texts,
                   n.core.shared.durations),
      frmDelogBluetooth(agent::LogOffNoticeWindow::Kind::Bluetooth, n.notices.bluetoothLogoffNotice, n.core.shared.texts,
                        n.core.shared.durations)
{
    agent::TrayCallback& tray = n.agentSession.trayCallback;
    // A menu request from the Nortel bar is handled as a right-button release on the tray icon, so
    // both go through TrayEvent() and cannot drift apart.
    QObject::connect(&formLogVYLNortel, &agent::FormLogVYLNORTEL::menuRequested, &tray,
                     [&tray] { tray.TrayEvent(agent::TrayCallback::kRightButtonUp); });
}

} // namespace dalvora::app
