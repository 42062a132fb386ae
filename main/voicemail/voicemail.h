#pragma once
// Voice mail: subscriber, message and settings tables, the mailbox and message windows, studio
// session, greetings and the mail client's class. Other folders may include this header or the
// headers it includes, and no other header of this folder. The windows others may use are those
// that voicemail/windows/windows.h lists.
#include "voicemail/apiexch.h"
#include "voicemail/apiexchbus.h"
#include "voicemail/boitemessage.h"
#include "voicemail/greetings.h"
#include "voicemail/mailboxmessages.h"
#include "voicemail/mailboxsettings.h"
#include "voicemail/majboite.h"
#include "voicemail/messageplayback.h"
#include "voicemail/messagewindow.h"
#include "voicemail/sessionbv.h"
#include "voicemail/studio.h"
#include "voicemail/studiodialogs.h"
#include "voicemail/studiopeers.h"
#include "voicemail/voicemailcommands.h"
#include "voicemail/voicemailkeywords.h"
#include "voicemail/voicemailpeers.h"
#include "voicemail/voicemessages.h"
