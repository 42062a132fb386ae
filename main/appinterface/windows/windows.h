#pragma once
// The windows of main/appinterface/ that the windows of other folders and the wiring may
// include: this header and the ones it includes, and no other window of this folder.
#include "appinterface/windows/kithost.h"
#include "appinterface/windows/kitinputbox.h"
