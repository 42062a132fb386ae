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

} // namespace dalvora::appinterface
