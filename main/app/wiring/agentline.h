#pragma once
// The agent's line and the agent windows around it: the line-status decoder with the Nortel
// status bar it lights, the ACD group window, the statistics window and the server's log-off
// notices, following the link's messages and the tray menu.
#include "agent/listeacdadmin.h"
#include "agent/logoffnotice.h"
#include "agent/nortelstatusbar.h"
#include "agent/statvyldata.h"
#include "agent/windows/formlisteacdadmin.h"
#include "agent/windows/formlogvylnortel.h"
#include "agent/windows/logoffnoticewindow.h"
#include "agent/windows/statvylwindow.h"
#include "calls/calltray.h"
#include "calls/dialpadpanel.h"
#include "cti/linestatusdecoder.h"

#include "app/wiring/programcore.h"
#include "session/windowsender.h"

namespace dalvora::features { class CallMenuCommands; }

namespace dalvora::app {

struct AgentSessionUnit;
struct AgentWindowUnit;
class CallFeatureSet;
class CallTrayUnit;
struct DispatchUnit;
struct SessionUnit;

// The dial pad's line pictures: the cancel picture is the call menu commands', which also
// show the tray menu's cancel entry; the others are the pad's buttons. A picture the pad does
// not have is traced.
class DialPadLinePictures final : public cti::DialPadPictures {
public:
    DialPadLinePictures(features::CallMenuCommands& commands, calls::DialPadPanel& pad, const foundation::Logs& logs)
        : m_commands(commands), m_pad(pad), m_logs(logs)
    {
    }
    void setPictureVisible(const QString& name, bool visible) override;
    void setPictureTip(const QString& name, const QString& tip) override;

private:
    features::CallMenuCommands& m_commands;
    calls::DialPadPanel& m_pad;
    const foundation::Logs& m_logs;
};

// The call notification's icon is the call tray's.
class CallTrayIcon final : public cti::CallNotificationIcon {
public:
    explicit CallTrayIcon(calls::CallTray& tray) : m_tray(tray) {}
    void remove() override { m_tray.removeIcon(); }

private:
    calls::CallTray& m_tray;
};

// The line-status decoder with the Nortel bar it lights: built before the dispatch table,
// which hands it the line-status messages.
struct LineStatusUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        SessionUnit& session;
        AgentSessionUnit& agentSession;
        CallFeatureSet& callFeatures;
        CallTrayUnit& callTray; // the call notification's icon
        calls::DialPadPanel& dialPad;
    };
    explicit LineStatusUnit(const Needs& needs);

    DialPadLinePictures pictures;
    CallTrayIcon callIcon;
    session::CtiLinkWindowSender windowSender;
    agent::NortelStatusBar nortelBar;
    cti::LineStatusDecoder decoder;
};

// The agent windows that the server's messages and the tray menu open: the ACD groups, the
// statistics and the log-off notices.
struct AgentNoticeUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        AgentSessionUnit& agentSession;
        DispatchUnit& dispatch;
    };
    explicit AgentNoticeUnit(const Needs& needs);

    agent::ListeAcdAdmin acdGroups;
    agent::StatVyl statistics;
    agent::LogOffNotice autoLogoffNotice;
    agent::LogOffNotice bluetoothLogoffNotice;
};

// Their windows, once the dictionary is loaded.
struct AgentLineWindows {
    struct Needs {
        ProgramCore core;
        LineStatusUnit& line;
        AgentNoticeUnit& notices;
        AgentSessionUnit& agentSession;
    };
    explicit AgentLineWindows(const Needs& needs);

    agent::FormLogVYLNORTEL formLogVYLNortel;
    agent::FormListeACDAdmin formListeACDAdmin;
    agent::StatVylWindow statVyl;
    agent::LogOffNoticeWindow frmDelogAuto;
    agent::LogOffNoticeWindow frmDelogBluetooth;
};

} // namespace dalvora::app
