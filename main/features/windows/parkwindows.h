#pragma once
// The windows of call park and of the busy-queue request over their logic, one of each.
#include "features/windows/formcallacdbusy.h"
#include "features/windows/forminfopark.h"
#include "features/windows/formlistepark.h"
#include "features/windows/formparcage.h"

namespace dalvora::features {

class ParkKeywords;

struct ParkWindows {
    ParkWindows(ParkKeywords& park, CallAcdBusy& busyQueue, const foundation::Texts& texts);

    FormParcage formParcage;
    FormInfopark formInfopark;
    FormListePark formListePark;
    FormCallACDBusy formCallACDBusy;
};

} // namespace dalvora::features
