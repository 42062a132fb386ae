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
#include "session/locallineresults.h"

#include <QDBusConnection>
#include <memory>

namespace dalvora::appinterface { class ApplicationEventSender; }
namespace dalvora::voicemail { class MajBoite; }
namespace dalvora::cti { class MenuModel; }
namespace dalvora::link { class AcdApplicationSide; }

namespace dalvora::app {

// The customer code of the call in progress or in communication.
class TabComCallCode final : public link::ActiveCallCode {
public:
    explicit TabComCallCode(cti::TabCom& calls) : m_calls(calls) {}
    void setCodeClient(const QString& code) override;

private:
    cti::TabCom& m_calls;
};

// Application event 2 and the export file of the applications' side.
class CustomerCodeApplications final : public link::CustomerCodeEvents {
public:
    CustomerCodeApplications(appinterface::ApplicationEventSender& events, link::AcdApplicationSide& exports)
        : m_events(events), m_exports(exports)
    {
    }
    void EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& called) override;
    void FichierInsee_Q7N(const QString& target, const QString& code) override;

private:
    appinterface::ApplicationEventSender& m_events;
    link::AcdApplicationSide& m_exports;
};

// The called party's name from the voice mail's subscriber list.
class MailboxDisplayNames final : public link::SubscriberDisplayNames {
public:
    explicit MailboxDisplayNames(const voicemail::MajBoite& tables) : m_tables(tables) {}
    std::optional<QString> displayName(const QString& mailboxNumber) const override;

private:
    const voicemail::MajBoite& m_tables;
};

// ObjAffAppel: the notice window, created at its first request and reused.
class CallerNoticeWindow final : public link::CallerNotice {
public:
    void showFor(const QString& text) override;

private:
    std::unique_ptr<calls::FormaffAppel> m_window;
};

struct ServerMessageUnit {
    struct Inputs {
        link::CtiLink& link;
        link::ConnectionKeywords::State state;
        link::LoginAcceptance& acceptance;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        foundation::ServerSend& sender;
        link::ConnectionKeywords::Peers peers;
        cti::MenuModel& callMenu; // AppelForm's menu
        const foundation::StartupState& start;
        platform::Sound& sound;
        link::AgentStateOwner& agent;
        appinterface::ApplicationEventSender& events;
        link::AcdApplicationSide& exports;
        link::CstaEventDecoder& decoder;
        link::LocalLineSlots& localLines; // the simulated-line server's slots
        cti::RecordingKeywords::Services recording;
        const voicemail::MajBoite& subscribers;
        integrations::Zoiper& softphone; // loaded when the log-in is accepted with Zoiper at "Oui"
        // The families of the other subsystems.
        std::initializer_list<link::KeywordFamily*> families;
    };
    explicit ServerMessageUnit(const Inputs& in);

    // AppliClientCls joins the applications' classes on the bus; false (logged) when refused.
    bool offer(QDBusConnection& bus, const foundation::Logs& logs);

    link::CtiLinkCloser closer;
    link::ConnectionKeywords connection;
    cti::RecordingKeywords recording;
    link::KeywordDispatcher dispatcher;
    TabComCallCode callCode;
    CustomerCodeApplications customerCodes;
    link::CallIdentificationMessages identification;
    link::LocalLineResults localLineResults;
    MailboxDisplayNames displayNames;
    CallerNoticeWindow notice;
    link::CallerDisplayRequest callerDisplay;
    appinterface::AppliClientBus callerDisplayBus;
};

} // namespace dalvora::app
