#pragma once
// The client component that business applications load: its logic, on Qt Core and D-Bus only.
// Other folders may include this header or the headers it includes, and no other header of this
// folder.
#include "component/apivylbus.h"
#include "component/componentvyl.h"
#include "component/fieldnumbers.h"
#include "component/vylinterface.h"
