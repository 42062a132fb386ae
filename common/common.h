#pragma once
// Message codes, field strings and the dial hand-off file, which the program shares with the
// client component and the telephony provider. Other folders may include this header or the
// headers it includes, and no other header of this folder.
#include "common/agentstates.h"
#include "common/automation.h"
#include "common/callreferences.h"
#include "common/calltypes.h"
#include "common/dde.h"
#include "common/dialhandoff.h"
#include "common/fields.h"
#include "common/linestatus.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "common/phonenumbers.h"
#include "common/textidentity.h"
