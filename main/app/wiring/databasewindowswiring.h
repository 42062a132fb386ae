#pragma once
// The windows over the agent database as the program wires them: the directory, the
// filtering rules, the call history with its purge, and the oversized-history notice of the
// log-in. Other windows open them through `windows` (history::AgentDbWindows).
#include "app/wiring/programcore.h"
#include "foundation/customersheet.h"
#include "history/directorybook.h"
#include "history/filterrules.h"
#include "history/historylist.h"
#include "history/historypurge.h"
#include "history/windows/historywindows.h"

namespace dalvora::appinterface { class ApplicationEventSender; }
namespace dalvora::cti { class CrmLink; }

namespace dalvora::app {

struct CallUnit;
struct CallWindowsUnit;
struct DecoderUnit;
struct DispatchUnit;
struct HistoryUnit;

// The CRM kind and application event 12 for the history's customer card.
class HistoryCardPeers final : public history::CustomerCardPeers {
public:
    HistoryCardPeers(const cti::CrmLink& crm, appinterface::ApplicationEventSender& events) : m_crm(crm), m_events(events) {}
    qint16 AppliInformatique() const override;
    void EnvoyerViewDataCTI(const QString& reference, const QString& caller, const QString& called) override;

private:
    const cti::CrmLink& m_crm;
    appinterface::ApplicationEventSender& m_events;
};

struct DatabaseWindowsUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;             // the make-call routine
        CallWindowsUnit& callWindows; // the dial pad, which the history opens above
        DecoderUnit& decoder;        // the decoder's new directory contact
        DispatchUnit& dispatch;      // the log-in's oversized-history notice
    };
    explicit DatabaseWindowsUnit(const Needs& needs);

    foundation::SystemLauncher launcher;
    HistoryCardPeers card;
    history::DirectoryBook directory;
    history::FilterRules filter;
    history::HistoryList historyList;
    history::HistoryPurge purge;
    history::HistoryWindows windows;
};

} // namespace dalvora::app
