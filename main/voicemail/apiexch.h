#pragma once
// APIEXCH: the agent's voice messages for a mail client in a process of its own. The client
// registers once; it then has the studio session's progress, the end of each played message
// and the result of its calls reported to it, and it plays, records, sends and abandons
// messages and places and clears calls. The members that wait (for a subscriber list, the
// link, the agent's availability) answer through their continuation, never in a nested loop.
#include "studiopeers.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace dalvora::foundation {
class Dialler;
class Logs;
class ServerSender;
class Settings;
class Texts;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::cti {
class ApplicationEvents;
class TabCom;
} // namespace dalvora::cti
namespace dalvora::calls { class CallSoftphone; }

namespace dalvora::voicemail {

class VoiceMailCommands;
class MessagePlayback;
class MajBoite;
class StudioTimer;
class ExtensionForwards;
struct SessionBV;

// ObjClientExch: the registered mail client's callbacks.
class ClientExch {
public:
    virtual ~ClientExch() = default;
    // Who registered it; only that caller may replace or drop the registration.
    virtual const QString& owner() const = 0;
    virtual void EvtEtatStudio(qint32 etat) = 0;
    // The failure's description when the callback could not be delivered.
    virtual std::optional<QString> EvtFinPlay() = 0;
    virtual void EvtAppelTel(qint32 resultat) = 0;
};

// The agent window and the link as the members find them.
class ExchConnection {
public:
    virtual ~ExchConnection() = default;
    virtual bool Flag_CnxAcceptee() const = 0;
    // Enables the agent window's TimerConnect, whose tick opens the link.
    virtual void armTimerConnect() = 0;
    // ObjFrmWinsock exists.
    virtual bool connectionWindow() const = 0;
    virtual qint32 AgentACD() const = 0;
};

class ApiExch : public QObject, public StudioClient {
    Q_OBJECT
public:
    struct VoiceMail {
        MajBoite& tables;
        SessionBV& session;
        const VoiceMailCommands& commandSet;
        MessagePlayback& playback;
        StudioTimer& watchdog;
        const ExtensionForwards& forwardings;
    };
    struct Calls {
        ExchConnection& connection;
        const cti::TabCom& calls;
        foundation::ServerSender& sender;      // EnvoyerServeur
        calls::CallSoftphone* softphone;        // nullptr while there is none
        foundation::Dialler& dialler;           // ComposerNumero
        const QString& PrefixeCountry;
        cti::ApplicationEvents& events;     // EnvoyerResultatAppel
    };
    struct Foundation {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        const foundation::Durations& durations;
    };
    ApiExch(VoiceMail m, Calls a, Foundation f, QObject* parent = nullptr);
    ~ApiExch() override;

    // The members in the interface's order.
    bool Connexion(std::unique_ptr<ClientExch> client);
    void PlayMessageExch(const QString& IdMsgExch);
    void RecordMessage(const QString& AddrExchDestinataire, std::function<void(bool)> finish);
    bool StopRecordMessage();
    bool ReplayRecord();
    bool ValiderRecordMessage();
    // True when handed to the link; the bus turns false into an empty value.
    bool AbortRecordMessage();
    void ConnexionStudio(std::function<void()> finish);
    void Quit();
    void StopPlay();
    // finish gets the number as dialled: "+<own country> n" becomes n, "+<other> n" "00+<other> n".
    void AppelTelephonique(const QString& NumBerTel, std::function<void(const QString&)> finish);
    void FinAppelTelephonique();
    void EndConnexionStudio();
    QString NumeroPoste(const QString& NamePoste) const;
    void ListenMessage(const QString& NumMessage);

    // nullptr when no client is registered.
    const ClientExch* ObjClientExch() const { return m_client.get(); }
    // The client is gone (it left the bus): the program takes its studio messages back.
    void forgetClient();

    // The dispatcher's studio messages, taken by a registered client.
    bool NotifierEtatStudio(int etat) override;
    bool NotifierFinPlay() override;
    // The result of an outgoing call, when a client is registered.
    void EvtAppelTel(qint32 resultat);

Q_SIGNALS:
    // A forwarding kept the message from being heard: the dial pad is shown.
    void keypadRequested();

private:
    // continuation(true) once condition holds, continuation(false) after delayMs; events run meanwhile.
    void waitUntil(std::function<bool()> condition, int delayMs, std::function<void(bool)> continuation);
    // The link, brought up through the agent window when it is down.
    void linkEstablished(std::function<void(bool)> continuation);
    void reportState(qint32 etat);

    VoiceMail m_m;
    Calls m_a;
    Foundation m_f;
    std::unique_ptr<ClientExch> m_client;
};

} // namespace dalvora::voicemail
