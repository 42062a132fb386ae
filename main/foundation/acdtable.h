#pragma once
// TabACD: the site's ACD groups (queues). Every login acceptance empties it and each group
// record the server sends afterwards adds one; the look-ups stop at the first match.
#include <QList>
#include <QString>

namespace dalvora::foundation {

struct ACDRecord {
    qint16 NumACD = 0;
    bool FlagACD = false;
    QString NomACD;
    qint32 NumeroACD = 0;
};

class AcdTable {
public:
    void clear() { m_records.clear(); }
    void add(const ACDRecord& record) { m_records.append(record); }
    int NbACD() const { return int(m_records.size()); }
    // Records 1 to NbACD, as the protocol numbers them.
    const ACDRecord& record(int index) const { return m_records.at(index - 1); }

    QString NomAcdParId(qint16 id) const;
    QString IdAcdParNom(const QString& nameText) const;
    QString NumeroAcdParId(qint16 id) const;

private:
    const ACDRecord* findById(qint16 id) const;

    QList<ACDRecord> m_records;
};

} // namespace dalvora::foundation
