#pragma once
// The connection to the CTI server: framing, the socket reader and its trace, keep-alive and
// reconnection. Other folders may include this header or the headers it includes, and no other
// header of this folder. The windows others may use are those that link/windows/windows.h lists.
//
// One thing at a time. The link hands its events (the connection, each frame, a close, an
// error) to their handlers one after the other, in stream order, from the event loop. While a
// handler runs, what else may run depends on how it waits:
// - with events running (platform::pumpEvents, platform::pumpOnceThenSleep, a call to another
//   process that awaits its answer): windows, timers and the applications' commands run; what
//   the server sends is read and queued, and handed on only once the handler has returned;
// - asleep (platform::sleepWithoutEvents): nothing runs at all;
// - for the server or the agent (platform::pumpEventsWithArrivals: the log-in's pause, the
//   connection's wait for the server's answer, the identification window): the server's
//   events go on inside the wait, each one handled whole before the next.
// A modal window, box, menu or drag waits for the agent, and a local loop for the server: each
// declares that last kind through platform::runNested, wherever it is shown, so that the
// stream never stays held until the agent answers. So a handler sees a later frame change what
// it works on only across a wait of the last kind, and a call record it holds stays the same
// record across any wait (cti::TabCom). Pushes to the applications never wait for them
// (appinterface/applicationclients.h).
//
// What a handler acts on after a wait. A handler that waits (a timer, a nested loop) or opens a
// box holds what it acts on by identity: the call's reference, the message's id, a guarded
// pointer (QPointer) to its window. Once the wait is over it looks that up again; if it is gone
// (the call cleared, or cleared and another set up, the list refreshed without it, the window
// unloaded with the stream or the link, the end asked), the handler does nothing more than
// write a trace line: no frame about it, no window or file changed for it. A question holds the
// connection it was asked for too.
//
// Every wait has a name. Each nested loop, box, pause and call that awaits another process
// names its place from the registry of waits (foundation/waits.h); tests hold a wait by that
// name through platform::NestedWaits::setStartHook, and the table of disturbances has rows for
// each name that an agent, the server or an application can reach.
//
// A window is never deleted inside its own event handler, nor while a wait that it or its child
// opened is running: unloading hides it at once and deletes it once that handler or wait has
// returned (deleteLater, or a guard the wait looks at). So no dialog that waits lives on a
// handler's stack as the child of a window that can be deleted meanwhile.

#include "link/ctiframe.h"
#include "link/ctilink.h"
#include "link/foundationadapters.h"
#include "link/frmwinsock.h"
#include "link/linkflags.h"
#include "link/linkservices.h"
#include "link/messagetrace.h"
#include "link/secretmask.h"
#include "link/winsockcls.h"
#include "link/winsockerror.h"
