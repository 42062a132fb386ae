/*
 * Maps the rows of the call list to records of the call table and turns their start stamps into
 * duration texts. A row's Tag carries the record index; index() checks it before duration() and
 * selection() rely on it, and 0 stands for no call. The repeating timer started in the constructor
 * only emits a signal: the text is computed when duration() is called, from the clock and a cache
 * of parsed stamps.
 */
#include "calls/callrows.h"

#include "cti/communicationwindow.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace dalvora::calls {

QString Formaterduree(qint64 tpsSec)
{
    if (tpsSec < 60)
        return QStringLiteral(" %1s").arg(tpsSec);
    // Minutes and seconds are not padded with a zero. For 7384 seconds the last form gives 2
    // hours, 184 / 60 = 3 minutes and 4 seconds: "2h3m4s".
    if (tpsSec < 3600)
        return QStringLiteral("%1m%2s").arg(tpsSec / 60).arg(tpsSec % 60);
    return QStringLiteral("%1h%2m%3s").arg(tpsSec / 3600).arg((tpsSec % 3600) / 60).arg(tpsSec % 60);
}

namespace {

constexpr qint64 kUnreadable = std::numeric_limits<qint64>::min();

// The stamp as an instant (ms since the epoch), kUnreadable when it does not read. Through
// the instant, a change of summer time does not add or take an hour.
qint64 startInstant(const QString& debutCom)
{
    const QDateTime beginning = QDateTime::fromString(debutCom, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return beginning.isValid() ? beginning.toMSecsSinceEpoch() : kUnreadable;
}

qint64 secondsBetween(qint64 startMs, qint64 nowMs)
{
    // The sentinel is tested before the subtraction, which could overflow with the smallest
    // qint64. The division drops the part second: 1999 ms counts as 1.
    return startMs == kUnreadable ? 0 : std::max<qint64>(0, (nowMs - startMs) / 1000);
}

} // namespace

qint64 SecondsSince(const QString& debutCom, const QDateTime& now)
{
    return secondsBetween(startInstant(debutCom), now.toMSecsSinceEpoch());
}

CallRows::CallRows(const foundation::Settings& settings, const cti::TabCom& calls, cti::CommunicationList& listView,
                   const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_settings(settings), m_calls(calls), m_list(listView),
      m_now([] { return QDateTime::currentDateTimeUtc(); })
{
    connect(&m_secondTimer, &QTimer::timeout, this, &CallRows::durationsChanged);
    m_secondTimer.start(durations.callDurationTick);
}

qint32 CallRows::index(int i) const
{
    const std::optional<qint32> index = platform::toInt32(m_list.item(i).tag);
    // A Tag that is not a number, or lies outside 1..NbComMax, gives 0, so a non-zero result can
    // index the call table.
    return index && *index >= 1 && *index <= m_calls.NbComMax() ? *index : 0;
}

QString CallRows::duration(int i) const
{
    const qint32 k = index(i);
    if (k == 0)
        return {};
    const QString& debutCom = m_calls[k].DateDebut;
    auto beginning = m_starts.constFind(debutCom);
    if (beginning == m_starts.constEnd()) {
        // Only the calls of the moment: the stamps of calls gone are dropped now and then.
        if (m_starts.size() >= kKeptStarts)
            m_starts.clear();
        // Inserted after the possible clear, so the iterator is still valid when read below. An
        // unreadable stamp is cached too and shows as " 0s".
        beginning = m_starts.insert(debutCom, startInstant(debutCom));
    }
    return Formaterduree(secondsBetween(*beginning, m_now().toMSecsSinceEpoch()));
}

qint32 CallRows::selection() const
{
    const int selected = m_list.selected();
    return selected == 0 ? 0 : index(selected);
}

bool CallRows::selectEntries(const QString& tag)
{
    const int i = m_list.findTag(tag);
    if (i == 0)
        return false;
    m_list.select(i);
    return true;
}

void CallRows::changeFontSize(bool leftButton)
{
    // At a limit the size stays there, yet it is still saved and signalled.
    m_fontSize = leftButton ? std::max(kMinFontSize, m_fontSize - 1)
                                  : std::min(kMaxFontSize, m_fontSize + 1);
    m_settings.EcrireParam(foundation::sections::kWinCom, foundation::keys::kSize, QString::number(m_fontSize));
    Q_EMIT fontSizeChanged(m_fontSize);
}

} // namespace dalvora::calls
