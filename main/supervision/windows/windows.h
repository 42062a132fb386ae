#pragma once
// The windows of main/supervision/ that the windows of other folders and the wiring may include:
// this header and the ones it includes, and no other window of this folder.
#include "supervision/windows/boardcolourdialog.h"
#include "supervision/windows/boardconfigurationwindows.h"
#include "supervision/windows/callbynamewindows.h"
#include "supervision/windows/chatwindows.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylsystrayicon.h"
#include "supervision/windows/supvylwindow.h"
