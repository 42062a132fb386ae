#include "secondtext.h"

#include <QDateTime>

namespace dalvora::platform {

const QString& SecondText::now()
{
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != m_second) {
        m_second = second;
        m_text = QDateTime::fromSecsSinceEpoch(second).toString(m_format);
    }
    return m_text;
}

} // namespace dalvora::platform
