#pragma once
// FormAllAttente: one line per waiting call with its waiting time, its queue and its caller,
// for the calls of the selected queue, of the saved queue filter, or of every queue. It asks
// the server and the business applications who the callers unknown to the directory are, and
// gives a call priority on a double-click.
#include "queues/queueports.h"
#include "queues/waitingcallstore.h"
#include "queues/windowgeometry.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace dalvora::queues {

struct WaitingCallRecord;

struct WaitingLine {
    QString key;       // "L<call>"
    QString time;      // "mm:ss"
    QString label;     // the queue name, with the priority mark
    QString caller;
    qint64 arrivalMs = 0;
};

class WaitingCallList : public QObject {
    Q_OBJECT
public:
    // Lines 1 to 49 are filled; line 50 exists but never is.
    static constexpr int kLines = 50;
    static constexpr int kFilledLines = 49;

    explicit WaitingCallList(const QueueServices& services, QObject* parent = nullptr);

    // The first use reads the geometry and the splitter, empties the store and starts the
    // one-second ageing.
    void ensureLoaded();
    bool isLoaded() const { return m_loaded; }

    void AjouterAttente(const QString& record);
    void SupprimerAttente(const QString& record);
    void Set_SelectACD(const QString& queue);
    void IdentificationAtt(const QString& answer);
    // A double-click on line i (from 1): the priority command, and the line marked.
    void priorityRequested(int i);
    // The frame's close button.
    void hide();

    // The waiting times, from the monotonic clock: a tick that came late shows the real age.
    void ageLines();

    const std::vector<WaitingLine>& lines() const { return m_lines; }
    const WaitingCallStore& store() const { return m_store; }
    qint32 SelectACD() const { return m_selectAcd; }
    bool isShown() const { return m_shown; }

    QRect geometryTwips() const { return m_geometry.geometry(); }
    void saveGeometry(const QRect& twips) { m_geometry.save(twips); }
    // Left edge of the splitter, pixels; 0 when none was saved.
    int cursorX() const { return m_cursor; }
    void saveCursor(int leftPx);

Q_SIGNALS:
    void loaded();
    // The lines were refilled: relayout.
    void linesChanged();
    // Only the waiting times or one caller text changed.
    void linesUpdated();
    void shownChanged(bool shown);

private:
    // The display rule, with the settings read once for the rebuild.
    struct DisplayRule {
        bool selected = false;
        bool filtered = false;
        QString filter;
        bool shows(qint32 queue, qint32 selectAcd) const;
    };
    DisplayRule displayRule() const;
    void rebuild();
    void fill(const std::function<bool(const StoreRow&)>& shown);
    void identify(const WaitingCallRecord& record, qint32 queue);
    void setShown(bool shown);

    QueueServices m_s;
    WaitingCallStore m_store;
    std::vector<WaitingLine> m_lines;
    SavedGeometry m_geometry;
    QTimer m_secondTimer;
    qint32 m_selectAcd = 0;
    int m_cursor = 0;
    bool m_loaded = false;
    bool m_shown = false;
};

} // namespace dalvora::queues
