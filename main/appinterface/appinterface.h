#pragma once
// The doors for business applications: the bus API, local sockets, web gateway, DDE and
// simulated lines, the command decoder, the events, the interface trace and the demonstration
// kit. Other folders may include this header or the headers it includes, and no other header of
// this folder. The windows others may use are those that appinterface/windows/windows.h lists.
#include "appinterface/api.h"
#include "appinterface/applicationclients.h"
#include "appinterface/applicationevents.h"
#include "appinterface/applicationsockets.h"
#include "appinterface/appliclientbus.h"
#include "appinterface/busapplications.h"
#include "appinterface/callidentification.h"
#include "appinterface/commanddecoder.h"
#include "appinterface/ddelink.h"
#include "appinterface/dial.h"
#include "appinterface/interfacetrace.h"
#include "appinterface/kitdemo.h"
#include "appinterface/kitform.h"
#include "appinterface/simulatedlineserver.h"
#include "appinterface/tabfictif.h"
#include "appinterface/traceinterface.h"
#include "appinterface/webgateway.h"
