#pragma once
// The filtering rules and exceptions as their window edits them: both tables in grids of
// their own connection, the subscriber names of the destination list, the three conditions,
// and the completion of the rules when the window closes: each rule's Numero from the
// subscriber named in Destination, and 5 s for a delayed rule without a delay.
#include "rowidtablemodel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace dalvora::foundation { class Logs; }

namespace dalvora::history {

class AgentDb;
class AgentDbWindowConnection;
class ListeAbonnes;

class FilterRules : public QObject {
    Q_OBJECT
public:
    // The rules grid: Telephone, Destination, Typevia, Immediat, Tempo, Commentaire.
    enum RuleColumn { kTelephone, kDestination, kTypevia, kImmediat, kTempo, kCommentaire, kRuleColumns };
    // The exceptions grid: Telephone, Commentaire.
    enum ExceptionColumn { kExceptionTelephone, kExceptionCommentaire };

    // What Typevia stores for each choice of the list: the two words the engine knows, and
    // a third that applies whether the extension is free or busy.
    static inline const QString kAll = QStringLiteral("Tous");
    static QStringList valuesOfTypevia();

    FilterRules(AgentDb& db, const ListeAbonnes& subscriberList, const foundation::Logs& logs, QObject* parent = nullptr);
    ~FilterRules() override;

    // The window's load; false when there is no file or it cannot be opened (empty grids).
    bool openUp();
    // The window's unload: completes the rules, then closes.
    void shutDown();
    bool isOpen() const { return m_rules != nullptr; }

    RowidTableModel* ruleSet() const { return m_rules.get(); }
    RowidTableModel* exceptions() const { return m_exceptions.get(); }

    // "Champ1 Champ2" of each subscriber, in the list's order, empty names left out.
    QStringList subscriberNames() const;

    // A new empty row at the end of a grid, for the agent to fill in; its row, or -1.
    int newRule();
    int newException();
    // Deletes those rows; false when the deletion failed (nothing deleted).
    bool deleteRules(const QList<int>& rows);
    bool deleteExceptions(const QList<int>& rows);

    // The completion of the closing, on the file as it stands.
    void completeRules();

Q_SIGNALS:
    // A write to the file failed (read-only, locked): the rows stay as they were.
    void writeRefused(const QString& error);

private:
    static int newRow(RowidTableModel& model);

    AgentDb& m_db;
    const ListeAbonnes& m_subscribers;
    const foundation::Logs& m_logs;
    std::unique_ptr<AgentDbWindowConnection> m_connection;
    std::unique_ptr<RowidTableModel> m_rules;
    std::unique_ptr<RowidTableModel> m_exceptions;
};

} // namespace dalvora::history
