#pragma once
// The call history an agent database file holds, read as a second reader would.
#include <QList>
#include <QString>

namespace dalvora::test {

// The rows of table Historique in that agent database; -1 when it does not read.
qint64 historyRows(const QString& file);

// One row of Historique, as its columns read.
struct HistoryRow {
    QString Tel;
    QString TypeCall;
    qint64 Ref = 0;
    QString AffTps;
    QString Identification;
};
// The rows of Historique in the order they were added; empty when the file does not read.
QList<HistoryRow> historyTable(const QString& file);

} // namespace dalvora::test
