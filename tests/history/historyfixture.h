#pragma once
// A program folder with the foundation objects and the agent database over it, and small
// helpers to look into the agent's file.
#include "history/agentdb.h"
#include "history/calltableview.h"
#include "history/subscribers.h"
#include "foundation/durations.h"
#include "foundation/serversender.h"
#include "tests/support/foundationstack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dalvora::test {

// A direct connection to a database file, for setting up and checking rows.
class RawDb {
public:
    explicit RawDb(const QString& path)
        : m_name(QStringLiteral("raw-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~RawDb()
    {
        // What the test wrote goes into the file itself, as when the writer is the last to close.
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Runs a statement with bound values; fails the test when it fails.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << qPrintable(sql) << " " << qPrintable(q.lastError().text());
    }
    // The rows of a query, each a map of column name to value.
    QList<QVariantMap> rows(const QString& sql, const QVariantList& values = {})
    {
        QList<QVariantMap> out;
        QSqlQuery q(m_db);
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << qPrintable(sql) << " " << qPrintable(q.lastError().text());
        while (q.next()) {
            QVariantMap row;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                row.insert(r.fieldName(i), q.value(i));
            out << row;
        }
        return out;
    }
    QStringList columns(const QString& table)
    {
        QStringList out;
        for (const QVariantMap& r : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            out << r.value(QStringLiteral("name")).toString();
        return out;
    }
    QSqlDatabase& db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// While it lives, file permissions bind the calling thread as they bind an agent, even when
// the suite runs as root: the thread's right to write past them (CAP_DAC_OVERRIDE) is put
// aside, and taken back at the end. The program's calls on the database run on that thread.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, caps) != 0)
            return;
        if (!(caps[0].effective & CAP_TO_MASK(CAP_DAC_OVERRIDE))) {
            m_applies = true;
            return;
        }
        caps[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        m_applies = m_putAside = ::syscall(SYS_capset, &header, caps) == 0;
    }
    ~WithoutPermissionOverride()
    {
        if (!m_putAside)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, caps) != 0)
            return;
        caps[0].effective |= CAP_TO_MASK(CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header, caps);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

    // False when the right could not be put aside: the permissions would not bind.
    bool applies() const { return m_applies; }

private:
    bool m_applies = false;
    bool m_putAside = false;
};

// Records what is sent to the server.
class FakeSender final : public QObject, public foundation::ServerSender {
    Q_OBJECT
public:
    void EnvoyerServeur(int opcode, const QString& text) override
    {
        frames << QStringLiteral("%1 ").arg(opcode) + text;
        emit sent();
    }
    QStringList frames;
Q_SIGNALS:
    void sent();
};

class FakeCalls final : public history::CallTable {
public:
    std::optional<history::CurrentCall> ChercherComParRefCom(qint32 refCom) const override
    {
        const auto it = calls.constFind(refCom);
        if (it == calls.constEnd())
            return std::nullopt;
        return *it;
    }
    QHash<qint32, history::CurrentCall> calls;
};

class FakeSubscribers final : public history::ListeAbonnes {
public:
    qsizetype NbAbonnes() const override { return list.size(); }
    history::Subscriber subscriberAt(qsizetype index) const override { return list.at(index); }
    QList<history::Subscriber> list;
};

class HistoryFixture : public ::testing::Test, protected FoundationStack {
protected:
    HistoryFixture()
        : FoundationStack({}, QStringLiteral("key/protection.key")),
          db(settings, identity, logs, durations)
    {
        identity.setNameBv(QStringLiteral("2001"));
        durations.agentDbBusyWait = 50;
        durations.redirectionSecond = 10;
    }

    QString localDbPath() const { return folder.filePath(QStringLiteral("file/Vyl2001.db")); }
    QByteArray errorLog() const { return readAll(logs.errorLogPath()); }
    QByteArray traceLog() const { return readAll(logs.traceLogPath()); }

    void setParam(const QString& section, const QString& key, const QString& value)
    {
        settings.EcrireParam(section, key, value);
    }
    void setPath(const QString& value)
    {
        settings.EcrireGestion(QStringLiteral("CONNEXION"), QStringLiteral("PATH"), value);
    }

    foundation::Durations durations;
    history::AgentDb db;
};

} // namespace dalvora::test
