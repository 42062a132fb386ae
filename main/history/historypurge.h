#pragma once
// The purge of the call history: every row before today, before a number of days ago, or
// every row, in one statement that fails as a whole.
#include <QDate>
#include <QString>
#include <optional>

namespace dalvora::foundation { class Logs; }

namespace dalvora::history {

class AgentDb;

class HistoryPurge {
public:
    enum class Choix { Aujourdhui, DepuisJours, Tous };
    enum class Resultat {
        Fait,
        BaseIndisponible,  // the file could not be opened: nothing deleted
        JoursRefuses,      // the number of days is not a whole number of 0 or more
        SuppressionEchouee // the deletion failed: nothing deleted
    };

    HistoryPurge(AgentDb& db, const foundation::Logs& logs);

    // nbJours matters only for Choix::DepuisJours; today is the local date of the limit.
    Resultat purger(Choix choix, const QString& nbJours, const QDate& today) const;

    // The number of days of the text box: a number in the user's locale (or with a dot),
    // of 0 or more, its fraction dropped; nullopt otherwise.
    static std::optional<int> nombreDeJours(const QString& texte);

private:
    AgentDb& m_db;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::history
