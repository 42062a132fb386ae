#pragma once
// The agent's database: history, directory and caller lookup, speed dials, filtering rules.
// Other folders may include this header or the headers it includes, and no other header of this
// folder. The windows others may use are those that history/windows/windows.h lists.
#include "history/agentdb.h"
#include "history/agentdbwindows.h"
#include "history/calltableview.h"
#include "history/directorybook.h"
#include "history/directorylookup.h"
#include "history/filterengine.h"
#include "history/filterrules.h"
#include "history/historyjournal.h"
#include "history/historylist.h"
#include "history/historypurge.h"
#include "history/speeddialstore.h"
#include "history/subscribers.h"
