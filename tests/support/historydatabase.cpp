/*
 * Each reader opens the file under a connection name of its own, read-only so that a missing file
 * is not created, and removes the connection again before returning.
 */
#include "historydatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace dalvora::test {

qint64 historyRows(const QString& file)
{
    // Stays -1 when the open or the query fails, which keeps an unreadable file distinct from an
    // empty table, 0.
    qint64 rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("history-check"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM Historique")) && query.next())
                rows = query.value(0).toLongLong();
        }
    }
    // Comes after the inner block because Qt wants the database and query objects gone before
    // their connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("history-check"));
    return rows;
}

QList<HistoryRow> historyTable(const QString& file)
{
    QList<HistoryRow> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("history-table"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            // A failed query leaves the list empty, just like a table without rows.
            if (query.exec(QStringLiteral(
                    "SELECT Tel, TypeCall, Ref, AffTps, Identification FROM Historique ORDER BY RefHisto")))
                while (query.next())
                    rows.push_back({query.value(0).toString(), query.value(1).toString(),
                                    query.value(2).toLongLong(), query.value(3).toString(),
                                    query.value(4).toString()});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("history-table"));
    return rows;
}

} // namespace dalvora::test
