#pragma once
// Bulk rows straight into an agent's database file, in one transaction: how a benchmark gives
// its agent a large directory or history before it measures anything.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>

namespace dalvora::bench {

// The statement sql run rows times, bind giving it the values of row i.
inline void fillAgentDb(const QString& file, const QString& sql, int rows,
                        const std::function<void(QSqlQuery&, int)>& bind)
{
    const QString name = QStringLiteral("bench-fill");
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        c.setDatabaseName(file);
        c.open();
        c.transaction();
        QSqlQuery q(c);
        q.prepare(sql);
        for (int i = 0; i < rows; ++i) {
            bind(q, i);
            q.exec();
        }
        q.finish();
        c.commit();
        c.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace dalvora::bench
