/*
 * Binds three windows to the forms that ParkKeywords supplies, and the fourth to the busy-queue
 * logic and texts.
 */
#include "features/windows/parkwindows.h"

#include "features/parkkeywords.h"

namespace dalvora::features {

ParkWindows::ParkWindows(ParkKeywords& park, CallAcdBusy& busyQueue, const foundation::Texts& texts)
    : formParcage(park.parkForm()), formInfopark(park.infoPark()), formListePark(park.parkList()),
      formCallACDBusy(busyQueue, texts)
{
}

} // namespace dalvora::features
