#pragma once
// The windows of main/foundation/ that the windows of other folders and the wiring may include:
// this header and the ones it includes, and no other window of this folder.
#include "foundation/windows/builtwhenshown.h"
#include "foundation/windows/configvylwindow.h"
#include "foundation/windows/frmabout.h"
#include "foundation/windows/frminstallationwindow.h"
#include "foundation/windows/headersort.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/trayavailability.h"
#include "foundation/windows/utilisateurwindow.h"
#include "foundation/windows/windowhelpers.h"
#include "foundation/windows/windowwaits.h"
