#include "loggedinbinary.h"

#include "tests/support/stationlogin.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace dalvora::test {

LoggedIn::LoggedIn(const QByteArray& stationMore, const QByteArray& agentMore)
    : folder(stationFile(server.port(), stationMore))
{
    folder.write(QStringLiteral("file/101.txt"), agentFile(agentMore));
}

void LoggedIn::logIn(const QByteArray& acceptance)
{
    ASSERT_TRUE(program.start(folder.path(), {}));
    ASSERT_TRUE(server.waitForConnection(15000)) << program.output().constData();
    ASSERT_TRUE(server.expect(loginBurst(), 15000)) << qPrintable(server.lastError());
    server.sendFrame(3, acceptance);
    ASSERT_TRUE(server.expect(acceptanceAnswer(), 5000)) << qPrintable(server.lastError());
    ASSERT_TRUE(server.expect(sessionSetUp(), 5000)) << qPrintable(server.lastError());
}

void ringUnnamedCall(LoggedIn& s)
{
    s.server.sendFrame(9993, "ON|");
    s.server.sendFrame(9999, kRinging4711);
    EXPECT_TRUE(s.server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
}

qint64 historyRows(const QString& file)
{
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
            if (query.exec(QStringLiteral("SELECT Tel, TypeCall, Ref, AffTps FROM Historique ORDER BY RefHisto")))
                while (query.next())
                    rows.push_back({query.value(0).toString(), query.value(1).toString(),
                                    query.value(2).toLongLong(), query.value(3).toString()});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("history-table"));
    return rows;
}

} // namespace dalvora::test
