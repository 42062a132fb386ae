#pragma once
// The layers that stand in for the Windows services: settings and registry stores, data
// protection, the change watch, append-only logs, DDE, sound, the code page, twips and the
// allocator's thresholds. Other folders may include this header or the headers it includes,
// and no other header of this folder.
#include "platform/appendfile.h"
#include "platform/buscall.h"
#include "platform/changewatch.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/dataprotection.h"
#include "platform/dde.h"
#include "platform/folders.h"
#include "platform/halfcloseconnection.h"
#include "platform/mallocthresholds.h"
#include "platform/numbers.h"
#include "platform/profilestore.h"
#include "platform/registryreader.h"
#include "platform/registrystore.h"
#include "platform/secondtext.h"
#include "platform/sound.h"
#include "platform/twips.h"
