#pragma once
// The windows of main/voicemail/ that the windows of other folders and the wiring may include:
// this header and the ones it includes, and no other window of this folder.
#include "voicemail/windows/choixbvdialog.h"
#include "voicemail/windows/voicemailviews.h"
