#include "queues/queuesettings.h"

namespace dalvora::queues::sections {

QString acd(qint32 queue)
{
    return QStringLiteral("ACD_") + QString::number(queue);
}

} // namespace dalvora::queues::sections
