#include "serverversion.h"

#include <QList>
#include <algorithm>

namespace dalvora::session {

namespace {

// The leading digits of a part; saturates rather than overflowing on a long run of digits.
quint64 partValue(QStringView part)
{
    quint64 value = 0;
    for (const QChar c : part.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value > 1'000'000'000'000ULL ? value : value * 10 + quint64(c.unicode() - '0');
    }
    return value;
}

} // namespace

int compareVersions(QStringView a, QStringView b)
{
    const QList<QStringView> pa = a.split(QLatin1Char('.'));
    const QList<QStringView> pb = b.split(QLatin1Char('.'));
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const quint64 va = i < pa.size() ? partValue(pa.at(i)) : 0;
        const quint64 vb = i < pb.size() ? partValue(pb.at(i)) : 0;
        if (va != vb)
            return va < vb ? -1 : 1;
    }
    return 0;
}

} // namespace dalvora::session
