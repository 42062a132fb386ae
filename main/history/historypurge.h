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
    enum class Choice { Today, SinceDays, All };
    enum class Resultat {
        Done,
        DatabaseUnavailable, // the file could not be opened: nothing deleted
        InvalidDays,         // the number of days is not a whole number of 0 or more
        DeletionFailed       // the deletion failed: nothing deleted
    };

    HistoryPurge(AgentDb& db, const foundation::Logs& logs);

    // dayCount matters only for Choix::SinceDays; today is the local date of the limit.
    Resultat purgeRows(Choice choice, const QString& dayCount, const QDate& today) const;

    // The number of days of the text box: a number in the user's locale (or with a dot),
    // of 0 or more, its fraction dropped; nullopt otherwise.
    static std::optional<int> daysFromText(const QString& content);

private:
    AgentDb& m_db;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::history
