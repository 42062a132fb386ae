/*
 * Builds a queue's settings section name: prefix, then decimal number.
 */
#include "queues/queuesettings.h"

namespace dalvora::queues::sections {

QString acd(qint32 queue)
{
    return foundation::sections::kAcdPrefix + QString::number(queue);
}

} // namespace dalvora::queues::sections
