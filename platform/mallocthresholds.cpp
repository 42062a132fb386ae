/*
 * Pins malloc's thresholds through mallopt, as setting either stops glibc adjusting both.
 */
#include "mallocthresholds.h"

#include <malloc.h>

namespace dalvora::platform {

void fixMallocThresholds()
{
    mallopt(M_MMAP_THRESHOLD, kMallocThreshold);
    mallopt(M_TRIM_THRESHOLD, kMallocThreshold);
}

} // namespace dalvora::platform
