#pragma once
// Call park and the busy-queue request in the program: the server's park keywords on the text
// dispatcher, the park cards and their windows, the dial pad's unpark button following the
// server's right, and the busy-queue window that the supervisor's grid opens.
#include "app/wiring/programcore.h"
#include "features/callacdbusy.h"
#include "features/parkkeywords.h"
#include "features/parkpeers.h"
#include "features/windows/parkwindows.h"
#include "supervision/supervisionpeers.h"

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
} // namespace dalvora::foundation
namespace dalvora::history { class DirectoryLookup; }
namespace dalvora::session { struct LinkSession; }
namespace dalvora::calls {
class AutoAnswerWindow;
class FormClavier;
} // namespace dalvora::calls

namespace dalvora::app {

struct CallUnit;
struct CallWindowsUnit;
struct DispatchUnit;
struct HistoryUnit;
struct SupervisionUnit;

// The session and the desktop as the park cards read them.
class ParkSession final : public features::ParkContext {
public:
    struct Sources {
        const foundation::AgentIdentity& identity;
        const session::LinkSession& session;
        const history::DirectoryLookup& directory;
        const calls::FormClavier& dialPad; // ObjTelephone
    };
    explicit ParkSession(Sources s) : m_s(s) {}
    QString NAMEBV() const override;
    bool Flag_FctChat() const override;
    QString LibelleAbonne(const QString& numberValue) const override;
    int screenWidthTwips() const override;
    QPoint dialPadTwips() const override;

private:
    Sources m_s;
};

// The automatic answer of the dial pad and the agent chat.
class ParkRequests final : public features::ParkActions {
public:
    ParkRequests(calls::AutoAnswerWindow& autoAnswer, supervision::ColleagueChat& chat)
        : m_autoAnswer(autoAnswer), m_chat(chat)
    {
    }
    void ArmerAutoAnswer() override;
    void OuvrirChatVyl(const QString& collegue, bool demandeUtilisateur) override;

private:
    calls::AutoAnswerWindow& m_autoAnswer;
    supervision::ColleagueChat& m_chat;
};

// The grid's request, as the busy-queue window takes it.
class BusyQueueOpener final : public supervision::BusyQueueDialog {
public:
    explicit BusyQueueOpener(features::CallAcdBusy& window) : m_window(window) {}
    void show(const supervision::BusyQueueRequest& request) override;

private:
    features::CallAcdBusy& m_window;
};

struct ParkUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
        CallWindowsUnit& callWindows;
        SupervisionUnit& supervision;
        DispatchUnit& dispatch;
        supervision::ColleagueChat& chat; // the notice's chat button
    };
    explicit ParkUnit(const Needs& needs);

    ParkSession session;
    ParkRequests requests;
    features::ParkKeywords keywords;
    features::CallAcdBusy busyQueue;
    BusyQueueOpener busyQueueOpener;
    features::ParkWindows windows;
};

} // namespace dalvora::app
