/*
 * Keeps the listeners in numbered slots and fans each event out to those whose level reaches it. A
 * push that fails ends in drop, either at once from publish or later through the report that enrol
 * gives the listener. The connected flag gates publish: registration raises it, and each path that
 * empties a slot must then call checkConnections so that it falls with the last client.
 */
#include "appinterface/applicationclients.h"

#include "appinterface/interfacetrace.h"

namespace dalvora::appinterface {

qint32 ApplicationClientTable::enrol(std::shared_ptr<ApplicationListener> client, qint32 first)
{
    m_connected = true;
    m_trace.TracerConnexionAppli(true);
    for (qint32 i = first; i <= kSlotCount; ++i) {
        if (m_clients[i])
            continue;
        // The raw pointer only identifies the listener. Capturing the shared_ptr instead would let
        // a listener that stores its report keep itself alive.
        client->setFailureReport([this, listener = client.get()](const QString& description) {
            lateFailure(listener, description);
        });
        m_clients[i] = std::move(client);
        // A slot left by a dropped client would otherwise keep its level -1, and the new
        // client would hear nothing until it set its level.
        m_levels[i] = 0;
        return i;
    }
    return 0;
}

qint32 ApplicationClientTable::ConnexionInformatique(std::shared_ptr<ApplicationListener> client)
{
    return enrol(std::move(client), 2);
}

qint32 ApplicationClientTable::ConnexionInformatiqueSock(std::shared_ptr<ApplicationListener> client)
{
    return enrol(std::move(client), 1);
}

void ApplicationClientTable::DeconnexionInformatique(qint32 id)
{
    if (id < 1 || id > kSlotCount)
        return;
    m_clients[id].reset();
    checkConnections();
}

bool ApplicationClientTable::isTaken(qint32 slot) const
{
    return slot >= 1 && slot <= kSlotCount && m_clients[slot] != nullptr;
}

bool ApplicationClientTable::noClient() const
{
    for (qint32 i = 1; i <= kSlotCount; ++i)
        if (m_clients[i])
            return false;
    return true;
}

qint16 ApplicationClientTable::level(qint32 slot) const
{
    return slot >= 0 && slot <= kSlotCount ? m_levels[slot] : qint16(0);
}

void ApplicationClientTable::setLevel(qint32 slot, qint16 level)
{
    if (slot >= 0 && slot <= kSlotCount)
        m_levels[slot] = level;
}

void ApplicationClientTable::checkConnections()
{
    if (!noClient())
        return;
    m_connected = false;
    m_trace.TracerConnexionAppli(false);
}

void ApplicationClientTable::publish(const QString& message, qint32 level)
{
    if (!m_connected)
        return;
    bool removal = false;
    // By index: a socket client's write may end its connection, which empties its slot.
    for (qint32 i = 1; i <= kSlotCount; ++i) {
        // The copy keeps the listener alive through SendOCX even if its slot is emptied during the
        // call.
        const std::shared_ptr<ApplicationListener> client = m_clients[i];
        // An event of level 1 skips a client at level 0, while an event of level 0 reaches both 0
        // and 1; a level of -1 shuts out even level 0.
        if (!client || level > m_levels[i])
            continue;
        const SendResult r = client->SendOCX(message);
        if (r.issue == SendResult::Issue::Failed)
            removal = drop(i, client.get(), r.description) || removal;
    }
    if (removal)
        checkConnections();
}

bool ApplicationClientTable::drop(qint32 slot, const ApplicationListener* client, const QString& description)
{
    m_lastRemoval = description;
    m_trace.TraceKitSortie(QStringLiteral(" ERROR : WriteVYLOCX N°:%1 - %2").arg(slot).arg(description));
    // The slot may have changed hands meanwhile: only this client is dropped.
    if (m_clients[slot].get() != client)
        return false;
    m_levels[slot] = kLevelRemoved;
    m_clients[slot].reset();
    return true;
}

void ApplicationClientTable::lateFailure(const ApplicationListener* client, const QString& description)
{
    // Searched by identity, not by a remembered slot number: a listener that has already left
    // matches no slot, and its late report is ignored.
    for (qint32 i = 1; i <= kSlotCount; ++i) {
        if (m_clients[i].get() != client)
            continue;
        if (drop(i, client, description))
            checkConnections();
        return;
    }
}

} // namespace dalvora::appinterface
