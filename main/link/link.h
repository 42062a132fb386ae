#pragma once
// The connection to the CTI server: framing, the socket reader and its trace, keep-alive and
// reconnection. Other folders may include this header or the headers it includes, and no other
// header of this folder. The windows others may use are those that link/windows/windows.h lists.
#include "link/ctiframe.h"
#include "link/ctilink.h"
#include "link/foundationadapters.h"
#include "link/frmwinsock.h"
#include "link/linkflags.h"
#include "link/linkservices.h"
#include "link/messagetrace.h"
#include "link/secretmask.h"
#include "link/winsockcls.h"
#include "link/winsockerror.h"
