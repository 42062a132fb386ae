#pragma once
// The application events: one writer per event code builds its text and publishes it with
// its level through WriteVYLOCX, to the DDE partner, the web-services gateway and every
// registered client whose level is high enough, then writes it to the interface trace.
#include "agent/agentevents.h"
#include "appinterface/automatecrmevents.h"
#include "cti/linestatusports.h"

#include <QString>

namespace dalvora::cti { class Pabx; }

namespace dalvora::appinterface {

class InterfaceTrace;
class ApplicationClientTable;

// The two listeners that are not in the client table.
class ApplicationChannels {
public:
    virtual ~ApplicationChannels() = default;
    // EnvoyerDDE: to the DDE partner, which checks its own registration and level.
    virtual void EnvoyerDDE(const QString& message, qint32 level) = 0;
    // Flag_WebService and EnvoyerWebService: the gateway, while it is connected.
    virtual bool Flag_WebService() const = 0;
    virtual void EnvoyerWebService(const QString& message) = 0;
};

// What the outcome of an outgoing call (event 4) also reaches.
class CallResultFollowUp {
public:
    virtual ~CallResultFollowUp() = default;
    // Stops the dial pad's failure timer TimeFailed.
    virtual void stopFailedTimer() = 0;
    // ObjClientExch.EvtAppelTel, when a voice-mail client is registered.
    virtual void EvtAppelTel(qint32 resultat) = 0;
};

// Event levels.
inline constexpr qint32 kLevelStandard = 0;
inline constexpr qint32 kLevelCsta = 1;

class ApplicationEventSender final : public agent::AgentEventPublisher, public AutomateCrmEvents,
                              public cti::NortelApplicationEvents {
public:
    struct Services {
        ApplicationClientTable& clients;
        ApplicationChannels& channels;
        InterfaceTrace& trace;
        CallResultFollowUp& resultat;
        const cti::Pabx& pabx;
    };

    explicit ApplicationEventSender(Services services) : m_s(services) {}

    // WriteVYLOCX: one event text to every listener.
    void WriteVYLOCX(const QString& message, qint32 level);

    void EnvoyerAppelTelephonique(const QString& caller, const QString& called);            // 1
    void EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& called);         // 2
    void EnvoyerRequestIdentification(qint32 reference, const QString& caller,
                                      const QString& called);                                 // 3
    void EnvoyerResultatAppel(const QString& number, qint32 resultat);                        // 4
    void EnvoyerJournalAppelant(const QString& caller, const QString& called);              // 5
    void EnvoyerCommunicationTelephonique(const QString& caller, const QString& called);    // 6
    void EnvoyerFinCommunicationTelephonique(const QString& caller, const QString& called); // 8
    void EnvoyerEvtCsta(const QString& code, const QString& reference, const QString& party,
                        const QString& called);                                               // 9
    void EnvoyerEvtAgentACD(qint16 etat) override;                                            // 10
    void EnvoyerAutomateAppel(const QString& type, const QString& name, const QString& number,
                              const QString& information);                                    // 11
    void EnvoyerViewDataCTI(const QString& reference, const QString& caller,
                            const QString& called);                                           // 12
    void EnvoyerEvtLogonAgent(const QString& name, const QString& mailbox, const QString& station); // 13
    // The text of event 13, which a socket registration also hands to its client alone.
    static QString logonAgentText(const QString& name, const QString& mailbox, const QString& station);
    void EnvoyerSynchroSocket();                                                              // 14
    void EnvoyerEvtNortelVYLInitialized() override;                                       // 15
    void EnvoyerEvtNortelVYLnotInitialized() override;                                    // 16
    void EnvoyerEvtVYLQuit() override;                                                        // 17
    void EnvoyerEvtNortelVYLShutDown() override;                                          // 18
    void EnvoyerEvtNortelLogOn() override;                                                // 19
    void EnvoyerEvtNortelLogOff() override;                                               // 20
    void EnvoyerEvtNortelReady() override;                                                // 21
    void EnvoyerEvtNortelNotReady() override;                                             // 22
    void EnvoyerEvtNortelTapiErr(const QString& function, const QString& onError,
                                 const QString& text) override;                          // 23
    void EnvoyerEvtSupervisionAgent(const QString& agent, const QString& agentText,
                                    qint16 etat);                                             // 24
    void EnvoyerEvtDataFromAutomateCrm(const QString& data) override;                         // 25
    void EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data) override;                  // 26
    void EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data) override;                // 27
    void EnvoyerEvtScriptACD(const QString& data);                                            // 28
    void EnvoyerEvtCallACD(const QString& reference, const QString& nomACD,
                           const QString& tempsAttente);                                      // 29
    void EnvoyerViewDataAvancee(const QString& ignore, const QString& a, const QString& b,
                                const QString& c);                                            // 30
    void EnvoyerRappel(const QString& telephone, const QString& codeClient, qint32 action,
                       const QString& callbackDate);                                            // 31
    void EnvoyerQualification(const QString& acd, qint32 code, const QString& label,
                              const QString& reference, const QString& party);        // 32

private:
    // Publishes the code with its fields, each followed by "|" and cleaned of separators.
    void publish(int code, std::initializer_list<QStringView> fields, qint32 level = kLevelStandard);
    // The same for an event whose last field, data, is a field string of its own: it is
    // published as it stands.
    void publishData(int code, std::initializer_list<QStringView> fields, QStringView data);
    void broadcast(const QString& text, qint32 level);

    Services m_s;
};

} // namespace dalvora::appinterface
