#pragma once
// The supervision board in the program: its owner and window, what it reads of the link, the
// agent window and the call table, the actions it asks of other subsystems, and its entries
// into the link's dispatch (the ACD session start and the ring answer "evt_ringforpick").
#include "app/wiring/programcore.h"
#include "session/acdpeers.h"
#include "session/dispatchhandlers.h"
#include "session/acdpeers.h"
#include "session/keyworddispatcher.h"
#include "supervision/supervisionowner.h"
#include "supervision/supervisionpeers.h"
#include "supervision/supvylsystray.h"
#include "supervision/windows/boardcolourdialog.h"
#include "supervision/windows/boardconfigurationwindows.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylsystrayicon.h"

namespace dalvora::agent { class ConnectFRM; }
namespace dalvora::appinterface { class ApplicationEventSender; }
namespace dalvora::calls {
class AutoAnswerWindow;
class CallSoftphone;
class SubscriberTable;
class Dialler;
} // namespace dalvora::calls
namespace dalvora::cti {
class CommunicationWindow;
class Pabx;
} // namespace dalvora::cti
namespace dalvora::foundation {
class AgentIdentity;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
class CtiLinkAccess;
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session

namespace dalvora::app {

struct AgentWindowUnit;
struct CallUnit;
struct HistoryUnit;
class VoiceMailSubsystem;

// The session's state as the board reads it; the feature rights and the busy-queue setting
// come with the text style's configuration reply.
class BoardContext final : public supervision::SupervisionContext {
public:
    struct Sources {
        const foundation::AgentIdentity& identity;
        const session::AgentProfile& profile;
        session::LinkSession& session;
        const link::LinkFlags& flags;
        const cti::Pabx& pabx;
        const agent::ConnectFRM& agent;
        const session::CtiLinkAccess& link;
        const cti::CommunicationWindow& communications;
        const session::SoftphoneSide& softphone;
    };
    explicit BoardContext(Sources s) : m_s(s) {}
    QString NAMEBV() const override;
    QString NomAgent() const override;
    bool Flag_HideSupAgent() const override;
    QString VersionZOR() const override;
    bool Flag_ZOR662() const override;
    bool Flag_ProtocoleTexte() const override;
    bool Flag_FctPick() const override;
    bool Flag_FctPark() const override;
    bool Flag_FctChat() const override;
    qint32 Transfert_GC() const override;
    QString LigneEcoute() const override;
    void clearLigneEcoute() override;
    qint16 TypePABX() const override;
    qint32 AgentACD() const override;
    bool ZoiperActif() const override;
    QString LocalIP() const override;
    qint32 selectedCommunication() const override;

private:
    Sources m_s;
};

// The board's actions: dialling, the automatic answer, the softphone, the busy-queue dialog,
// the agent chat, the legend, the comment editor and the cell configuration.
class BoardActions final : public supervision::SupervisionActions {
public:
    // configuration: the configuration windows, made after the board's owner that these
    // actions serve; only used once the program runs.
    BoardActions(calls::Dialler& dialler, calls::AutoAnswerWindow& autoAnswer, calls::CallSoftphone& softphone,
                 supervision::ColleagueChat& chat, foundation::UserQuestions& questions, const foundation::Texts& texts,
                 supervision::BoardConfigurationWindows& configuration)
        : m_dialler(dialler), m_autoAnswer(autoAnswer), m_softphone(softphone), m_chat(chat), m_questions(questions),
          m_texts(texts), m_configuration(configuration)
    {
    }
    void ComposerNumero(const QString& numberValue) override;
    void ArmerAutoAnswer() override;
    void Fct_Hold(qint32 line) override;
    void OuvrirChatVyl(const QString& collegue, bool question) override;
    void showBusyQueue(const supervision::BusyQueueRequest& request) override;
    void showLegend(int top, int left) override;
    void showCellColour(int row, int col, int top, int left) override;
    void configureCell(const QString& command, int row, int col) override;
    void startCellDrag(int row, int col) override;
    void message(const platform::WaitSite& site, const QString& text) override;
    // The busy-queue dialog's owner comes with the call features, built after the board; it
    // binds itself while the program is built, before any event.
    void bindBusyQueue(supervision::BusyQueueDialog& dialog) { m_busyQueue = &dialog; }

private:
    supervision::BusyQueueDialog* m_busyQueue = nullptr;
    calls::Dialler& m_dialler;
    calls::AutoAnswerWindow& m_autoAnswer;
    calls::CallSoftphone& m_softphone;
    supervision::ColleagueChat& m_chat;
    foundation::UserQuestions& m_questions;
    const foundation::Texts& m_texts;
    supervision::BoardConfigurationWindows& m_configuration;
};

// The ACD session start opens the board in display mode, with InitSupVYL set.
class SessionStartBoard final : public session::SupervisionBoard {
public:
    explicit SessionStartBoard(supervision::SupervisionOwner& owner) : m_owner(owner) {}
    // The board reads AffSupVYL itself once its load has written the key's default.
    QString openSupVyl(bool) override { return m_owner.openFromSessionStart(); }

private:
    supervision::SupervisionOwner& m_owner;
};

// Application command 27 opens the board in display mode, InitSupVYL unchanged.
class ApplicationBoard final : public session::SupervisionBoard {
public:
    explicit ApplicationBoard(supervision::SupervisionOwner& owner) : m_owner(owner) {}
    QString openSupVyl(bool) override { return m_owner.openForApplication(); }

private:
    supervision::SupervisionOwner& m_owner;
};

// Application event 24 to the business applications.
class BoardApplicationEvents final : public supervision::SupervisionEvents {
public:
    explicit BoardApplicationEvents(appinterface::ApplicationEventSender& events) : m_events(events) {}
    void EnvoyerEvtSupervisionAgent(const QString& agent, const QString& extension, int category) override;

private:
    appinterface::ApplicationEventSender& m_events;
};

// The text style's keywords of the board: "evt_ringforpick" answering the board ("supvyl")
// sets its pick item.
class SupervisionKeywords final : public session::KeywordFamily {
public:
    explicit SupervisionKeywords(supervision::SupervisionOwner& owner) : m_owner(owner) {}
    QStringList keywords() const override { return {QStringLiteral("evt_ringforpick")}; }
    void handle(const QString& keyword, QString& fields) override;

private:
    supervision::SupervisionOwner& m_owner;
};

// The whole subsystem as the program builds it.
struct SupervisionUnit {
    struct Inputs {
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        const foundation::Logs& logs;
        const foundation::AcdTable& tabAcd;
        const history::ListeAbonnes& subscriberList;
        const calls::SubscriberTable& callSubscribers; // with their virtual flag, for the configuration list
        appinterface::ApplicationEventSender& events;
        const cti::TabCom& calls;
        const foundation::SocketHolder& socket;
        foundation::ServerSender& sender;
        const foundation::Durations& durations;
        BoardContext::Sources context;
        calls::Dialler& dialler;
        calls::AutoAnswerWindow& autoAnswer;
        calls::CallSoftphone& softphone;
        supervision::ColleagueChat& chat;
        foundation::UserQuestions& questions;
        quint16 datagramPort; // where the board hears the server's datagrams
    };
    explicit SupervisionUnit(const Inputs& in);
    // In the program: the agent window, the subscribers, the calls, and the voice mail's
    // keywords after the board's.
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        HistoryUnit& history;
        CallUnit& calls;
        VoiceMailSubsystem& voiceMail;
        supervision::ColleagueChat& chat; // the agent chat its menu opens
        quint16 datagramPort;
    };
    explicit SupervisionUnit(const Needs& needs);

    BoardContext context;
    BoardActions actions;
    BoardApplicationEvents events;
    supervision::BoardBoxes boxes;
    supervision::BoardColourDialog colours;
    supervision::SupervisionOwner owner;
    supervision::SupervisionWindows windows;
    supervision::BoardConfigurationWindows configuration;
    supervision::SupVylSystray tray;
    supervision::SupVylSystrayIcon trayIcon;
    SessionStartBoard sessionStart;
    ApplicationBoard applicationOpening;
    SupervisionKeywords keywords;
};

} // namespace dalvora::app
