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
class TableClientsAppli;

// The two listeners that are not in the client table.
class CanauxAppli {
public:
    virtual ~CanauxAppli() = default;
    // EnvoyerDDE: to the DDE partner, which checks its own registration and level.
    virtual void EnvoyerDDE(const QString& message, qint32 niveau) = 0;
    // Flag_WebService and EnvoyerWebService: the gateway, while it is connected.
    virtual bool Flag_WebService() const = 0;
    virtual void EnvoyerWebService(const QString& message) = 0;
};

// What the outcome of an outgoing call (event 4) also reaches.
class SuiteResultatAppel {
public:
    virtual ~SuiteResultatAppel() = default;
    // Stops the dial pad's failure timer TimeFailed.
    virtual void arreterTimeFailed() = 0;
    // ObjClientExch.EvtAppelTel, when a voice-mail client is registered.
    virtual void EvtAppelTel(qint32 resultat) = 0;
};

// Event levels.
inline constexpr qint32 kNiveauStandard = 0;
inline constexpr qint32 kNiveauCsta = 1;

class EvenementsAppli final : public agent::AgentEventPublisher, public AutomateCrmEvents,
                              public cti::NortelApplicationEvents {
public:
    struct Services {
        TableClientsAppli& clients;
        CanauxAppli& canaux;
        InterfaceTrace& trace;
        SuiteResultatAppel& resultat;
        const cti::Pabx& pabx;
    };

    explicit EvenementsAppli(Services services) : m_s(services) {}

    // WriteVYLOCX: one event text to every listener.
    void WriteVYLOCX(const QString& message, qint32 niveau);

    void EnvoyerAppelTelephonique(const QString& appelant, const QString& appele);            // 1
    void EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& appele);         // 2
    void EnvoyerRequestIdentification(qint32 reference, const QString& appelant,
                                      const QString& appele);                                 // 3
    void EnvoyerResultatAppel(const QString& numero, qint32 resultat);                        // 4
    void EnvoyerJournalAppelant(const QString& appelant, const QString& appele);              // 5
    void EnvoyerCommunicationTelephonique(const QString& appelant, const QString& appele);    // 6
    void EnvoyerFinCommunicationTelephonique(const QString& appelant, const QString& appele); // 8
    void EnvoyerEvtCsta(const QString& code, const QString& reference, const QString& correspondant,
                        const QString& appele);                                               // 9
    void EnvoyerEvtAgentACD(qint16 etat) override;                                            // 10
    void EnvoyerAutomateAppel(const QString& type, const QString& nom, const QString& numero,
                              const QString& information);                                    // 11
    void EnvoyerViewDataCTI(const QString& reference, const QString& appelant,
                            const QString& appele);                                           // 12
    void EnvoyerEvtLogonAgent(const QString& nom, const QString& boite, const QString& poste); // 13
    // The text of event 13, which a socket registration also hands to its client alone.
    static QString texteLogonAgent(const QString& nom, const QString& boite, const QString& poste);
    void EnvoyerSynchroSocket();                                                              // 14
    void EnvoyerEvtNortelVYLInitialized() override;                                       // 15
    void EnvoyerEvtNortelVYLnotInitialized() override;                                    // 16
    void EnvoyerEvtVYLQuit() override;                                                        // 17
    void EnvoyerEvtNortelVYLShutDown() override;                                          // 18
    void EnvoyerEvtNortelLogOn() override;                                                // 19
    void EnvoyerEvtNortelLogOff() override;                                               // 20
    void EnvoyerEvtNortelReady() override;                                                // 21
    void EnvoyerEvtNortelNotReady() override;                                             // 22
    void EnvoyerEvtNortelTapiErr(const QString& fonction, const QString& erreur,
                                 const QString& texte) override;                          // 23
    void EnvoyerEvtSupervisionAgent(const QString& agent, const QString& texteAgent,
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
                       const QString& dateRappel);                                            // 31
    void EnvoyerQualification(const QString& acd, qint32 code, const QString& libelle,
                              const QString& reference, const QString& correspondant);        // 32

private:
    // Publishes the code with its fields, each followed by "|" and cleaned of separators.
    void publier(int code, std::initializer_list<QStringView> champs, qint32 niveau = kNiveauStandard);
    // The same for an event whose last field, data, is a field string of its own: it is
    // published as it stands.
    void publierDonnees(int code, std::initializer_list<QStringView> champs, QStringView data);
    void diffuser(const QString& texte, qint32 niveau);

    Services m_s;
};

} // namespace dalvora::appinterface
