#include "calls/callrows.h"

#include "calls/callsettings.h"
#include "cti/communicationwindow.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::calls {

QString Formaterduree(qint64 tpsSec)
{
    if (tpsSec < 60)
        return QStringLiteral(" %1s").arg(tpsSec);
    if (tpsSec < 3600)
        return QStringLiteral("%1m%2s").arg(tpsSec / 60).arg(tpsSec % 60);
    return QStringLiteral("%1h%2m%3s").arg(tpsSec / 3600).arg((tpsSec % 3600) / 60).arg(tpsSec % 60);
}

qint64 SecondesDepuis(const QString& debutCom, const QDateTime& now)
{
    const QDateTime debut = QDateTime::fromString(debutCom, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!debut.isValid())
        return 0;
    // Through UTC, so that a change of summer time does not add or take an hour.
    return std::max<qint64>(0, debut.toUTC().secsTo(now.toUTC()));
}

CallRows::CallRows(const foundation::Settings& settings, const cti::TabCom& calls, cti::CommunicationList& listView,
                   const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_settings(settings), m_calls(calls), m_list(listView),
      m_now([] { return QDateTime::currentDateTime(); })
{
    connect(&m_timerSeconde, &QTimer::timeout, this, &CallRows::dureesChanged);
    m_timerSeconde.start(durations.callDurationTick);
}

qint32 CallRows::index(int i) const
{
    const std::optional<qint32> index = platform::toInt32(m_list.item(i).tag);
    return index && *index >= 1 && *index <= m_calls.NbComMax() ? *index : 0;
}

QString CallRows::duree(int i) const
{
    const qint32 k = index(i);
    if (k == 0)
        return {};
    return Formaterduree(SecondesDepuis(m_calls[k].DateDebut, m_now()));
}

qint32 CallRows::selection() const
{
    const int selected = m_list.selected();
    return selected == 0 ? 0 : index(selected);
}

bool CallRows::selectionner(const QString& tag)
{
    const int i = m_list.findTag(tag);
    if (i == 0)
        return false;
    m_list.select(i);
    return true;
}

void CallRows::changerTaillePolice(bool boutonGauche)
{
    m_taillePolice = boutonGauche ? std::max(kTaillePoliceMin, m_taillePolice - 1)
                                  : std::min(kTaillePoliceMax, m_taillePolice + 1);
    m_settings.EcrireParam(sections::kWinCom, keys::kSize, QString::number(m_taillePolice));
    Q_EMIT taillePoliceChanged(m_taillePolice);
}

} // namespace dalvora::calls
