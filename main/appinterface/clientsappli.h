#pragma once
// TabClientsOCX: the registered listeners of the application events, shared by the
// automation clients (slots 2 to 20) and the local-socket clients (slots 1 to 20), with each
// slot's event level (NiveauClientsOCX) and Flag_OcxConnecte.
#include <QString>
#include <array>
#include <memory>

namespace dalvora::appinterface {

class InterfaceTrace;

// How one push to a listener ended.
struct ResultatEnvoi {
    enum class Issue {
        Recu,        // the listener took the event
        RefusAppel,  // it cannot take a call right now: this event only is lost
        Echec,       // it failed or is gone: it is dropped
    };
    Issue issue = Issue::Recu;
    QString description;
};

// A listener: the callback object of an application, or a local-socket client.
class AuditeurAppli {
public:
    virtual ~AuditeurAppli() = default;
    // SendOCX: hands one event text over and returns once the listener took it. Incoming
    // commands may be served meanwhile.
    virtual ResultatEnvoi SendOCX(const QString& message) = 0;
};

class TableClientsAppli {
public:
    static constexpr qint32 kNbSlots = 20;
    static constexpr qint16 kNiveauRetire = -1;

    explicit TableClientsAppli(InterfaceTrace& trace) : m_trace(trace) {}

    // Registration of an automation client (first free slot from 2) or of a socket client
    // (from 1); the slot, 0 when the table is full. The slot's event level starts at 0.
    qint32 ConnexionInformatique(std::shared_ptr<AuditeurAppli> client);
    qint32 ConnexionInformatiqueSock(std::shared_ptr<AuditeurAppli> client);
    // Empties that slot; any id outside 1 to 20 changes nothing.
    void DeconnexionInformatique(qint32 id);

    bool occupe(qint32 slot) const;
    bool aucunClient() const;
    // NiveauClientsOCX; slots 0 to 20.
    qint16 niveau(qint32 slot) const;
    void setNiveau(qint32 slot, qint16 niveau);

    bool Flag_OcxConnecte() const { return m_connecte; }
    // Marks the link down (and traces it) when no slot holds a client.
    void verifierConnexion();
    // Flag_OcxConnecte set when a keep-alive names a registered client.
    void setConnecte() { m_connecte = true; }

    // The listeners' part of WriteVYLOCX: every client whose level is at least the event's,
    // in slot order; a failing one is dropped.
    void publier(const QString& message, qint32 niveau);

    // The description of the last push that dropped a client; empty while none did.
    const QString& dernierRetrait() const { return m_dernierRetrait; }

private:
    qint32 enregistrer(std::shared_ptr<AuditeurAppli> client, qint32 premier);

    InterfaceTrace& m_trace;
    std::array<std::shared_ptr<AuditeurAppli>, kNbSlots + 1> m_clients{};
    std::array<qint16, kNbSlots + 1> m_niveaux{};
    bool m_connecte = false;
    QString m_dernierRetrait;
};

} // namespace dalvora::appinterface
