#pragma once
// The supervisor's board and stream, the colleague board and chat. Other folders may include
// this header or the headers it includes, and no other header of this folder. The windows others
// may use are those that supervision/windows/windows.h lists.
#include "supervision/callbynameowner.h"
#include "supervision/chatkeywords.h"
#include "supervision/chatsup.h"
#include "supervision/chatvyl.h"
#include "supervision/supervisionowner.h"
#include "supervision/supervisionpeers.h"
#include "supervision/supervisionsettings.h"
#include "supervision/supvylsystray.h"
