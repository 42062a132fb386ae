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

const QString kLieuTel = QStringLiteral(" GoldMine ODBC : error : ");
const QString kLieuCompte = QStringLiteral(" RemplirPopGoldemineODBC : error : ");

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
QString nomBaseQt(const QString& chaine)
{
    for (const char* tel : {"DRIVER=", "SERVER=", ".dsn"})
        if (chaine.contains(QLatin1String(tel), Qt::CaseInsensitive))
            return chaine;
    return chaine.mid(4);
}

// A failure on the way: its description, for the trace.
struct Echec {
    QString description;
};

QString colonne(const QSqlQuery& q, const QString& nom)
{
    const int i = q.record().indexOf(nom);
    if (nom.isEmpty() || i < 0)
        throw Echec{QStringLiteral("Item not found in this collection: ") + nom};
    if (q.isNull(i))
        throw Echec{QStringLiteral("Invalid use of Null: ") + nom};
    return q.value(i).toString();
}

} // namespace

// One connection for one lookup, closed and dropped when the lookup ends.
class OdbcContacts::Session {
public:
    Session(const foundation::Settings& settings, const QString& requete, const QString& valeur)
        : m_nom(QStringLiteral("dalvora-odbc-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        using namespace odbckeys;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_nom);
            db.setDatabaseName(nomBaseQt(chaineConnexion(settings.LireClientIni(kSection, kTable),
                                                         settings.LireClientIni(kSection, kId),
                                                         settings.LireClientIni(kSection, kPwd),
                                                         settings.LireClientIni(kSection, kDns))));
            if (!db.open())
                throw Echec{db.lastError().text()};
        }
        m_query.emplace(QSqlDatabase::database(m_nom, false));
        m_query->setForwardOnly(true);
        const auto [texte, places] = placesParametres(settings.LireClientIni(kSection, requete));
        if (!m_query->prepare(texte))
            throw Echec{m_query->lastError().text()};
        for (int i = 0; i < places; ++i)
            m_query->addBindValue(valeur);
        if (!m_query->exec())
            throw Echec{m_query->lastError().text()};
    }
    ~Session()
    {
        m_query.reset();
        {
            QSqlDatabase db = QSqlDatabase::database(m_nom, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_nom);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QSqlQuery& query() { return *m_query; }

private:
    QString m_nom;
    std::optional<QSqlQuery> m_query;
};

std::pair<QString, int> OdbcContacts::placesParametres(const QString& modele)
{
    static const QRegularExpression place(QStringLiteral(R"('%1'|"%1"|%1)"));
    QString texte;
    int places = 0;
    qsizetype from = 0;
    for (auto it = place.globalMatch(modele); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        texte += modele.mid(from, m.capturedStart() - from) + u'?';
        from = m.capturedEnd();
        ++places;
    }
    texte += modele.mid(from);
    return {texte, places};
}

QString OdbcContacts::chaineConnexion(const QString& base, const QString& id, const QString& pwd,
                                      const QString& dsn)
{
    return QStringLiteral("DSN=") + braced(dsn) + QStringLiteral(";DATABASE=") + braced(base)
        + QStringLiteral(";UID=") + braced(id) + QStringLiteral(";PWD=") + braced(pwd);
}

void OdbcContacts::erreur(const QString& lieu, const QString& description) const
{
    if (m_trace.KitOuvert())
        m_trace.TraceKitEntree(lieu + description);
    m_logs.LogErreur(lieu.trimmed(), description);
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
            const QString c = colonne(q, m_settings.LireClientIni(kSection, kFieldCompany));
            company = c;
            contact = colonne(q, m_settings.LireClientIni(kSection, kFieldContact));
            result = colonne(q, m_settings.LireClientIni(kSection, kFieldAccountNo));
        }
    } catch (const Echec& e) {
        erreur(kLieuTel, e.description);
    }
    return result;
}

qint16 OdbcContacts::RechercheCompteODBC(const QString& account, QString& company, QList<Contact>& contacts) const
{
    qint16 n = 0;
    try {
        using namespace odbckeys;
        Session session(m_settings, kAccountSql, account);
        QSqlQuery& q = session.query();
        const QString champContact = m_settings.LireClientIni(kSection, kFieldContact);
        const QString champPhone = m_settings.LireClientIni(kSection, kFieldPhone);
        bool premiere = true;
        while (n < kMaxContacts && q.next()) {
            if (premiere)
                company = colonne(q, m_settings.LireClientIni(kSection, kFieldCompany));
            premiere = false;
            Contact c;
            c.contact = colonne(q, champContact);
            c.phone = colonne(q, champPhone);
            contacts.append(c);
            ++n;
        }
    } catch (const Echec& e) {
        erreur(kLieuCompte, e.description);
        return 0;
    }
    return n;
}

} // namespace dalvora::integrations
