#pragma once
// The server's messages of the link that this unit wires: the text style's one keyword
// dispatcher, with every family of keywords registered on it; the identification of an
// incoming call (opcodes 10 and 11); the results for the simulated-line clients (279).
#include "appinterface/appliclientbus.h"
#include "calls/windows/formaffappel.h"
#include "cti/recordingkeywords.h"
#include "integrations/zoiper.h"
#include "session/callerdisplay.h"
#include "session/callidentification.h"
#include "session/connectionkeywords.h"
#include "session/keyworddispatcher.h"
#include "session/simulatedlineresults.h"

#include <QDBusConnection>
#include <memory>

namespace dalvora::appinterface { class ApplicationEventSender; }
namespace dalvora::voicemail { class MajBoite; }
namespace dalvora::cti { class MenuModel; }
namespace dalvora::session { class AcdApplicationSide; }

namespace dalvora::app {

// The customer code of the call in progress or in communication.
class TabComCallCode final : public session::ActiveCallCode {
public:
    explicit TabComCallCode(cti::TabCom& calls) : m_calls(calls) {}
    void setCodeClient(const QString& code) override;

private:
    cti::TabCom& m_calls;
};

// Application event 2 and the export file of the applications' side.
class CustomerCodeApplications final : public session::CustomerCodeEvents {
public:
    CustomerCodeApplications(appinterface::ApplicationEventSender& events, session::AcdApplicationSide& exports)
        : m_events(events), m_exports(exports)
    {
    }
    void EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& called) override;
    void FichierInsee_Q7N(const QString& target, const QString& code) override;

private:
    appinterface::ApplicationEventSender& m_events;
    session::AcdApplicationSide& m_exports;
};

// The called party's name from the voice mail's subscriber list.
class MailboxDisplayNames final : public session::SubscriberDisplayNames {
public:
    explicit MailboxDisplayNames(const voicemail::MajBoite& tables) : m_tables(tables) {}
    std::optional<QString> displayName(const QString& mailboxNumber) const override;

private:
    const voicemail::MajBoite& m_tables;
};

// ObjAffAppel: the notice window, created at its first request and reused.
class CallerNoticeWindow final : public session::CallerNotice {
public:
    explicit CallerNoticeWindow(const foundation::Texts& texts) : m_texts(texts) {}
    void showFor(const QString& text) override;

private:
    const foundation::Texts& m_texts;
    std::unique_ptr<calls::FormaffAppel> m_window;
};

struct ServerMessageUnit {
    struct Inputs {
        link::CtiLink& link;
        session::ConnectionKeywords::State state;
        session::LoginAcceptance& acceptance;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        foundation::ServerSend& sender;
        session::ConnectionKeywords::Peers peers;
        cti::MenuModel& callMenu; // AppelForm's menu
        const foundation::StartupState& start;
        platform::Sound& sound;
        session::AgentStateOwner& agent;
        appinterface::ApplicationEventSender& events;
        session::AcdApplicationSide& exports;
        session::CstaEventDecoder& decoder;
        session::SimulatedLineSlots& simulatedLines; // the simulated-line server's slots
        cti::RecordingKeywords::Services recording;
        const voicemail::MajBoite& subscribers;
        integrations::Zoiper& softphone; // loaded when the log-in is accepted with Zoiper at "Oui"
        // The families of the other subsystems.
        std::initializer_list<session::KeywordFamily*> families;
    };
    explicit ServerMessageUnit(const Inputs& in);

    // AppliClientCls joins the applications' classes on the bus; false (logged) when refused.
    bool offer(QDBusConnection& bus, const foundation::Logs& logs);

    session::CtiLinkCloser closer;
    session::ConnectionKeywords connection;
    cti::RecordingKeywords recording;
    session::KeywordDispatcher dispatcher;
    TabComCallCode callCode;
    CustomerCodeApplications customerCodes;
    session::CallIdentificationMessages identification;
    session::SimulatedLineResults simulatedLineResults;
    MailboxDisplayNames displayNames;
    CallerNoticeWindow notice;
    session::CallerDisplayRequest callerDisplay;
    appinterface::AppliClientBus callerDisplayBus;
};

} // namespace dalvora::app
