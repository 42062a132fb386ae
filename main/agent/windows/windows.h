#pragma once
// The windows of main/agent/ that the windows of other folders and the wiring may include: this
// header and the ones it includes, and no other window of this folder.
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlisteacdadmin.h"
#include "agent/windows/formlistepause.h"
#include "agent/windows/formlogvyl.h"
#include "agent/windows/formlogvylnortel.h"
#include "agent/windows/frmclosesocket.h"
#include "agent/windows/logoffnoticewindow.h"
#include "agent/windows/statvylwindow.h"
#include "agent/windows/traycallbackwindow.h"
