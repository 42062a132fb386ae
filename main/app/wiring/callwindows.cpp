/*
 * Builds the communication window, its tools, the tray call icon and the missed-call notice, and
 * connects their signals to the models and services that do the work. The constructor makes the
 * links that need only the call models and the tray unit; wireRequests adds those to the feature
 * commands and the session objects, and has to be called for them to exist. Both listen to the
 * dial pad panel's featureRequested, each handling its own features and ignoring the rest. The
 * customer card's requests take a separate path, through CustomerCardAccess.
 */
#include "app/wiring/callwindows.h"

#include "cti/decoderports.h"

#include "agent/traycallback.h"
#include "appinterface/applicationclients.h"
#include "appinterface/applicationevents.h"
#include "foundation/logs.h"
#include "session/connectionkeywords.h"
#include "calls/callcommands.h"
#include "calls/callcontext.h"
#include "calls/callrows.h"
#include "calls/dialpadpanel.h"
#include "calls/missedcall.h"
#include "calls/windows/formclavier.h"
#include "cti/actionbuttons.h"
#include "cti/calllabels.h"
#include "cti/communicationwindow.h"
#include "features/callmenucommands.h"
#include "features/campaigncard.h"
#include "link/linkflags.h"
#include "session/loginacceptance.h"
#include "session/servernotices.h"
#include "session/linksession.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

namespace dalvora::app {

void CustomerCardAccess::copyToClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        // Clearing first makes an empty text empty the clipboard, so that the previous customer's
        // data can't be pasted by mistake.
        clipboard->clear();
        if (!text.isEmpty())
            clipboard->setText(text);
    }
}

void CustomerCardAccess::EnvoyerViewDataCTI(const QString& reference, const QString& numberValue, const QString& called)
{
    m_s.events.EnvoyerViewDataCTI(reference, numberValue, called);
}

void CustomerCardAccess::Fiche_AssetManager(const QString& codeClient)
{
    m_s.crm.Fiche_AssetManager(codeClient);
}

void CustomerCardAccess::crmCard(int kind, qint32 index)
{
    // The kind is narrowed to 16 bits, so it must lie between -32768 and 32767.
    m_s.crm.copyButtonCard(qint16(kind), index);
}

bool CustomerCardAccess::OuvrirFicheClient(const QString& numberValue)
{
    return m_sheet.OuvrirFicheClient(numberValue);
}

bool CustomerCardAccess::applicationRegistered() const
{
    return !m_s.clients.noClient();
}

bool CustomerCardAccess::directoryAvailable() const
{
    // False in one case only: text protocol on and Flag_HideAnnuaire off. Despite its name, the
    // flag being set makes the directory available here.
    return !m_s.flags.Flag_ProtocoleTexte() || m_s.session.Flag_HideAnnuaire;
}

// Members are built in the order the class declares them. m_launcher, absent from this list, must
// stay ahead of m_sheet and m_tools, m_sheet ahead of m_card, and m_card ahead of m_tools, as each
// is passed to the next. The parameter structs die when the constructor ends, so the lambdas below
// bind to the objects they refer to and never to s or m themselves.
CallWindowsParts::CallWindowsParts(CallWindowServices s, CallWindowModels m, CustomerCardSources sources,
                                 CallTrayUnit& tray)
    : m_frame(s.settings, s.profile, m.systray, m.calls, s.durations),
      m_window({m.communication.ListView1(), m.labels, m.rows, m_frame, s.texts}, m.commands, &m.buttons),
      m_systray(m.systray, m.communication, s.logs), m_systrayIcon(m.systray, m_systray, s.texts), m_rows(m.rows),
      m_pad(m.pad), m_sheet(s.settings, s.logs, m_launcher), m_card(sources, m_sheet),
      m_tools({s.settings, s.logs, s.texts, s.identity, s.tabAcd, m.calls, s.socket, s.context, m_launcher, m_card}),
      m_trayUnit(tray), m_appelForm(tray.tray(), s.texts), m_panel(m.panel),
      m_notice(s.settings, s.texts, tray.database()), m_noticeWindow(m_notice, s.texts)
{
    QObject::connect(&m.missedCalls, &calls::MissedCallSignal::AvertirMsg, &m_notice, &calls::MissedCallNotice::AvertirMsg);
    using Feature = calls::DialPadPanel::Feature;
    m_window.follow(m.communication);
    QObject::connect(&m.commands, &calls::CallCommandDispatcher::dialPadRequested, &m.pad,
                     &calls::FormClavier::showForDialling);
    // A click on a row first reassigns the action buttons, then redraws the telephone display.
    QObject::connect(&m_window, &calls::FormAppelSortantCsta::selectionClicked, &m.buttons,
                     [&buttons = m.buttons, &labels = m.labels] {
                         buttons.AffecterBoutonsCom();
                         labels.Affichage_ecran_telephonique();
                     });
    QObject::connect(&m_window, &calls::FormAppelSortantCsta::toolClicked, &m_tools, [this](calls::frame::ToolKind o) {
        using namespace calls::frame;
        // Read at the time of the click, so the tool acts on the row selected then.
        const qint32 selection = m_rows.selection();
        switch (o) {
        case Keypad: openFormClavier(); break;
        case Copy: m_tools.CdeCopy_Click(selection); break;
        case Recorder: m_tools.Cde_Enregistreur_Click(); break;
        case SupervisorHelp: m_tools.Cde_AideSup_Click(selection); break;
        case CopyCodeClient: m_tools.CopyCodeClient_Click(selection); break;
        default: break; // TransfertFicheData sends nothing
        }
    });
    QObject::connect(&m_tools, &calls::CallTools::newContactRequested, &m_tools,
                     [&db = tray.database()](const QString& numberValue) { db.nouveauContact(numberValue); });
    QObject::connect(&tray.tray(), &calls::CallTray::keypadRequested, &m.pad, &calls::FormClavier::showForDialling);
    // Handles the three database windows; the other features of the same signal are taken in
    // wireRequests.
    QObject::connect(&m_panel, &calls::DialPadPanel::featureRequested, &m_panel, [this](Feature f) {
        calls::CallDatabaseWindows& db = m_trayUnit.database();
        if (f == Feature::History)
            db.FormHistorique();
        else if (f == Feature::Filtering)
            db.FormFiltrage();
        else if (f == Feature::Directory) {
            // Taken afresh at each click, since the protocol can change with the link. With the
            // text protocol and no bus directory, the click hides the button instead of opening
            // the window.
            const calls::CallTray::State e = m_trayUnit.state().snapshot();
            if (e.textProtocol && !e.busDirectory)
                m_panel.setFeatureVisible(Feature::Directory, false);
            else
                db.FormAnnuaireVYL();
        }
    });
    // Set once, from the session's value at construction; nothing here follows a later change.
    m_panel.setFeatureVisible(Feature::Park, s.context.Flag_FctPark());
    QObject::connect(&m_panel, &calls::DialPadPanel::webLinkRequested, &m_panel,
                     [this, &logs = s.logs](const QUrl& url) {
                         if (!m_launcher.openUrl(url))
                             logs.LogErreur(QStringLiteral("FormClavier Label3"),
                                            QStringLiteral("Ouverture impossible : ") + url.toString());
                     });
}

// Meant to run once: a second call would double the connections, so that one click would send its
// command twice.
void CallWindowsParts::wireRequests(const Requests& r)
{
    using Feature = calls::DialPadPanel::Feature;
    features::CallMenuCommands& f = r.features;
    QObject::connect(&m_trayUnit.tray(), &calls::CallTray::featureRequested, &f, &features::CallMenuCommands::MenuClick);
    QObject::connect(&m_panel, &calls::DialPadPanel::featureRequested, &f, [&f](Feature feature) {
        switch (feature) {
        case Feature::DoNotDisturb: f.MenuClick(features::menu::kMnuDndOn); break;
        case Feature::Disturb: f.MenuClick(features::menu::kMnuDndOff); break;
        case Feature::CancelForwarding: f.ImgCancelRenvoi_Click(); break;
        case Feature::Forwarding: f.ImgRenvoi2_Click(); break;
        default: break;
        }
    });
    QObject::connect(&r.keywords, &session::ConnectionKeywords::directoryVisible, &m_panel,
                     [this](bool visible) { m_panel.setFeatureVisible(Feature::Directory, visible); });
    // Visibility and tooltip are refreshed together, so the button's text always matches the
    // forwarding it would cancel.
    QObject::connect(&f, &features::CallMenuCommands::cancelChanged, &m_panel, [this, &f] {
        m_panel.setFeatureVisible(Feature::CancelForwarding, f.cancelVisible());
        m_panel.setFeatureTooltip(Feature::CancelForwarding, f.cancelCaption());
    });
    // The view must exist before its signal is connected. It is declared after the popup it fills,
    // so it is destroyed first.
    m_forwardingView = std::make_unique<cti::MenuView>(f.forwardingMenu(), m_forwardingPopup);
    QObject::connect(m_forwardingView.get(), &cti::MenuView::triggered, &f, &features::CallMenuCommands::MenuClick);
    QObject::connect(&f, &features::CallMenuCommands::forwardingMenuRequested, &m_pad,
                     [this] { m_pad.showMenu(m_forwardingPopup); });
    QObject::connect(&r.tray, &agent::TrayCallback::recordingRequested, &m_tools, &calls::CallTools::Cde_Enregistreur_Click);
    QObject::connect(&m_tools, &calls::CallTools::noticeRequested, &r.notice, &features::InfoNotice::display);
    // This signal and the one from the server notices drive the same setting, so the latest one to
    // arrive wins.
    QObject::connect(&r.acceptance, &session::LoginAcceptance::copyCodeClientVisible, &m_window,
                     &calls::FormAppelSortantCsta::setCopyCodeClientVisible);
    QObject::connect(&r.notices, &session::ServerNotices::copyCodeClientVisible, &m_window,
                     &calls::FormAppelSortantCsta::setCopyCodeClientVisible);
}

void CallWindowsParts::openFormClavier()
{
    // Shown before it is moved, because Qt knows the real frame size, title bar included, only
    // once the window has been shown.
    m_pad.showForDialling();
    const QScreen* screen = m_window.screen();
    // Without a screen, a size of 1024 by 768 is assumed so that the keypad can still be placed.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    m_pad.move(calls::placeKeypad(m_window.frameGeometry(), m_pad.frameGeometry().size(), screenSize));
}

} // namespace dalvora::app
