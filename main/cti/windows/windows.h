#pragma once
// The windows of main/cti/ that the windows of other folders and the wiring may include: this
// header and the ones it includes, and no other window of this folder.
#include "cti/windows/menuview.h"
