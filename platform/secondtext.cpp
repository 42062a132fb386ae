#include "secondtext.h"

#include "clock.h"

#include <QDateTime>

namespace dalvora::platform {

const QString& SecondText::now()
{
    // The coarse clock: the precise one costs a read of the hardware counter at every call.
    const qint64 second = coarseSecondsSinceEpoch();
    if (second != m_second) {
        m_second = second;
        m_text = QDateTime::fromSecsSinceEpoch(second).toString(m_format);
    }
    return m_text;
}

} // namespace dalvora::platform
