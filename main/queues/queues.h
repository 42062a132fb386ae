#pragma once
// The queue wallboards and waiting-call windows. Other folders may include this header or the
// headers it includes, and no other header of this folder. The windows others may use are those
// that queues/windows/windows.h lists.
#include "queues/identificationreferences.h"
#include "queues/queuefilter.h"
#include "queues/queueports.h"
#include "queues/queuewallboard.h"
#include "queues/queuewindowtable.h"
#include "queues/waitingcallcounter.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallmessages.h"
