#include "kittraces.h"

namespace dalvora::appinterface {

void KitTraces::add(List list, const QString& line)
{
    QStringList& l = list == TraceInfoVYL ? m_top : m_bottom;
    l << line;
    if (l.size() > kLinesMax)
        l.removeFirst();
    Q_EMIT lineAdded(list, line);
}

void KitTraces::clear()
{
    empty(TraceInfoVYL);
    empty(TraceVYLInfo);
}

void KitTraces::empty(List list)
{
    (list == TraceInfoVYL ? m_top : m_bottom).clear();
    Q_EMIT cleared(list);
}

KitTraceFeed::KitTraceFeed(KitTraces& traces, QObject* parent) : QObject(parent), m_traces(traces) {}

bool KitTraceFeed::isOutput(const QString& line)
{
    // "dd/mm/yyyy  hh:mm:ss  " starts every log line.
    static constexpr qsizetype kBuffer = 22;
    // The events sent to the applications, and the link's message trace (TraceMsgOPWS and
    // its lost, long and partial frames).
    static const QString kStarts[] = {
        QStringLiteral(" Evenement application "),
        QStringLiteral("Send =====> : "),
        QStringLiteral("Receive <===== : "),
        QStringLiteral("---------- Message ---------------- "),
        QStringLiteral(" ---------- Message ---------------- "),
        QStringLiteral("Non connecté - perdu =====> : "),
        QStringLiteral(" début trame : "),
    };
    const QStringView text = QStringView(line).mid(qMin(kBuffer, line.size()));
    for (const QString& beginning : kStarts)
        if (text.startsWith(beginning))
            return true;
    return false;
}

void KitTraceFeed::addLines(const QStringList& lines)
{
    for (const QString& line : lines)
        m_traces.add(isOutput(line) ? KitTraces::TraceVYLInfo : KitTraces::TraceInfoVYL, line);
}

} // namespace dalvora::appinterface
