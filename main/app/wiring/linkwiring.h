#pragma once
// The CTI link as the program wires it: the socket with its log, texts and close notices,
// the session and the agent's profile the server's messages fill, the PBX and the call table.
#include "app/wiring/linkadapters.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "session/agentprofile.h"
#include "link/ctilink.h"
#include "link/foundationadapters.h"
#include "link/frmwinsock.h"
#include "session/linkaccess.h"
#include "session/linksession.h"
#include "link/winsockcls.h"

namespace dalvora::app {

struct SharedServices;
struct StationUnit;

struct LinkUnit {
    struct Needs {
        StationUnit& station;
        SharedServices& shared;
    };
    explicit LinkUnit(const Needs& needs);

    LinkCloseNotices closeNotices;
    link::FoundationLinkLog linkLog;
    link::FoundationLinkTexts linkTexts;
    link::CtiLink ctiLink;
    session::CtiLinkAccess linkAccess;
    session::LinkSession session;
    session::AgentProfile profile;
    LinkProfileView profileView;
    cti::Pabx pabx;
    cti::TabCom calls;
};

} // namespace dalvora::app
