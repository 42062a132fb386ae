#pragma once
// The GoldMine database read straight through an ODBC data source: the caller's account by
// phone, and the contacts of an account. Queries and column names come from the site's
// Client.ini; every value is bound, never written into the query.
#include <QString>
#include <QStringList>
#include <optional>

namespace dalvora::foundation {
class Logs;
class Settings;
} // namespace dalvora::foundation

namespace dalvora::integrations {

class TraceCrm;

class OdbcContacts {
public:
    static constexpr int kMaxContacts = 50;

    struct Contact {
        QString contact;
        QString phone;
    };

    OdbcContacts(const foundation::Settings& settings, const foundation::Logs& logs, TraceCrm& trace)
        : m_settings(settings), m_logs(logs), m_trace(trace)
    {
    }

    // RechercheTelODBC: the account of the first row found for phone, or ""; company and
    // contact are written only when a row is found. compteGoldmine "-1" (looked up before,
    // nothing found) answers "" without connecting.
    QString RechercheTelODBC(const QString& phone, QString& company, QString& contact,
                             const QString& compteGoldmine) const;
    // RechercheCompteODBC: up to kMaxContacts contacts of the account, in row order; the
    // company of the first row. A failure keeps what was stored and returns 0.
    qint16 RechercheCompteODBC(const QString& account, QString& company, QList<Contact>& contacts) const;

    // The query with one bound place for each "%1" (the quotes around a quoted "%1" belong
    // to the place), and the number of places.
    static std::pair<QString, int> parameterPlaces(const QString& pattern);
    // "DSN=…;DATABASE=…;UID=…;PWD=…"; a value holding ";" or braces is braced.
    static QString connectionString(const QString& base, const QString& id, const QString& pwd, const QString& dsn);

private:
    class Session;
    void error(const QString& origin, const QString& description) const;

    const foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    TraceCrm& m_trace;
};

} // namespace dalvora::integrations
