#pragma once
// The call cycles the whole-program benchmarks feed: alerting, established and cleared
// events of one call, as the CTI server frames them; and a process's resident memory.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

namespace dalvora::bench {

inline QByteArray cstaFrame(const QByteArray& payload)
{
    return "9999" + QByteArray::number(payload.size()).rightJustified(6, '0') + payload;
}

// Call ref from a number of its own rings on set 201, is answered and cleared.
inline QByteArray callCycle(int ref)
{
    const QByteArray r = QByteArray::number(ref);
    const QByteArray number = "06" + QByteArray::number(ref % 100000).rightJustified(8, '0');
    return cstaFrame("201|09|" + r + "|" + number + "|201|201||||||||||") + cstaFrame("201|06|" + r + "|" + number + "||")
           + cstaFrame("201|03|" + r + "|");
}

// /proc/<process>/statm's resident pages, in kB; process: a number or "self".
inline qint64 residentKb(const QString& process)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(process));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

} // namespace dalvora::bench
