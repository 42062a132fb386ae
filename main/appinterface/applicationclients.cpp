#include "appinterface/applicationclients.h"

#include "appinterface/interfacetrace.h"

namespace dalvora::appinterface {

qint32 ApplicationClientTable::enrol(std::shared_ptr<ApplicationListener> client, qint32 first)
{
    m_connected = true;
    m_trace.TracerConnexionAppli(true);
    for (qint32 i = first; i <= kNbSlots; ++i) {
        if (m_clients[i])
            continue;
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
    if (id < 1 || id > kNbSlots)
        return;
    m_clients[id].reset();
    checkConnections();
}

bool ApplicationClientTable::isTaken(qint32 slot) const
{
    return slot >= 1 && slot <= kNbSlots && m_clients[slot] != nullptr;
}

bool ApplicationClientTable::noClient() const
{
    for (qint32 i = 1; i <= kNbSlots; ++i)
        if (m_clients[i])
            return false;
    return true;
}

qint16 ApplicationClientTable::level(qint32 slot) const
{
    return slot >= 0 && slot <= kNbSlots ? m_levels[slot] : qint16(0);
}

void ApplicationClientTable::setLevel(qint32 slot, qint16 level)
{
    if (slot >= 0 && slot <= kNbSlots)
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
    // By index: a push lets commands run, which may register or drop clients meanwhile.
    for (qint32 i = 1; i <= kNbSlots; ++i) {
        const std::shared_ptr<ApplicationListener> client = m_clients[i];
        if (!client || level > m_levels[i])
            continue;
        const SendResult r = client->SendOCX(message);
        if (r.issue != SendResult::Issue::Failed)
            continue;
        m_lastRemoval = r.description;
        m_trace.TraceKitSortie(QStringLiteral(" ERROR : WriteVYLOCX N°:%1 - %2").arg(i).arg(r.description));
        // The slot may have changed hands during the push: only this client is dropped.
        if (m_clients[i] == client) {
            m_levels[i] = kLevelRemoved;
            m_clients[i].reset();
            removal = true;
        }
    }
    if (removal)
        checkConnections();
}

} // namespace dalvora::appinterface
