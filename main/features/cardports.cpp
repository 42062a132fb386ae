/*
 * Reads the computer's local time and drops its milliseconds, so 10:15:30.900 becomes 10:15:30.
 */
#include "features/cardports.h"

namespace dalvora::features {

QDateTime SystemWallClock::now() const
{
    QDateTime t = QDateTime::currentDateTime();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

} // namespace dalvora::features
