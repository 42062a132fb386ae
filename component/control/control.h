#pragma once
// The component's control, its panel, and the deliverables a business application loads. Other
// folders may include this header or the headers it includes, and no other header of this
// folder.
#include "component/control/controlvyl.h"
#include "component/control/vyl.h"
