/*
 * Prepares the agent's statistics as text for a window that opens on demand. Signals from the
 * agent refresh the figures only between MnuStat_Click and shutDown. The unavailable time comes
 * from the status bar's pause counter, the others from the agent's statistics.
 */
#include "statvyldata.h"

#include "agent/connectfrm.h"
#include "agent/statusbar.h"

#include <cmath>

namespace dalvora::agent {

// 3725 seconds give 1 hour and 125 left over, so "01:02:05"; from 100 hours on the first part
// grows wider.
QString FormatTemps(qint64 seconds)
{
    const auto pad2 = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const qint64 hours = seconds / 3600;
    const qint64 remaining = seconds % 3600;
    return pad2(hours) + QLatin1Char(':') + pad2(remaining / 60) + QLatin1Char(':') + pad2(remaining % 60);
}

StatVyl::StatVyl(const ConnectFRM& agent, const StatusBar& bar, QObject* parent)
    : QObject(parent), m_agent(agent), m_bar(bar)
{
    connect(&agent, &ConnectFRM::statisticsChanged, this, [this] {
        if (m_exists)
            writeAll();
    });
    connect(&agent, &ConnectFRM::pauseTimeRefreshRequested, this, [this] {
        if (m_exists)
            writeIndispo();
    });
}

void StatVyl::writeAll()
{
    const AgentStatistics& s = m_agent.statistics();
    m_figures[0] = QString::number(s.StatNbAppel);
    m_figures[1] = QString::number(s.StatMoyCom) + QLatin1Char('s');
    m_figures[2] = FormatTemps(s.StatCumulCom);
    m_figures[3] = QString::number(s.StatMoyAppel) + QLatin1Char('s');
    m_figures[4] = FormatTemps(s.StatCumulAppel);
    // Comes last, as it sends the one figuresChanged for the whole set.
    writeIndispo();
}

void StatVyl::writeIndispo()
{
    // In the default rounding mode halves go to the even second: 90.5 becomes 90.
    m_figures[kCumulIndispo] = FormatTemps(qint64(std::nearbyint(m_bar.GetPauseCafe())));
    Q_EMIT figuresChanged();
}

void StatVyl::MnuStat_Click()
{
    m_exists = true;
    // Fills the figures before shown goes out, since changes were ignored until now.
    writeAll();
    Q_EMIT shown();
}

void StatVyl::shutDown()
{
    if (!m_exists)
        return;
    m_exists = false;
    Q_EMIT closed();
}

} // namespace dalvora::agent
