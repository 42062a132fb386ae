#pragma once
// TabMotifsPause: the pause reasons of the agent's site, numbered from 1, as the server
// sends them (one message 533 per reason, then 535 for the end of the list).
#include "session/acdpeers.h"

#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::agent {

struct PauseRecord {
    qint32 code = 0;
    QString label;
};

class PauseReasons : public QObject, public session::PauseReasonTable {
    Q_OBJECT
public:
    // Far above any site's list: an index beyond it is the server's fault, not a size to grow to.
    static constexpr qint32 kMaxIndex = 10000;

    using QObject::QObject;

    // Message 533: the table ends at index afterwards, keeping its entries up to there,
    // and entry index holds the reason. False (nothing stored) for an index below 1 or
    // above kMaxIndex.
    bool AddReason(qint32 index, qint32 code, const QString& label) override;
    // Message 535: the list is complete; NbMotifsPause is the table's highest index.
    void EndOfList() override;

    // The table's highest index; 0 while no reason arrived.
    qint32 highestIndex() const { return qint32(m_pauseReasons.size()); }
    qint32 NbMotifsPause() const { return m_nbMotifsPause; }
    // The mailbox settings message: the list is to come again.
    void clearNbMotifsPause() { m_nbMotifsPause = 0; }
    // Entry index (1 to highestIndex()).
    const PauseRecord& reason(qint32 index) const { return m_pauseReasons.at(size_t(index - 1)); }

Q_SIGNALS:
    void listCompleted();

private:
    std::vector<PauseRecord> m_pauseReasons;
    qint32 m_nbMotifsPause = 0;
};

} // namespace dalvora::agent
