#pragma once
// The call cycles the whole-program benchmarks feed (alerting, established and cleared
// events of one call, as the CTI server frames them), offered at a rate; and a process's
// resident memory.
#include "tests/support/ctiframes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>

#include <unistd.h>

namespace dalvora::bench {

using test::callCycle;

// /proc/<process>/statm's resident pages, in kB; process: a number or "self".
inline qint64 residentKb(const QString& process)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(process));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// What an offer at a fixed rate saw: the calls sent, and the resident memory before it, at
// most, and from its first second on (once the program's caches are warm).
struct Offer {
    int sent = 0;
    qint64 before = 0;
    qint64 most = 0;
    qint64 warm = -1;
    qint64 mostWarm = 0;
};

// Offers call cycles numbered from nextRef at perSecond for `seconds`, timed by clock (started
// here): every slice sends the calls due with send(bytes), reads the memory with resident()
// and lets the peer answer with drain().
template <class Send, class Resident, class Drain>
Offer offerCalls(int perSecond, int seconds, int& nextRef, QElapsedTimer& clock, Send send, Resident resident,
                 Drain drain)
{
    Offer o;
    o.before = o.most = resident();
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        const int due = int(clock.elapsed() * perSecond / 1000);
        QByteArray bytes;
        for (; o.sent < due; ++o.sent)
            bytes += callCycle(nextRef++);
        if (!bytes.isEmpty())
            send(bytes);
        const qint64 now = resident();
        o.most = std::max(o.most, now);
        if (o.warm < 0 && clock.elapsed() >= 1000)
            o.warm = now;
        if (o.warm >= 0)
            o.mostWarm = std::max(o.mostWarm, now);
        drain();
    }
    return o;
}

} // namespace dalvora::bench
