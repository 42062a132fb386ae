/*
 * Loads the Redirection and Exceptions tables into two editable models that share one window
 * connection. Closing the window drops the models and that connection, then completeRules opens
 * the file afresh and fills in what the grid leaves out. That step is what gives FilterEngine its
 * target: the engine redirects to Numero, while the agent picks a name in Destination. Between
 * shutDown and the next openUp both models are null, and adding or deleting rows reports failure.
 */
#include "filterrules.h"

#include "agentdb.h"
#include "filterengine.h"
#include "subscribers.h"
#include "foundation/logs.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace dalvora::history {

namespace {

using Category = RowidTableModel::Category;
const QString kPlace = QStringLiteral("FormFiltrage");

} // namespace

QStringList FilterRules::valuesOfTypevia()
{
    // The engine excludes one word per call instead of asking for one: a ringing call skips "Poste
    // Occupé", a queued one skips "Poste Libre". "Tous" equals neither, so it passes in both
    // cases.
    return {FilterEngine::kPosteLibre, FilterEngine::kPosteOccupe, kAll};
}

FilterRules::FilterRules(AgentDb& db, const ListeAbonnes& subscriberList, const foundation::Logs& logs, QObject* parent)
    : QObject(parent), m_db(db), m_subscribers(subscriberList), m_logs(logs)
{
}

// The models work on the connection's database, so they go first. The rules are not completed
// here; only shutDown does that.
FilterRules::~FilterRules()
{
    m_rules.reset();
    m_exceptions.reset();
    m_connection.reset();
}

bool FilterRules::openUp()
{
    m_db.InitBaseDonnees();
    m_connection = AgentDbWindowConnection::open(m_db, 9, m_logs, kPlace);
    if (!m_connection)
        return false;
    // The column order must follow RuleColumn. Numero is not shown, so an edited Destination
    // leaves the old Numero in place until completeRules runs.
    m_rules = std::make_unique<RowidTableModel>(m_connection->database(), QStringLiteral("Redirection"),
                                                 std::vector<RowidTableModel::TableColumn>{
                                                     {QStringLiteral("Telephone"), Category::Texte},
                                                     {QStringLiteral("Destination"), Category::Texte},
                                                     {QStringLiteral("Typevia"), Category::Texte},
                                                     {QStringLiteral("Immediat"), Category::Boolean},
                                                     {QStringLiteral("Tempo"), Category::Integer},
                                                     {QStringLiteral("Commentaire"), Category::Texte},
                                                 });
    m_exceptions = std::make_unique<RowidTableModel>(m_connection->database(), QStringLiteral("Exceptions"),
                                                     std::vector<RowidTableModel::TableColumn>{
                                                         {QStringLiteral("Telephone"), Category::Texte},
                                                         {QStringLiteral("Commentaire"), Category::Texte},
                                                     });
    for (RowidTableModel* m : {m_rules.get(), m_exceptions.get()}) {
        connect(m, &RowidTableModel::writeRefused, this, [this](const QString& e) {
            m_logs.LogErreur(kPlace, e);
            Q_EMIT writeRefused(e);
        });
        // Both tables are small: every row is read at once.
        m->selectEntries();
        m->fetchUntil(INT_MAX - 1);
    }
    return true;
}

void FilterRules::shutDown()
{
    // Noted before the resets, so that closing a window that never opened leaves the rules
    // untouched.
    const bool opened = m_connection != nullptr;
    m_rules.reset();
    m_exceptions.reset();
    m_connection.reset();
    if (opened)
        completeRules();
}

void FilterRules::completeRules()
{
    const std::unique_ptr<AgentDbWindowConnection> connection = AgentDbWindowConnection::open(m_db, 10, m_logs, kPlace);
    if (!connection)
        return;
    QSqlDatabase& db = connection->database();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, Destination, Immediat, Tempo FROM Redirection ORDER BY Destination"))) {
        m_logs.LogErreur(kPlace, q.lastError().text().trimmed());
        return;
    }
    struct Rule {
        qint64 rowid;
        QString destination;
        bool immediate;
        QVariant tempo;
    };
    // The rules are copied out and the query finished first, so no read is still under way on
    // Redirection while its rows are updated.
    std::vector<Rule> ruleSet;
    while (q.next())
        ruleSet.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong() != 0, q.value(3)});
    q.finish();
    if (!db.transaction()) {
        m_logs.LogErreur(kPlace, db.lastError().text().trimmed());
        return;
    }
    QSqlQuery numberValue(db);
    numberValue.prepare(QStringLiteral("UPDATE Redirection SET Numero = ? WHERE rowid = ?"));
    QSqlQuery tempo(db);
    tempo.prepare(QStringLiteral("UPDATE Redirection SET Tempo = ? WHERE rowid = ?"));
    bool ok = true;
    for (const Rule& r : ruleSet) {
        for (qsizetype k = 0; k < m_subscribers.NbAbonnes(); ++k) {
            const Subscriber a = m_subscribers.subscriberAt(k);
            // Must build the name exactly as subscriberNames does, separator included. The first
            // subscriber of that name wins; without a match the rule keeps its Numero.
            if (a.Field1 + QLatin1Char(' ') + a.Field2 == r.destination) {
                numberValue.addBindValue(a.Numero);
                numberValue.addBindValue(r.rowid);
                // exec stands before ok so that it still runs after an earlier failure.
                ok = numberValue.exec() && ok;
                break;
            }
        }
        // Null, empty and unreadable delays all convert to 0: Immediat 0 with a null Tempo is
        // stored as 5. An immediate rule keeps its Tempo, which the engine does not use.
        if (!r.immediate && r.tempo.toInt() == 0) {
            tempo.addBindValue(FilterEngine::kDefaultTempo);
            tempo.addBindValue(r.rowid);
            ok = tempo.exec() && ok;
        }
    }
    // One failed update skips the commit, and the rollback undoes the whole completion.
    if (!ok || !db.commit()) {
        m_logs.LogErreur(kPlace, QStringLiteral("Mise à jour des règles impossible : ")
                                     + (numberValue.lastError().isValid() ? numberValue.lastError() : tempo.lastError()).text().trimmed());
        db.rollback();
    }
}

QStringList FilterRules::subscriberNames() const
{
    QStringList names;
    for (qsizetype k = 0; k < m_subscribers.NbAbonnes(); ++k) {
        const Subscriber a = m_subscribers.subscriberAt(k);
        const QString nameText = a.Field1 + QLatin1Char(' ') + a.Field2;
        // The joining space means the name is never empty, hence the trim; the untrimmed form is
        // kept because completeRules compares it exactly.
        if (!nameText.trimmed().isEmpty())
            names << nameText;
    }
    return names;
}

int FilterRules::newRow(RowidTableModel& model)
{
    // An id of 0 means the row was not added. Otherwise the rows are fetched before the search,
    // which starts from the end, where the new row is expected.
    const qint64 id = model.addEntry({});
    if (id == 0)
        return -1;
    model.fetchUntil(INT_MAX - 1);
    for (int r = model.rowCount() - 1; r >= 0; --r)
        if (model.rowid(r) == id)
            return r;
    return -1;
}

int FilterRules::newRule() { return m_rules ? newRow(*m_rules) : -1; }
int FilterRules::newException() { return m_exceptions ? newRow(*m_exceptions) : -1; }

bool FilterRules::deleteRules(const QList<int>& rows) { return m_rules && m_rules->deleteRows(rows); }

bool FilterRules::deleteExceptions(const QList<int>& rows)
{
    return m_exceptions && m_exceptions->deleteRows(rows);
}

} // namespace dalvora::history
