#pragma once
// The two trace lists of the kit window: the upper list TraceInfoVYL and the lower list
// TraceVYLInfo. Each keeps its most recent lines.
#include <QObject>
#include <QStringList>

namespace dalvora::appinterface {

class KitTraces : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kLinesMax = 2000;

    enum List { TraceInfoVYL, TraceVYLInfo };

    using QObject::QObject;

    void add(List list, const QString& line);
    const QStringList& lines(List list) const { return list == TraceInfoVYL ? m_top : m_bottom; }
    // Cdedeltrace: empties the upper list, then the lower one.
    void clear();
    // Empties one list.
    void empty(List list);

Q_SIGNALS:
    void lineAdded(dalvora::appinterface::KitTraces::List list, const QString& line);
    void cleared(dalvora::appinterface::KitTraces::List list);

private:
    QStringList m_top;
    QStringList m_bottom;
};

} // namespace dalvora::appinterface
