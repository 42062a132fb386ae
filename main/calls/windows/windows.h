#pragma once
// The windows of main/calls/ that the windows of other folders and the wiring may include: this
// header and the ones it includes, and no other window of this folder.
#include "calls/windows/appelform.h"
#include "calls/windows/avertirappeljournalfrm.h"
#include "calls/windows/formaffappel.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"
#include "calls/windows/systraycallicon.h"
