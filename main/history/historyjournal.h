#pragma once
// The call history journal: one row of Historique per call, found through the CTI server's
// call reference while the call is open and closed when the call leaves the call table.
#include "common/calltypes.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace dalvora::platform { class Clock; }
namespace dalvora::foundation {
class Logs;
class Settings;
} // namespace dalvora::foundation

namespace dalvora::history {

class AgentDb;

class HistoryJournal : public QObject {
    Q_OBJECT
public:
    // clock measures durations; now gives the local date and time written in the rows
    // (the system's by default).
    HistoryJournal(AgentDb& db, const foundation::Settings& settings, const foundation::Logs& logs,
                   const platform::Clock& clock, std::function<QDateTime()> now = {},
                   QObject* parent = nullptr);

    // Adds the row of call Refcom, or completes the open one; only while JournalAppellant
    // is "Oui". EtaCom is the call's state (3: communication).
    void AjouterComHisto(const QString& TypeCom, qint32 Refcom, const QString& NumeroAppel,
                         const QString& IdentiteAppel, qint32 EtaCom);
    // Moves the open row of Refcom to the reference a transfer gave the call.
    void ChangeHistoCom(qint32 Refcom, qint32 NouvelleRefcom);
    // Closes the open row of Refcom; Etat is the call's final state. The call table calls
    // it before the record leaves the table.
    void FinHistorique(qint32 Refcom, qint32 Etat);

    // "59 s", "1 mn 0 s", "1 h 2 mn 5 s".
    static QString formatDuration(qint64 seconds);

Q_SIGNALS:
    // A row was added or changed, for the history window.
    void historyChanged();

private:
    struct RowStart {
        qint64 dateHistoMs;
        std::optional<qint64> comMs;
    };
    using RowKey = QPair<QString, qint64>; // file, RefHisto

    qint64 durationSeconds(const RowKey& key, const QVariant& dateHisto, const QVariant& dateCom) const;
    QDateTime now() const;

    AgentDb& m_db;
    const foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    const platform::Clock& m_clock;
    std::function<QDateTime()> m_now;
    // Monotonic starts of the rows this program opened, so that a duration does not jump
    // with the time of day; rows opened elsewhere fall back on their stored dates.
    QHash<RowKey, RowStart> m_starts;
};

} // namespace dalvora::history
