#pragma once
// The windows of main/integrations/ that the windows of other folders and the wiring may
// include: this header and the ones it includes, and no other window of this folder.
#include "integrations/windows/contactfolderwindow.h"
#include "integrations/windows/frminitgoldmine.h"
