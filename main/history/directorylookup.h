#pragma once
// Naming a number: RechercheRépertoire asks the agent's directory, then the speed dials;
// LibelleAbonne asks the server's subscriber list.
#include <QString>

namespace dalvora::foundation { class Logs; }

namespace dalvora::history {

class AgentDb;
class ListeAbonnes;
class SpeedDialStore;

class DirectoryLookup {
public:
    DirectoryLookup(AgentDb& db, const SpeedDialStore& speedDials, const ListeAbonnes& subscriberList,
                    const foundation::Logs& logs);

    // "Societe - Nom  Prenom" of the first contact (by company) holding the number in
    // Tel1, Tel2 or Tel3, as passed or in its display form; else the label of the first
    // speed dial with that exact number; else empty. Empty too when the agent has no
    // database file or the directory cannot be read.
    QString RechercheRépertoire(const QString& numberValue) const;

    // "Champ1 Champ2" of the first subscriber whose number equals numberValue; else empty.
    QString LibelleAbonne(const QString& numberValue) const;

private:
    AgentDb& m_db;
    const SpeedDialStore& m_speedDials;
    const ListeAbonnes& m_subscribers;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::history
