#pragma once
// The windows of main/features/ that the windows of other folders and the wiring may include:
// this header and the ones it includes, and no other window of this folder.
#include "features/windows/formficheautoacd.h"
#include "features/windows/formficherappel.h"
#include "features/windows/formnumrediriger.h"
#include "features/windows/formqualification.h"
#include "features/windows/forwardingwindows.h"
#include "features/windows/parkwindows.h"
