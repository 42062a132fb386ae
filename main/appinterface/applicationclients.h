#pragma once
// TabClientsOCX: the registered listeners of the application events, shared by the
// automation clients (slots 2 to 20) and the local-socket clients (slots 1 to 20), with each
// slot's event level (NiveauClientsOCX) and Flag_OcxConnecte.
#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace dalvora::appinterface {

class InterfaceTrace;

// How one push to a listener ended.
struct SendResult {
    enum class Issue {
        Taken,        // the listener took the event
        CallRefused,  // it cannot take a call right now: this event only is lost
        Failed,       // it failed or is gone: it is dropped
    };
    Issue issue = Issue::Taken;
    QString description;
};

// A listener: the callback object of an application, or a local-socket client.
class ApplicationListener {
public:
    // How a listener tells the table of a push that failed after SendOCX returned.
    using FailureReport = std::function<void(const QString& description)>;

    virtual ~ApplicationListener() = default;
    // SendOCX: hands one event text over. The program never waits for another process: a
    // listener there takes its events in the order they were sent, and a push it fails
    // reaches the table later through the report.
    virtual SendResult SendOCX(const QString& message) = 0;
    // Given by the table when the listener takes a slot.
    virtual void setFailureReport(FailureReport) {}
};

class ApplicationClientTable {
public:
    static constexpr qint32 kSlotCount = 20;
    static constexpr qint16 kLevelRemoved = -1;

    explicit ApplicationClientTable(InterfaceTrace& trace) : m_trace(trace) {}

    // Registration of an automation client (first free slot from 2) or of a socket client
    // (from 1); the slot, 0 when the table is full. The slot's event level starts at 0.
    qint32 ConnexionInformatique(std::shared_ptr<ApplicationListener> client);
    qint32 ConnexionInformatiqueSock(std::shared_ptr<ApplicationListener> client);
    // Empties that slot; any id outside 1 to 20 changes nothing.
    void DeconnexionInformatique(qint32 id);

    bool isTaken(qint32 slot) const;
    bool noClient() const;
    // NiveauClientsOCX; slots 0 to 20.
    qint16 level(qint32 slot) const;
    void setLevel(qint32 slot, qint16 level);

    bool Flag_OcxConnecte() const { return m_connected; }
    // Marks the link down (and traces it) when no slot holds a client.
    void checkConnections();
    // Flag_OcxConnecte set when a keep-alive names a registered client.
    void setConnected() { m_connected = true; }

    // The listeners' part of WriteVYLOCX: every client whose level is at least the event's,
    // in slot order; a failing one is dropped, whether it fails at once or later.
    void publish(const QString& message, qint32 level);

    // The description of the last push that dropped a client; empty while none did.
    const QString& lastRemoval() const { return m_lastRemoval; }

private:
    qint32 enrol(std::shared_ptr<ApplicationListener> client, qint32 first);
    // A failed push: traced, and the slot emptied with level -1 when it still holds client.
    // True when it did.
    bool drop(qint32 slot, const ApplicationListener* client, const QString& description);
    void lateFailure(const ApplicationListener* client, const QString& description);

    InterfaceTrace& m_trace;
    std::array<std::shared_ptr<ApplicationListener>, kSlotCount + 1> m_clients{};
    std::array<qint16, kSlotCount + 1> m_levels{};
    bool m_connected = false;
    QString m_lastRemoval;
};

} // namespace dalvora::appinterface
