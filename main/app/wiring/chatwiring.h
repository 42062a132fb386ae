#pragma once
// The chats in the program: the agent chat and the supervisor chat with their tables, built
// before the boards that open conversations; then, once the call window and the link's
// dispatch exist, their windows, their words in the dispatch, the call window's help button
// and the main window's close.
#include "app/wiring/programcore.h"
#include "supervision/chatkeywords.h"
#include "supervision/chatsup.h"
#include "supervision/chatvyl.h"
#include "supervision/windows/chatwindows.h"

namespace dalvora::cti { class CommunicationWindow; }

namespace dalvora::app {

struct CallUnit;
struct CallWindowsUnit;
struct DispatchUnit;
struct HistoryUnit;
struct MainWindowUnit;

// The call selected in the communications window's list (its tag is the call's index).
class CommunicationSelection final : public supervision::SelectedCall {
public:
    explicit CommunicationSelection(const cti::CommunicationWindow& window) : m_window(window) {}
    qint32 selectedCall() const override;

private:
    const cti::CommunicationWindow& m_window;
};

struct ChatUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
    };
    explicit ChatUnit(const Needs& needs);

    CommunicationSelection selection;
    supervision::AgentChat agents;
    supervision::SupervisorChat supervisors;
    supervision::ChatKeywords keywords;
};

struct ChatWindowsUnit {
    struct Needs {
        ProgramCore core;
        ChatUnit& chat;
        CallWindowsUnit& callWindows;
        DispatchUnit& dispatch;
        MainWindowUnit& main;
    };
    explicit ChatWindowsUnit(const Needs& needs);

    supervision::ChatWindows windows;
};

} // namespace dalvora::app
