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

using Genre = RowidTableModel::Genre;
const QString kPlace = QStringLiteral("FormFiltrage");

} // namespace

QStringList FilterRules::valeursTypevia()
{
    return {FilterEngine::kPosteLibre, FilterEngine::kPosteOccupe, kTous};
}

FilterRules::FilterRules(AgentDb& db, const ListeAbonnes& abonnes, const foundation::Logs& logs, QObject* parent)
    : QObject(parent), m_db(db), m_abonnes(abonnes), m_logs(logs)
{
}

FilterRules::~FilterRules()
{
    m_regles.reset();
    m_exceptions.reset();
    m_connexion.reset();
}

bool FilterRules::ouvrir()
{
    m_db.InitBaseDonnees();
    m_connexion = AgentDbWindowConnection::open(m_db, 9, m_logs, kPlace);
    if (!m_connexion)
        return false;
    m_regles = std::make_unique<RowidTableModel>(m_connexion->database(), QStringLiteral("Redirection"),
                                                 std::vector<RowidTableModel::Colonne>{
                                                     {QStringLiteral("Telephone"), Genre::Texte},
                                                     {QStringLiteral("Destination"), Genre::Texte},
                                                     {QStringLiteral("Typevia"), Genre::Texte},
                                                     {QStringLiteral("Immediat"), Genre::Booleen},
                                                     {QStringLiteral("Tempo"), Genre::Entier},
                                                     {QStringLiteral("Commentaire"), Genre::Texte},
                                                 });
    m_exceptions = std::make_unique<RowidTableModel>(m_connexion->database(), QStringLiteral("Exceptions"),
                                                     std::vector<RowidTableModel::Colonne>{
                                                         {QStringLiteral("Telephone"), Genre::Texte},
                                                         {QStringLiteral("Commentaire"), Genre::Texte},
                                                     });
    for (RowidTableModel* m : {m_regles.get(), m_exceptions.get()}) {
        connect(m, &RowidTableModel::ecritureRefusee, this, [this](const QString& e) {
            m_logs.LogErreur(kPlace, e);
            Q_EMIT ecritureRefusee(e);
        });
        // Both tables are small: every row is read at once, so no read stays open.
        m->selectionner(QStringLiteral("rowid"));
        m->chargerJusqua(INT_MAX - 1);
    }
    return true;
}

void FilterRules::fermer()
{
    const bool ouvert = m_connexion != nullptr;
    m_regles.reset();
    m_exceptions.reset();
    m_connexion.reset();
    if (ouvert)
        completerRegles();
}

void FilterRules::completerRegles()
{
    const std::unique_ptr<AgentDbWindowConnection> connexion = AgentDbWindowConnection::open(m_db, 10, m_logs, kPlace);
    if (!connexion)
        return;
    QSqlDatabase& db = connexion->database();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, Destination, Immediat, Tempo FROM Redirection ORDER BY Destination"))) {
        m_logs.LogErreur(kPlace, q.lastError().text().trimmed());
        return;
    }
    struct Regle {
        qint64 rowid;
        QString destination;
        bool immediat;
        QVariant tempo;
    };
    std::vector<Regle> regles;
    while (q.next())
        regles.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong() != 0, q.value(3)});
    q.finish();
    if (!db.transaction()) {
        m_logs.LogErreur(kPlace, db.lastError().text().trimmed());
        return;
    }
    QSqlQuery numero(db);
    numero.prepare(QStringLiteral("UPDATE Redirection SET Numero = ? WHERE rowid = ?"));
    QSqlQuery tempo(db);
    tempo.prepare(QStringLiteral("UPDATE Redirection SET Tempo = ? WHERE rowid = ?"));
    bool ok = true;
    for (const Regle& r : regles) {
        for (qsizetype k = 0; k < m_abonnes.NbAbonnes(); ++k) {
            const Abonne a = m_abonnes.abonne(k);
            if (a.Champ1 + QLatin1Char(' ') + a.Champ2 == r.destination) {
                numero.addBindValue(a.Numero);
                numero.addBindValue(r.rowid);
                ok = numero.exec() && ok;
                break;
            }
        }
        if (!r.immediat && r.tempo.toInt() == 0) {
            tempo.addBindValue(FilterEngine::kTempoParDefaut);
            tempo.addBindValue(r.rowid);
            ok = tempo.exec() && ok;
        }
    }
    if (!ok || !db.commit()) {
        m_logs.LogErreur(kPlace, QStringLiteral("Mise à jour des règles impossible : ")
                                     + (numero.lastError().isValid() ? numero.lastError() : tempo.lastError()).text().trimmed());
        db.rollback();
    }
}

QStringList FilterRules::nomsAbonnes() const
{
    QStringList noms;
    for (qsizetype k = 0; k < m_abonnes.NbAbonnes(); ++k) {
        const Abonne a = m_abonnes.abonne(k);
        const QString nom = a.Champ1 + QLatin1Char(' ') + a.Champ2;
        if (!nom.trimmed().isEmpty())
            noms << nom;
    }
    return noms;
}

int FilterRules::nouvelleLigne(RowidTableModel& model)
{
    const qint64 id = model.ajouter({});
    if (id == 0)
        return -1;
    model.chargerJusqua(INT_MAX - 1);
    for (int r = model.rowCount() - 1; r >= 0; --r)
        if (model.rowid(r) == id)
            return r;
    return -1;
}

int FilterRules::nouvelleRegle() { return m_regles ? nouvelleLigne(*m_regles) : -1; }
int FilterRules::nouvelleException() { return m_exceptions ? nouvelleLigne(*m_exceptions) : -1; }

bool FilterRules::supprimerRegles(const QList<int>& rows) { return m_regles && m_regles->supprimerLignes(rows); }

bool FilterRules::supprimerExceptions(const QList<int>& rows)
{
    return m_exceptions && m_exceptions->supprimerLignes(rows);
}

} // namespace dalvora::history
