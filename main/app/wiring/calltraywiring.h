#pragma once
// The call tray icon's logic, built with the link so that the connection set-up loads it, and
// the database windows it and the other call windows open: those belong to the agent's
// database windows, bound once they are built.
#include "app/wiring/programcore.h"
#include "calls/calldatabasewindows.h"
#include "calls/calltray.h"

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::cti {
class CommunicationWindow;
class MenuModel;
} // namespace dalvora::cti
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session

namespace dalvora::history { class AgentDbWindows; }

namespace dalvora::app {

// The database windows are built after the call windows that open them: this forwards to
// them. They are bound while the program is built, before any event can ask for them.
class DatabaseWindowsForwarder final : public calls::CallDatabaseWindows {
public:
    void bind(history::AgentDbWindows& windows) { m_windows = &windows; }
    void FormHistorique() override;
    void FormAnnuaireVYL() override;
    void FormFiltrage() override;
    void nouveauContact(const QString& numberValue) override;

private:
    history::AgentDbWindows* m_windows = nullptr;
};

class TrayLinkState final : public calls::CallTray::Source {
public:
    TrayLinkState(const foundation::Settings& settings, const link::LinkFlags& flags, const session::AgentProfile& profile,
                  const session::LinkSession& session)
        : m_settings(settings), m_flags(flags), m_profile(profile), m_session(session)
    {
    }
    calls::CallTray::State snapshot() const override;

private:
    const foundation::Settings& m_settings;
    const link::LinkFlags& m_flags;
    const session::AgentProfile& m_profile;
    const session::LinkSession& m_session;
};

struct AgentWindowUnit;
struct CallUnit;

// The call tray icon's logic, built after the calls so that the connection set-up loads it.
class CallTrayUnit {
public:
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent; // the call menu's model
        CallUnit& calls;        // the communication window
    };
    explicit CallTrayUnit(const Needs& needs);

    calls::CallTray& tray() { return m_tray; }
    calls::CallDatabaseWindows& database() { return m_database; }
    void bindDatabaseWindows(history::AgentDbWindows& windows) { m_database.bind(windows); }
    const calls::CallTray::Source& state() const { return m_state; }

private:
    TrayLinkState m_state;
    DatabaseWindowsForwarder m_database;
    calls::CallTray m_tray;
};

} // namespace dalvora::app
