/*
 * Writes the rows of table Historique as calls progress, with column Ref as the link between a
 * live call and its open row. AjouterComHisto inserts or completes the row, ChangeHistoCom gives
 * it another reference, and FinHistorique sets Ref to 0, after which no lookup finds it. All three
 * open a session on the agent database, read the newest row with the reference, write by RefHisto,
 * and emit historyChanged once the write has succeeded. The hash m_starts carries start times from
 * AjouterComHisto to durationSeconds, which FinHistorique uses for the final states marked as
 * connected.
 */
#include "historyjournal.h"

#include "agentdb.h"
#include "agentschema.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/clock.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace dalvora::history {

namespace {
using foundation::sections::kVyl;
using foundation::values::kOui;

const QString kTraceFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// An empty string becomes a NULL of text type, so Tel and Identification hold NULL, not "", when a
// new row has no value for them.
QVariant orNull(const QString& value)
{
    return value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

QString describe(const QSqlQuery& q)
{
    return q.lastError().text().trimmed();
}

// NULL and an empty string count alike: either one in DateCom means that the call has not yet
// reached communication.
bool isEmptyValue(const QVariant& v)
{
    return v.isNull() || v.toString().isEmpty();
}

// The position in kFinalStates is the value of Etat, so the entries must keep their order.
// FinHistorique checks Etat against the array's size before it indexes.
struct FinalState {
    const char* trace;
    bool connected;
};

// Final states 0 to 9: trace text, and whether the call ended connected (duration stored).
constexpr FinalState kFinalStates[] = {
    {"FinHistorique Etat iddle : ", false},
    {"FinHistorique Etat Numérotation : ", false},
    {"FinHistorique Etat AppelEnCours : ", false},
    {"FinHistorique Etat Communication : ", true},
    {"FinHistorique Etat sonnerie : ", false},
    {"FinHistorique Etat Queue : ", false},
    {"**FinHistorique Etat attente : ", true},
    {"FinHistorique Etat Failed : ", false},
    {"FinHistorique Etat Conférence : ", true},
    {"FinHistorique Etat Music : ", true},
};

} // namespace

// The database, settings, logs and clock are held by reference, so they must outlive the journal.
HistoryJournal::HistoryJournal(AgentDb& db, const foundation::Settings& settings,
                               const foundation::Logs& logs, const platform::Clock& clock,
                               std::function<QDateTime()> now, QObject* parent)
    : QObject(parent), m_db(db), m_settings(settings), m_logs(logs), m_clock(clock), m_now(std::move(now))
{
}

QDateTime HistoryJournal::now() const
{
    return m_now ? m_now() : QDateTime::currentDateTime();
}

// Integer division drops the rest at each step: 7384 gives 7384 / 3600 = 2 h, then 184 / 60 = 3
// mn, then 7384 % 60 = 4 s, so "2 h 3 mn 4 s".
QString HistoryJournal::formatDuration(qint64 d)
{
    if (d < 60)
        return QStringLiteral("%1 s").arg(d);
    if (d < 3600)
        return QStringLiteral("%1 mn %2 s").arg(d / 60).arg(d % 60);
    return QStringLiteral("%1 h %2 mn %3 s").arg(d / 3600).arg((d % 3600) / 60).arg(d % 60);
}

// Looks for the newest row with this reference, inserts one if there is none, and otherwise
// updates just the columns for which this call brings something new. It can therefore be called
// again as the number, the name or the state becomes known.
void HistoryJournal::AjouterComHisto(const QString& TypeCom, qint32 Refcom, const QString& NumeroAppel,
                                     const QString& IdentiteAppel, qint32 EtaCom)
{
    // The setting gates this method alone: rows already open can still be moved by ChangeHistoCom
    // and closed by FinHistorique after it is turned off.
    if (m_settings.LireParam(kVyl, foundation::keys::kJournalAppellant) != kOui)
        return;
    m_logs.TraceInfo(QStringLiteral("AjouterComHisto Refcom& : %1 TypeCom : %2-%3 EtaCom : %4")
                         .arg(Refcom)
                         .arg(TypeCom, NumeroAppel)
                         .arg(EtaCom));
    const QString path = m_db.databasePath(3);
    AgentDbSession session(m_db, path, true);
    if (!session.isOpen()) {
        m_logs.TraceInfo(QStringLiteral("Erreur base  AjouterComHisto Refcom& : %1-").arg(Refcom)
                         + session.errorText());
        // A missing file is only traced. An error is logged when the file exists and the session
        // has not reported the failure itself.
        if (QFileInfo::exists(path) && !session.failureReported())
            m_logs.LogErreur(QStringLiteral("AjouterComHisto"), session.errorText());
        return;
    }

    QString lastError;
    // Both clocks are read once, so a row inserted already in communication has equal DateHisto
    // and DateCom, and its entry in m_starts has two equal starts.
    const qint64 nowMs = m_clock.nowMs();
    const QDateTime t = now();
    const QString stamp = t.toString(schema::kDateFormat);
    const bool communication = EtaCom == 3;
    const auto traceDateCom = [&] {
        m_logs.TraceInfo(QStringLiteral("AjouterComHisto  Refcom& : %1 DateCom : ").arg(Refcom)
                         + t.toString(kTraceFormat));
    };
    {
        std::optional<qint64> refHisto;
        QVariant dateCom;
        // Becomes false when the lookup fails. Neither branch below then runs, as an insert could
        // duplicate a row that exists but could not be read.
        bool selected = true;
        // Closed rows carry 0, so looking up such a reference could reopen a finished call. A
        // reference of 0 or less goes straight to the insert.
        if (Refcom > 0) {
            QSqlQuery& q = session.query(QStringLiteral("SELECT RefHisto, DateCom FROM Historique WHERE Ref = ? "
                                                        "ORDER BY RefHisto DESC LIMIT 1"));
            q.addBindValue(Refcom);
            selected = q.exec();
            if (!selected)
                lastError = describe(q);
            else if (q.next()) {
                refHisto = q.value(0).toLongLong();
                dateCom = q.value(1);
            }
            // Ends the SELECT before the table it reads is written through the same session.
            q.finish();
        }
        const QString identity = IdentiteAppel.left(50);
        if (selected && !refHisto) {
            namespace calltype = common::calltype;
            static const QStringList kCodes = {calltype::kIn, calltype::kOut, calltype::kTr, calltype::kPik,
                                               calltype::kAut};
            QSqlQuery& q = session.query(QStringLiteral("INSERT INTO Historique (DateHisto, Tel, TypeCall, "
                                                        "Identification, Ref, DateCom, AffTps) "
                                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(stamp);
            q.addBindValue(orNull(NumeroAppel));
            // A kind outside the five known codes is stored as an incoming call.
            q.addBindValue(kCodes.contains(TypeCom) ? TypeCom : common::calltype::kIn);
            q.addBindValue(orNull(identity));
            // A row with a NULL reference can't be found by the lookups here, so it stays as
            // inserted.
            q.addBindValue(Refcom > 0 ? QVariant(Refcom) : QVariant(QMetaType::fromType<qint32>()));
            q.addBindValue(communication ? QVariant(stamp) : QVariant(QMetaType::fromType<QString>()));
            // "1" holds the place of the duration until FinHistorique writes the real text. Being
            // non-blank, it also keeps HistoryModel::category from showing the call as missed.
            q.addBindValue(communication ? QVariant(QStringLiteral("1")) : QVariant(QMetaType::fromType<QString>()));
            if (communication)
                traceDateCom();
            if (q.exec()) {
                const qint64 id = q.lastInsertId().toLongLong();
                // The key includes the file's path because RefHisto identifies a row only within
                // one file.
                m_starts.insert({path, id}, RowStart{nowMs, communication ? std::optional<qint64>(nowMs) : std::nullopt});
                emit historyChanged();
            } else {
                lastError = describe(q);
            }
        } else if (selected) {
            m_logs.TraceInfo(QStringLiteral("Compléter AjouterComHisto Refcom& : %1").arg(Refcom));
            QStringList sets;
            QVariantList values;
            if (!identity.isEmpty()) {
                sets << QStringLiteral("Identification = ?");
                values << identity;
            }
            if (!NumeroAppel.isEmpty()) {
                sets << QStringLiteral("Tel = ?");
                values << NumeroAppel;
            }
            // Only a transfer changes the kind of an existing row; with another TypeCom the row
            // keeps the kind it has.
            if (TypeCom == common::calltype::kTr) {
                sets << QStringLiteral("TypeCall = ?");
                values << common::calltype::kTr;
            }
            // Only the first passage to communication counts: a later call with state 3 finds
            // DateCom filled and leaves the start as it was.
            const bool startsCom = communication && isEmptyValue(dateCom);
            if (startsCom) {
                sets << QStringLiteral("DateCom = ?") << QStringLiteral("AffTps = ?");
                values << stamp << QStringLiteral("1");
                traceDateCom();
            }
            // With nothing new to store there is no UPDATE and no signal, so listeners do not
            // reload for nothing.
            if (!sets.isEmpty()) {
                QSqlQuery& q = session.query(
                    QStringLiteral("UPDATE Historique SET %1 WHERE RefHisto = ?").arg(sets.join(QStringLiteral(", "))));
                // Placeholders are positional: the values follow the order in which sets was
                // filled, and RefHisto comes last.
                for (const QVariant& v : values)
                    q.addBindValue(v);
                q.addBindValue(*refHisto);
                if (q.exec()) {
                    if (startsCom) {
                        // A row opened before this program started has no entry. It gets one now
                        // with the current instant in both fields, and durationSeconds uses comMs,
                        // the start of the communication.
                        auto it = m_starts.find({path, *refHisto});
                        if (it == m_starts.end())
                            m_starts.insert({path, *refHisto}, RowStart{nowMs, nowMs});
                        else
                            it->comMs = nowMs;
                    }
                    emit historyChanged();
                } else {
                    lastError = describe(q);
                }
            }
        }
    }
    if (!lastError.isEmpty()) {
        m_logs.TraceInfo(QStringLiteral("Err AjouterComHisto  Refcom& : %1 - ").arg(Refcom) + lastError);
        m_logs.LogErreur(QStringLiteral("AjouterComHisto"), lastError);
    }
}

// Only column Ref changes. The entry in m_starts stays valid because its key is RefHisto, so the
// duration still runs from the original start.
void HistoryJournal::ChangeHistoCom(qint32 Refcom, qint32 NouvelleRefcom)
{
    const QString refs = QStringLiteral("%1 par %2").arg(Refcom).arg(NouvelleRefcom);
    m_logs.TraceInfo(QStringLiteral(" ChangeHistoCom Refcom :") + refs);
    const QString path = m_db.databasePath(4);
    AgentDbSession session(m_db, path, true);
    if (!session.isOpen()) {
        m_logs.TraceInfo(QStringLiteral("Erreur base  ChangeHistoCom Refcom :") + refs);
        if (QFileInfo::exists(path) && !session.failureReported())
            m_logs.LogErreur(QStringLiteral("ChangeHistoCom"), session.errorText());
        return;
    }
    QString lastError;
    {
        std::optional<qint64> refHisto;
        // Closed rows carry 0: a reference of 0 or less names no open row.
        if (Refcom > 0) {
            QSqlQuery& q = session.query(
                QStringLiteral("SELECT RefHisto FROM Historique WHERE Ref = ? ORDER BY RefHisto DESC LIMIT 1"));
            q.addBindValue(Refcom);
            if (!q.exec())
                lastError = describe(q);
            else if (q.next())
                refHisto = q.value(0).toLongLong();
            q.finish();
        }
        if (refHisto) {
            // A new reference of 0 or less is not written, since 0 marks a closed row; the row
            // keeps its old reference.
            if (NouvelleRefcom > 0) {
                QSqlQuery& q = session.query(QStringLiteral("UPDATE Historique SET Ref = ? WHERE RefHisto = ?"));
                q.addBindValue(NouvelleRefcom);
                q.addBindValue(*refHisto);
                if (q.exec())
                    emit historyChanged();
                else
                    lastError = describe(q);
            }
        } else if (lastError.isEmpty()) {
            m_logs.TraceInfo(QStringLiteral("**ChangeHistoCom Refcom :") + refs);
        }
    }
    if (!lastError.isEmpty())
        m_logs.LogErreur(QStringLiteral("ChangeHistoCom"), lastError);
}

// Counts from the start of the communication, or from the row's creation when there was none.
// Milliseconds are cut to whole seconds, so 125 999 ms gives 125, and a negative result becomes 0.
qint64 HistoryJournal::durationSeconds(const RowKey& key, const QVariant& dateHisto, const QVariant& dateCom) const
{
    const auto it = m_starts.constFind(key);
    if (it != m_starts.constEnd())
        return std::max<qint64>(0, (m_clock.nowMs() - it->comMs.value_or(it->dateHistoMs)) / 1000);
    // A row opened before this program started: its stored local dates. secsTo compares
    // instants, so a change of daylight-saving time in between does not count.
    const QString start = isEmptyValue(dateCom) ? dateHisto.toString() : dateCom.toString();
    const QDateTime from = QDateTime::fromString(start, schema::kDateFormat);
    // A stored date that does not parse gives a duration of 0, and the row can still be closed.
    if (!from.isValid())
        return 0;
    return std::max<qint64>(0, from.secsTo(now()));
}

// Finds the open row, chooses by Etat whether to store a duration, and sets Ref to 0 in the same
// UPDATE. Without an open row nothing is written or signalled, so a second call for the same
// reference has no effect unless another open row carries it.
void HistoryJournal::FinHistorique(qint32 Refcom, qint32 Etat)
{
    const QString path = m_db.databasePath(5);
    AgentDbSession session(m_db, path, true);
    if (!session.isOpen()) {
        if (!session.failureReported())
            m_logs.LogErreur(QStringLiteral("FinHistorique Erreur base "), session.errorText());
        m_logs.TraceInfo(QStringLiteral("Erreur base  FinHistorique Refcom :%1-").arg(Refcom) + session.errorText());
        return;
    }
    QString lastError;
    {
        std::optional<qint64> refHisto;
        QVariant dateHisto;
        QVariant dateCom;
        if (Refcom > 0) {
            QSqlQuery& q = session.query(QStringLiteral("SELECT RefHisto, DateHisto, DateCom FROM Historique "
                                                        "WHERE Ref = ? ORDER BY RefHisto DESC LIMIT 1"));
            q.addBindValue(Refcom);
            if (!q.exec())
                lastError = describe(q);
            else if (q.next()) {
                refHisto = q.value(0).toLongLong();
                dateHisto = q.value(1);
                dateCom = q.value(2);
            }
            q.finish();
        }
        if (refHisto) {
            const RowKey key{path, *refHisto};
            bool connected = false;
            // A final state outside the table still closes the row, but as not connected: Tps and
            // AffTps keep what they hold.
            if (Etat >= 0 && Etat < qint32(std::size(kFinalStates))) {
                m_logs.TraceInfo(QString::fromUtf8(kFinalStates[Etat].trace) + QString::number(Refcom));
                connected = kFinalStates[Etat].connected;
            } else {
                m_logs.TraceInfo(QStringLiteral("FinHistorique Etat Else : %1- Refcom :%2").arg(Etat).arg(Refcom));
            }
            // Both statements end with the RefHisto placeholder, so it is bound once after the
            // branch, behind the duration values if there are any.
            QSqlQuery* end = nullptr;
            if (connected) {
                const qint64 d = durationSeconds(key, dateHisto, dateCom);
                m_logs.TraceInfo(QStringLiteral("FinHistorique : %1 Durée : %2").arg(Refcom).arg(d));
                end = &session.query(
                    QStringLiteral("UPDATE Historique SET Ref = 0, Tps = ?, AffTps = ? WHERE RefHisto = ?"));
                end->addBindValue(QString::number(d));
                end->addBindValue(formatDuration(d));
            } else {
                end = &session.query(QStringLiteral("UPDATE Historique SET Ref = 0 WHERE RefHisto = ?"));
            }
            QSqlQuery& q = *end;
            q.addBindValue(*refHisto);
            if (q.exec()) {
                // The start is dropped only once the row is closed. After a failed UPDATE it
                // remains, and another attempt would measure from the same instant.
                m_starts.remove(key);
                emit historyChanged();
            } else {
                lastError = describe(q);
            }
        }
    }
    if (!lastError.isEmpty()) {
        m_logs.TraceInfo(QStringLiteral("Err FinHistorique : %1 Err : ").arg(Refcom) + lastError);
        m_logs.LogErreur(QStringLiteral("FinHistorique Err "), lastError);
    }
}

} // namespace dalvora::history
