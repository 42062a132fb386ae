#include "appinterface/clientsappli.h"

#include "appinterface/interfacetrace.h"

namespace dalvora::appinterface {

qint32 TableClientsAppli::enregistrer(std::shared_ptr<AuditeurAppli> client, qint32 premier)
{
    m_connecte = true;
    m_trace.TracerConnexionAppli(true);
    for (qint32 i = premier; i <= kNbSlots; ++i) {
        if (m_clients[i])
            continue;
        m_clients[i] = std::move(client);
        // A slot left by a dropped client would otherwise keep its level -1, and the new
        // client would hear nothing until it set its level.
        m_niveaux[i] = 0;
        return i;
    }
    return 0;
}

qint32 TableClientsAppli::ConnexionInformatique(std::shared_ptr<AuditeurAppli> client)
{
    return enregistrer(std::move(client), 2);
}

qint32 TableClientsAppli::ConnexionInformatiqueSock(std::shared_ptr<AuditeurAppli> client)
{
    return enregistrer(std::move(client), 1);
}

void TableClientsAppli::DeconnexionInformatique(qint32 id)
{
    if (id < 1 || id > kNbSlots)
        return;
    m_clients[id].reset();
    verifierConnexion();
}

bool TableClientsAppli::occupe(qint32 slot) const
{
    return slot >= 1 && slot <= kNbSlots && m_clients[slot] != nullptr;
}

bool TableClientsAppli::aucunClient() const
{
    for (qint32 i = 1; i <= kNbSlots; ++i)
        if (m_clients[i])
            return false;
    return true;
}

qint16 TableClientsAppli::niveau(qint32 slot) const
{
    return slot >= 0 && slot <= kNbSlots ? m_niveaux[slot] : qint16(0);
}

void TableClientsAppli::setNiveau(qint32 slot, qint16 niveau)
{
    if (slot >= 0 && slot <= kNbSlots)
        m_niveaux[slot] = niveau;
}

void TableClientsAppli::verifierConnexion()
{
    if (!aucunClient())
        return;
    m_connecte = false;
    m_trace.TracerConnexionAppli(false);
}

void TableClientsAppli::publier(const QString& message, qint32 niveau)
{
    if (!m_connecte)
        return;
    bool retrait = false;
    // By index: a push lets commands run, which may register or drop clients meanwhile.
    for (qint32 i = 1; i <= kNbSlots; ++i) {
        const std::shared_ptr<AuditeurAppli> client = m_clients[i];
        if (!client || niveau > m_niveaux[i])
            continue;
        const ResultatEnvoi r = client->SendOCX(message);
        if (r.issue != ResultatEnvoi::Issue::Echec)
            continue;
        m_dernierRetrait = r.description;
        m_trace.TraceKitSortie(QStringLiteral(" ERROR : WriteVYLOCX N°:%1 - %2").arg(i).arg(r.description));
        // The slot may have changed hands during the push: only this client is dropped.
        if (m_clients[i] == client) {
            m_niveaux[i] = kNiveauRetire;
            m_clients[i].reset();
            retrait = true;
        }
    }
    if (retrait)
        verifierConnexion();
}

} // namespace dalvora::appinterface
