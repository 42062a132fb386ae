#pragma once
// Call features: forwarding, redirection, park, busy queue, qualification and the server's call
// cards. Other folders may include this header or the headers it includes, and no other header
// of this folder. The windows others may use are those that features/windows/windows.h lists.
#include "features/callacdbusy.h"
#include "features/callmenucommands.h"
#include "features/campaigncard.h"
#include "features/cardmessages.h"
#include "features/cardports.h"
#include "features/forwardingpeers.h"
#include "features/lostcallcard.h"
#include "features/numrediriger.h"
#include "features/parkkeywords.h"
#include "features/parkpeers.h"
#include "features/qualificationpicker.h"
#include "features/webcallcard.h"
