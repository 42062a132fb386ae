#include "filterengine.h"

#include "agentdb.h"
#include "historykeys.h"
#include "subscribers.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimerEvent>
#include <limits>

namespace dalvora::history {

namespace {

const QString kPlace = QStringLiteral("TestFiltrageAppel Err :");
// The engine's number and text for a rule field read while it holds no value.
const QString kErrNull = QStringLiteral("94");
const QString kErrNullText = QStringLiteral("Utilisation incorrecte de Null");
// Numbers up to this length are first looked up over all their prefixes at once.
constexpr qsizetype kPrefixesEnUneFois = 32;

// A Tempo of 0, empty, unreadable or outside the 16-bit field means the default delay.
qint32 lireTempo(const QVariant& v)
{
    bool ok = false;
    const qint64 t = v.toLongLong(&ok);
    if (!ok || t <= 0 || t > std::numeric_limits<qint16>::max())
        return FilterEngine::kTempoParDefaut;
    return qint32(t);
}

} // namespace

FilterEngine::FilterEngine(AgentDb& db, const foundation::Settings& settings, const foundation::Logs& logs,
                           foundation::ServerSender& sender, const TableAppels& appels,
                           const ListeAbonnes& abonnes, const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_db(db), m_settings(settings), m_logs(logs), m_sender(sender), m_appels(appels),
      m_abonnes(abonnes), m_durations(durations)
{
}

void FilterEngine::rediriger(qint32 refCom, const QString& device, const QString& destination)
{
    common::FieldString payload;
    payload.add(u"09").add(refCom).add(device).add(destination);
    m_sender.EnvoyerServeur(common::opcode::CDE_CSTA, payload.text());
    emit redirectionEnvoyee(refCom, destination);
}

void FilterEngine::TestFiltrageAppel(const AppelCourant& appel, bool PosteLibre)
{
    const QString poste = m_settings.LireParam(foundation::sections::kTelephone, keys::kTel).trimmed();
    const QString renvoiExt = m_settings.LireParam(foundation::sections::kVyl, keys::kRenvoiVYLExt).trimmed();
    const QString renvoiInt = m_settings.LireParam(foundation::sections::kVyl, keys::kRenvoiVYLInt).trimmed();
    // Internal numbers are as long as the agent's own; a call without a number is external.
    const bool interne = !appel.Numero.isEmpty() && appel.Numero.size() == poste.size();
    if (!renvoiExt.isEmpty() && !interne) {
        rediriger(appel.RefCom, appel.DeviceCom, renvoiExt);
        return;
    }
    if (!renvoiInt.isEmpty() && interne) {
        rediriger(appel.RefCom, appel.DeviceCom, renvoiInt);
        return;
    }
    filtrerParRegles(appel, PosteLibre);
}

void FilterEngine::filtrerParRegles(const AppelCourant& appel, bool posteLibre)
{
    const QString numero = appel.Numero.isEmpty() ? QStringLiteral("*") : appel.Numero;
    const QString path = m_db.CheminBase(12);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // One transaction: every rule and exception is read from the same state of the file.
    AgentDbSession session(m_db, path, true);
    if (!session.isOpen()) {
        if (!session.failureReported())
            m_logs.LogErreur(kPlace + session.errorNumber(), session.errorText());
        return;
    }
    const auto echec = [&](const QSqlQuery& q) {
        m_logs.LogErreur(kPlace + q.lastError().nativeErrorCode(), q.lastError().text().trimmed());
    };

    QString destination;
    QVariant immediat;
    QVariant tempo;
    {
        const QString exclu = posteLibre ? kPosteOccupe : kPosteLibre;
        const qsizetype longueur = numero.size();
        // Most calls meet no rule: one look over all the prefixes spares a query per digit.
        if (longueur <= kPrefixesEnUneFois) {
            QStringList marques(longueur, QStringLiteral("?"));
            QSqlQuery& une = session.query(QStringLiteral("SELECT 1 FROM Redirection WHERE Typevia <> ? AND "
                                                          "Telephone IN (%1) LIMIT 1")
                                               .arg(marques.join(QLatin1Char(','))));
            une.addBindValue(exclu);
            for (qsizetype i = 1; i <= longueur; ++i)
                une.addBindValue(numero.left(i));
            if (!une.exec()) {
                echec(une);
                return;
            }
            const bool regle = une.next();
            une.finish();
            if (!regle)
                return;
        }
        // Longest prefix first; a null Typevia never differs from the excluded word.
        QSqlQuery& q = session.query(QStringLiteral("SELECT DISTINCT Telephone, Destination, Typevia, Commentaire, "
                                                    "Immediat, Tempo, Numero FROM Redirection "
                                                    "WHERE Telephone = ? AND Typevia <> ?"));
        qsizetype passeRegle = 0;
        QVariant numeroRegle;
        for (qsizetype i = 1; i <= longueur && passeRegle == 0; ++i) {
            q.addBindValue(numero.left(longueur - i + 1));
            q.addBindValue(exclu);
            if (!q.exec()) {
                echec(q);
                return;
            }
            if (q.next()) {
                passeRegle = i;
                immediat = q.value(4);
                tempo = q.value(5);
                numeroRegle = q.value(6);
            }
            q.finish();
        }
        if (passeRegle == 0)
            return;

        // An exception protects the caller when it is at least as long as the rule's prefix.
        QSqlQuery& e = session.query(QStringLiteral("SELECT 1 FROM Exceptions WHERE Telephone = ? LIMIT 1"));
        for (qsizetype j = 1; j <= passeRegle; ++j) {
            e.addBindValue(numero.left(longueur - j + 1));
            if (!e.exec()) {
                echec(e);
                return;
            }
            const bool exception = e.next();
            e.finish();
            if (exception)
                return;
        }
        if (numeroRegle.isNull()) {
            m_logs.LogErreur(kPlace + kErrNull, kErrNullText);
            return;
        }
        destination = numeroRegle.toString();
    }
    if (destination.isEmpty())
        return;
    for (qsizetype k = 0; k < m_abonnes.NbAbonnes(); ++k) {
        const Abonne a = m_abonnes.abonne(k);
        if (a.Numero == destination) {
            destination = a.NumeroJoint;
            break;
        }
    }
    // A rule whose box was never ticked may hold no value in an older file: it is a delayed
    // rule, as its unticked box shows, not one that silently never applies.
    if (immediat.toLongLong() != 0)
        rediriger(appel.RefCom, appel.DeviceCom, destination);
    else
        ArmerTempoRedirection(appel.RefCom, destination, lireTempo(tempo));
}

qsizetype FilterEngine::tempoEnAttente() const
{
    return std::count_if(m_tempos.begin(), m_tempos.end(), [](const TempoRedirection& e) { return e.IdTimer != 0; });
}

void FilterEngine::libererEntree(TempoRedirection& entree)
{
    killTimer(entree.IdTimer);
    entree.IdTimer = 0;
    entree.RefCom = 0;
    entree.Destination.clear();
}

void FilterEngine::ArmerTempoRedirection(qint32 RefCom, const QString& Destination, qint32 Tempo)
{
    AnnulerTempoRedirection(RefCom);
    if (m_tempos.empty())
        m_tempos.resize(kTailleInitiale);
    auto libre = std::find_if(m_tempos.begin(), m_tempos.end(), [](const TempoRedirection& e) { return e.IdTimer == 0; });
    if (libre == m_tempos.end()) {
        m_tempos.emplace_back();
        libre = std::prev(m_tempos.end());
    }
    const qint64 secondes = Tempo > 0 ? Tempo : kTempoParDefaut;
    const qint64 ms = std::min<qint64>(secondes * m_durations.redirectionSecond, std::numeric_limits<int>::max());
    const int id = startTimer(int(ms));
    if (id == 0)
        return;
    libre->IdTimer = id;
    libre->RefCom = RefCom;
    libre->Destination = Destination;
}

void FilterEngine::timerEvent(QTimerEvent* event)
{
    TempoRedirectionProc(event->timerId());
}

void FilterEngine::TempoRedirectionProc(int idEvent)
{
    const auto entree =
        std::find_if(m_tempos.begin(), m_tempos.end(), [idEvent](const TempoRedirection& e) { return e.IdTimer == idEvent; });
    if (entree == m_tempos.end())
        return;
    const qint32 refCom = entree->RefCom;
    const QString destination = entree->Destination;
    libererEntree(*entree);
    // Only a call that still rings or waits is deflected: an answered call stays with the agent.
    const std::optional<AppelCourant> appel = m_appels.ChercherComParRefCom(refCom);
    if (appel && (appel->Etat == 4 || appel->Etat == 5))
        rediriger(appel->RefCom, appel->DeviceCom, destination);
}

void FilterEngine::ArreterTemposRedirection()
{
    for (TempoRedirection& e : m_tempos) {
        if (e.IdTimer != 0)
            libererEntree(e);
    }
}

void FilterEngine::AnnulerTempoRedirection(qint32 RefCom)
{
    for (TempoRedirection& e : m_tempos) {
        if (e.IdTimer != 0 && e.RefCom == RefCom)
            libererEntree(e);
    }
}

} // namespace dalvora::history
