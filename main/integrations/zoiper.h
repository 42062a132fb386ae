#pragma once
// Softphone mode: the softphone object, its six lines and its account's registration state,
// and the call-handling methods that the call routines use in place of the server's call
// commands while the mode is on (ZoiperActif). The object is created when the server accepts
// a log-in with the per-user setting Zoiper at "Oui", and released when the link closes.
#include "calls/callsoftphone.h"
#include "cti/colleaguekeywords.h"
#include "cti/decoderports.h"
#include "integrations/softphone.h"
#include "session/acdpeers.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class ServerSender;
class SocketHolder;
} // namespace dalvora::foundation
namespace dalvora::session { struct AgentProfile; }

namespace dalvora::integrations {

struct ZoiperLigneRecord {
    QString Etat;   // the state code in decimal; empty until the line's first event
    QString Numero; // the number of the line's last event
};

class Zoiper final : public QObject,
                     public SoftphoneEvents,
                     public cti::CstaSoftphone,
                     public cti::SoftphoneLines,
                     public calls::CallSoftphone,
                     public session::SoftphoneSide {
    Q_OBJECT
public:
    struct Services {
        SoftphoneFactory& factory;
        foundation::ServerSender& sender;        // EnvoyerServeur
        session::ConnectionWindowSender& window; // the connection window's EnvoyerData
        const foundation::SocketHolder& socket;  // ObjSocket
        const foundation::AgentIdentity& identity;
        const session::AgentProfile& profile;
        const foundation::Logs& logs;
    };
    explicit Zoiper(Services services, QObject* parent = nullptr);
    ~Zoiper() override;
    Zoiper(const Zoiper&) = delete;
    Zoiper& operator=(const Zoiper&) = delete;

    // The window's load: creates the softphone object and, when its account is registered,
    // announces the softphone to the server. Loading a loaded window does nothing.
    void load();
    // The window's unload: the object is released and the mode goes off.
    void unload();
    bool loaded() const { return m_loaded; }

    bool ZoiperActif() const override { return m_object != nullptr; }
    bool RegisiterOk() const override;

    qint32 Fct_Answer() override;
    qint32 Fct_FindComActive() override;
    qint32 LineDialing() override;
    void Fct_Hold(qint32 line) override;
    void Fct_Retreive(qint32 line) override;
    void Fct_Call(const QString& number) override;
    void Fct_VaVient(qint32 line) override;
    void Fct_Transfert(qint32 heldLine, qint32 activeLine) override;
    void Fct_ClearCAll(qint32 line) override;

    const std::array<ZoiperLigneRecord, kSoftphoneLines>& TabLigneZoiper() const { return m_lines; }

    void OnExit(qint32 code, const QString& text) override;
    void OnLineStateEvent(qint32 index, qint32 state, const QString& number) override;
    void OnRegistrationEvent(const QString& account, qint32 code) override;
    void OnUnregistrationEvent(const QString& account, qint32 code) override;

Q_SIGNALS:
    // The softphone ended or its account unregistered: the agent is to be logged off.
    void agentLogOffRequested();

private:
    // The first line (1 to 6) whose state has that value, else 0.
    qint32 firstLineIn(qint32 state) const;
    // The object, or nullptr with a trace line naming the request.
    SoftphoneRoles* object(const QString& request) const;
    void readRegistration() const;

    Services m_s;
    std::array<ZoiperLigneRecord, kSoftphoneLines> m_lines{};
    std::unique_ptr<SoftphoneRoles> m_object;
    // A released object goes once its event in progress has returned.
    std::unique_ptr<SoftphoneRoles> m_released;
    mutable qint32 m_registration = 0;
    bool m_loaded = false;
};

} // namespace dalvora::integrations
