#pragma once
// The call windows' parts: the communication window with its frame and tools, the
// tray call icon that stands for it, and what their buttons reach.
#include "app/wiring/calltraywiring.h"
#include "calls/windows/appelform.h"
#include "calls/windows/avertirappeljournalfrm.h"
#include "cti/windows/menuview.h"
#include "calls/calltools.h"
#include "calls/communicationframe.h"
#include "calls/missedcallnotice.h"
#include "foundation/customersheet.h"
#include "integrations/crmlink.h"
#include "calls/systraycall.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/systraycallicon.h"

#include <QMenu>
#include <memory>

namespace dalvora::foundation {
class AcdTable;
class AgentIdentity;
class Logs;
class SocketHolder;
class Settings;
class Texts;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::cti {
class ActionButtons;
class CrmLink;
class CallLabels;
class CommunicationWindow;
class TabCom;
class TrayCallWindow;
} // namespace dalvora::cti
namespace dalvora::appinterface {
class ApplicationEventSender;
class ApplicationClientTable;
} // namespace dalvora::appinterface
namespace dalvora::agent { class TrayCallback; }
namespace dalvora::features {
class CallMenuCommands;
class InfoNotice;
} // namespace dalvora::features
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
class ConnectionKeywords;
class LoginAcceptance;
class ServerNotices;
struct LinkSession;
} // namespace dalvora::session
namespace dalvora::calls {
class CallCommandDispatcher;
class CallContext;
class DialPadPanel;
class MissedCallSignal;
class CallRows;
class FormClavier;
} // namespace dalvora::calls

namespace dalvora::app {

struct CallWindowServices {
    const foundation::Settings& settings;
    const foundation::Logs& logs;
    const foundation::Texts& texts;
    const foundation::Durations& durations;
    const calls::CommunicationProfile& profile;
    const foundation::AgentIdentity& identity;
    const foundation::AcdTable& tabAcd;
    const foundation::SocketHolder& socket; // direct sends
    const calls::CallContext& context;
};

// The applications and the agent's profile as the customer card reads them.
struct CustomerCardSources {
    appinterface::ApplicationEventSender& events;
    const appinterface::ApplicationClientTable& clients;
    const link::LinkFlags& flags;
    const session::LinkSession& session;
    integrations::CrmApplicationLink& crm;
};

// The customer card's outside reach: the clipboard, the application event, the customer's
// own sheet, the asset manager and the CRM link's card.
class CustomerCardAccess final : public calls::CustomerCardPorts {
public:
    CustomerCardAccess(CustomerCardSources sources, foundation::CustomerSheet& sheet)
        : m_s(sources), m_sheet(sheet)
    {
    }
    void copyToClipboard(const QString& text) override;
    void EnvoyerViewDataCTI(const QString& reference, const QString& numberValue, const QString& called) override;
    void Fiche_AssetManager(const QString& codeClient) override;
    void crmCard(int kind, qint32 index) override;
    bool OuvrirFicheClient(const QString& numberValue) override;
    bool applicationRegistered() const override;
    bool directoryAvailable() const override;

private:
    CustomerCardSources m_s;
    foundation::CustomerSheet& m_sheet;
};

struct CallWindowModels {
    cti::TabCom& calls;
    cti::CommunicationWindow& communication; // FrmCommunication
    cti::TrayCallWindow& systray;            // ObjSystrayCall
    cti::CallLabels& labels;
    cti::ActionButtons& buttons;
    calls::CallRows& rows;
    calls::CallCommandDispatcher& commands;
    calls::FormClavier& pad;
    calls::DialPadPanel& panel;
    calls::MissedCallSignal& missedCalls;
};

class CallWindowsParts {
public:
    CallWindowsParts(CallWindowServices services, CallWindowModels models, CustomerCardSources sources,
                    CallTrayUnit& tray);

    calls::FormAppelSortantCsta& communication() { return m_window; }
    calls::CommunicationFrame& frame() { return m_frame; }
    calls::SystrayCallIcon& systrayIcon() { return m_systrayIcon; }
    calls::CallTools& tools() { return m_tools; }
    calls::AppelForm& appelForm() { return m_appelForm; }
    QMenu& forwardingPopup() { return m_forwardingPopup; }
    calls::AvertirAppelJournalFrm& missedCallNotice() { return m_noticeWindow; }

    struct Requests {
        agent::TrayCallback& tray;            // the agent menu's recorder entry
        session::LoginAcceptance& acceptance; // CopyCodeClient follows the customer flag
        session::ServerNotices& notices;
        features::CallMenuCommands& features;  // forwarding, presets, do-not-disturb
        session::ConnectionKeywords& keywords; // the profile's directory switch
        features::InfoNotice& notice;          // FormInfo, the recorder's notices
    };
    void wireRequests(const Requests& requests);

private:
    void openFormClavier();

    calls::CommunicationFrame m_frame;
    calls::FormAppelSortantCsta m_window;
    calls::SystrayCall m_systray;
    calls::SystrayCallIcon m_systrayIcon;
    const calls::CallRows& m_rows;
    calls::FormClavier& m_pad;
    foundation::SystemLauncher m_launcher;
    foundation::CustomerSheet m_sheet;
    CustomerCardAccess m_card;
    calls::CallTools m_tools;
    CallTrayUnit& m_trayUnit;
    calls::AppelForm m_appelForm;
    calls::DialPadPanel& m_panel;
    QMenu m_forwardingPopup; // the pad's forwarding popup
    std::unique_ptr<cti::MenuView> m_forwardingView;
    calls::MissedCallNotice m_notice;
    calls::AvertirAppelJournalFrm m_noticeWindow;
};

} // namespace dalvora::app
