/*
 * Looks up accounts and contacts through Qt's ODBC driver, with connection values, query text and
 * column names read from the settings. Each lookup builds a session on the stack, which opens its
 * own connection, prepares the query, binds the searched value and runs it; the lookup then walks
 * the rows. A step that fails throws a Failure, which the lookup catches, reports and turns into
 * an empty or zero answer.
 */
#include "integrations/odbccontacts.h"

#include "foundation/logs.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "integrations/crmtrace.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace dalvora::integrations {

namespace {

const QString kPhoneErrorPlace = QStringLiteral(" GoldMine ODBC : error : ");
const QString kAccountErrorPlace = QStringLiteral(" RemplirPopGoldemineODBC : error : ");

// Keeps a ";" inside a value from ending its attribute in the connect string. A closing brace is
// doubled, so a}b becomes {a}}b}; a value without these characters passes unchanged.
QString braced(const QString& v)
{
    if (!v.contains(u';') && !v.contains(u'{') && !v.contains(u'}'))
        return v;
    QString inner = v;
    inner.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + inner + u'}';
}

// Qt's ODBC driver puts "DSN=" before a name that holds neither "DRIVER=", "SERVER=" nor
// ".dsn": the connect string goes to it without its own "DSN=".
QString qtDatabaseName(const QString& connection)
{
    for (const char* tel : {"DRIVER=", "SERVER=", ".dsn"})
        if (connection.contains(QLatin1String(tel), Qt::CaseInsensitive))
            return connection;
    // 4 is the length of "DSN=", which connectionString puts first.
    return connection.mid(4);
}

// A failure on the way: its description, for the trace.
struct Failure {
    QString description;
};

// Reads a column of the current row as text. An unknown or empty name and a Null value all throw,
// so a missing value ends the lookup instead of passing for an empty string.
QString column(const QSqlQuery& q, const QString& nameText)
{
    const int i = q.record().indexOf(nameText);
    if (nameText.isEmpty() || i < 0)
        throw Failure{QStringLiteral("Item not found in this collection: ") + nameText};
    if (q.isNull(i))
        throw Failure{QStringLiteral("Invalid use of Null: ") + nameText};
    return q.value(i).toString();
}

} // namespace

// One connection for one lookup, closed and dropped when the lookup ends.
class OdbcContacts::Session {
public:
    // When this returns, the query has run and stands before its first row. The random name keeps
    // sessions apart in Qt's connection registry, where adding a name already in use replaces the
    // earlier connection.
    Session(const foundation::Settings& settings, const QString& queryKey, const QString& fieldValue)
        : m_name(QStringLiteral("dalvora-odbc-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        using namespace odbckeys;
        {
            // This handle ends with the block; the connection itself stays registered under
            // m_name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
            db.setDatabaseName(qtDatabaseName(connectionString(settings.LireClientIni(kSection, kTable),
                                                         settings.LireClientIni(kSection, kId),
                                                         settings.LireClientIni(kSection, kPwd),
                                                         settings.LireClientIni(kSection, kDns))));
            if (!db.open())
                throw Failure{db.lastError().text()};
        }
        // false fetches the connection without trying to open it again.
        m_query.emplace(QSqlDatabase::database(m_name, false));
        // Set before the query runs, as Qt requires; the rows are read once, in order, so none
        // need be cached.
        m_query->setForwardOnly(true);
        const auto [content, places] = parameterPlaces(settings.LireClientIni(kSection, queryKey));
        if (!m_query->prepare(content))
            throw Failure{m_query->lastError().text()};
        // Binding goes by position: a query that names the value twice needs it bound twice.
        for (int i = 0; i < places; ++i)
            m_query->addBindValue(fieldValue);
        if (!m_query->exec())
            throw Failure{m_query->lastError().text()};
    }
    // The order matters: the query goes first, then the local handle at the end of its block, then
    // the registration. Qt wants no query or handle left on a connection when it is removed.
    ~Session()
    {
        m_query.reset();
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QSqlQuery& query() { return *m_query; }

private:
    QString m_name;
    std::optional<QSqlQuery> m_query;
};

// Copies the text between the markers and puts "?" for each one: "tel='%1' OR fax=%1" gives "tel=?
// OR fax=?" and 2.
std::pair<QString, int> OdbcContacts::parameterPlaces(const QString& pattern)
{
    // The quoted forms take their quotes with them, because a "?" left between quotes would be
    // literal text and not a parameter.
    static const QRegularExpression place(QStringLiteral(R"('%1'|"%1"|%1)"));
    QString content;
    int places = 0;
    qsizetype from = 0;
    for (auto it = place.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        content += pattern.mid(from, m.capturedStart() - from) + u'?';
        from = m.capturedEnd();
        ++places;
    }
    content += pattern.mid(from);
    return {content, places};
}

QString OdbcContacts::connectionString(const QString& base, const QString& id, const QString& pwd,
                                      const QString& dsn)
{
    return QStringLiteral("DSN=") + braced(dsn) + QStringLiteral(";DATABASE=") + braced(base)
        + QStringLiteral(";UID=") + braced(id) + QStringLiteral(";PWD=") + braced(pwd);
}

// The trace gets its line only while it is open; the log gets the error in both cases.
void OdbcContacts::error(const QString& origin, const QString& description) const
{
    if (m_trace.KitOuvert())
        m_trace.TraceKitEntree(origin + description);
    m_logs.LogErreur(origin.trimmed(), description);
}

QString OdbcContacts::RechercheTelODBC(const QString& phone, QString& company, QString& contact,
                                       const QString& compteGoldmine) const
{
    if (compteGoldmine == QLatin1String("-1"))
        return {};
    QString result;
    try {
        Session session(m_settings, odbckeys::kReqSql, phone);
        QSqlQuery& q = session.query();
        if (q.next()) {
            using namespace odbckeys;
            const QString c = column(q, m_settings.LireClientIni(kSection, kFieldCompany));
            company = c;
            contact = column(q, m_settings.LireClientIni(kSection, kFieldContact));
            // Assigned last: if one of the columns fails, the answer stays empty, though company
            // may already be written.
            result = column(q, m_settings.LireClientIni(kSection, kFieldAccountNo));
        }
    } catch (const Failure& e) {
        error(kPhoneErrorPlace, e.description);
    }
    return result;
}

// Appends to contacts without clearing it, so entries the caller left there stay in front.
qint16 OdbcContacts::RechercheCompteODBC(const QString& account, QString& company, QList<Contact>& contacts) const
{
    qint16 n = 0;
    try {
        using namespace odbckeys;
        Session session(m_settings, kAccountSql, account);
        QSqlQuery& q = session.query();
        const QString contactField = m_settings.LireClientIni(kSection, kFieldContact);
        const QString phoneField = m_settings.LireClientIni(kSection, kFieldPhone);
        bool first = true;
        // The count is tested first, so once 50 contacts are stored no further row is fetched.
        while (n < kMaxContacts && q.next()) {
            // The company is read from the first row alone; a Null company further down does not
            // end the lookup.
            if (first)
                company = column(q, m_settings.LireClientIni(kSection, kFieldCompany));
            first = false;
            Contact c;
            // Both columns are read before the append, so a failure cannot leave a half-filled
            // contact in the list.
            c.contact = column(q, contactField);
            c.phone = column(q, phoneField);
            contacts.append(c);
            ++n;
        }
    } catch (const Failure& e) {
        error(kAccountErrorPlace, e.description);
        // With a Null phone in the third row, two contacts stay in the list but the answer is 0,
        // so callers must go by the count.
        return 0;
    }
    return n;
}

} // namespace dalvora::integrations
