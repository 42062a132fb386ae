/*
 * Reads the local wall clock as seconds since midnight, milliseconds kept as the fraction.
 */
#include "timeofday.h"

#include <QTime>

namespace dalvora::agent {

double SystemTimeOfDay::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace dalvora::agent
