#pragma once
// Client-side forwarding and the agent's filtering rules for calls that ring or wait at
// the extension, with the delayed redirections they arm. A redirection is command "09"
// on opcode 9998.
#include "calltableview.h"

#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::foundation {
class Logs;
class ServerSender;
class Settings;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::history {

class AgentDb;
class ListeAbonnes;

class FilterEngine : public QObject {
    Q_OBJECT
public:
    // The condition words of Redirection.Typevia that the engine recognises.
    static inline const QString kPosteOccupe = QStringLiteral("Poste Occupé");
    static inline const QString kPosteLibre = QStringLiteral("Poste Libre");
    static constexpr qint32 kDefaultTempo = 5;
    static constexpr qsizetype kInitialSize = 50;

    FilterEngine(AgentDb& db, const foundation::Settings& settings, const foundation::Logs& logs,
                 foundation::ServerSender& sender, const CallTable& callList, const ListeAbonnes& subscriberList,
                 const foundation::Durations& durations, QObject* parent = nullptr);

    // Applies forwarding and rules to the call that is ringing (PosteLibre true, event 09)
    // or queued at the busy extension (false, event 07). Never fails towards the caller.
    void TestFiltrageAppel(const CurrentCall& callInfo, bool PosteLibre);

    // Redirects call RefCom to Destination after Tempo seconds, if it still rings or waits
    // then. A call has at most one pending redirection: arming again replaces it.
    void ArmerTempoRedirection(qint32 RefCom, const QString& Destination, qint32 Tempo);
    // Cancels every pending redirection (log-off, quit).
    void ArreterTemposRedirection();
    // Cancels the pending redirection of one call: the call was answered or left the table.
    void cancelTempoRedirection(qint32 RefCom);

    // The size of the redirection table (0 until first used) and its pending entries.
    qsizetype NbTempoRedirection() const { return qsizetype(m_tempoRedirections.size()); }
    qsizetype pendingTempoRedirections() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct TempoRedirection {
        qint32 RefCom = 0;
        QString Destination;
        int IdTimer = 0; // 0: free entry
    };

    void TempoRedirectionProc(int idEvent);
    void redirect(qint32 refCom, const QString& device, const QString& destination);
    void filterByRules(const CurrentCall& callInfo, bool posteLibre);
    void freeEntry(TempoRedirection& entry);

    AgentDb& m_db;
    const foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    foundation::ServerSender& m_sender;
    const CallTable& m_callList;
    const ListeAbonnes& m_subscribers;
    const foundation::Durations& m_durations;
    std::vector<TempoRedirection> m_tempoRedirections; // TabTempoRedirection
};

} // namespace dalvora::history
