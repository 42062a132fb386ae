#pragma once
// The telephony provider: a shared library that other programs load, linking nothing of the
// program. Other folders may include this header or the headers it includes, and no other header
// of this folder.
#include "tsp/tapitypes.h"
