/*
 * Ties the colleague board to the dial pad in both directions. The pad's listing, call and focus
 * requests go to the board's owner or windows, and the owner's closing, release and clear requests
 * return to the pad. The board itself comes and goes, so the adapters ask the owner for it at each
 * use instead of keeping a pointer. Incoming keywords reach it through the same adapter.
 */
#include "app/wiring/colleaguewiring.h"

#include "app/wiring/callwindowswiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/supervisionwiring.h"
#include "calls/dialpad.h"
#include "calls/numberformat.h"
#include "foundation/logs.h"

namespace dalvora::app {

void ColleagueBoardAccess::SetStateAgentToCall(const QString& value)
{
    // The board may have closed since the keyword was sent; the value is then dropped, not kept
    // for the next board.
    if (supervision::CallByName* board = m_owner.ObjCallByName())
        board->SetStateAgentToCall(value);
}

void ColleagueBoardAccess::ringForPick(const QString& answer)
{
    if (supervision::CallByName* board = m_owner.ObjCallByName())
        board->evtRingForPick(answer);
}

void DiallingPrefix::setPrefixePABX(const QString& prefix) { m_formatter.setPrefixePABX(prefix); }

// owner is declared first because windows and board are built on it; board and prefix in turn
// precede keywords, which receives both.
ColleagueUnit::ColleagueUnit(const Needs& n)
    : owner(supervision::SupervisionServices{.settings = n.core.station.settings,
                                             .texts = n.core.shared.texts,
                                             .logs = n.core.station.logs,
                                             .tabAcd = n.core.shared.tabAcd,
                                             .subscriberList = n.history.subscribers,
                                             .events = n.supervision.events,
                                             .context = n.supervision.context,
                                             .actions = n.supervision.actions,
                                             .colours = n.supervision.colours,
                                             .calls = n.core.link.calls,
                                             .socket = n.core.link.ctiLink,
                                             .sender = n.core.kit.serverSend,
                                             .durations = n.core.shared.durations,
                                             .udpPort = 0}),
      windows(owner, n.callWindows.formClavier, n.core.station.settings, n.core.shared.texts),
      board(owner),
      prefix(n.calls.formatter),
      keywords({.calls = n.core.link.calls,
                .board = board,
                .softphone = n.core.softphone.zoiper,
                .prefix = prefix,
                .logs = n.core.station.logs})
{
    calls::DialPad& pad = n.callWindows.dialPad;
    // owner is the context object, so the connection ends with it and the captured this is not
    // used afterwards.
    QObject::connect(&pad, &calls::DialPad::boardChanged, &owner, [&pad, this] {
        QVector<supervision::CallByNameOwner::Colleague> rows;
        // A closed board skips the loop but still reaches show, with an empty list. With two
        // entries on an open board, show receives two rows in the pad's order; the list is rebuilt
        // whole at each change.
        if (pad.boardOpen())
            for (const calls::ColleagueEntry& c : pad.board())
                rows.push_back({c.nameText, c.numberValue});
        owner.show(rows);
    });
    QObject::connect(&pad, &calls::DialPad::callAgentRequested, &owner, [this] {
        // The pad can ask for a call while no board exists; the request then does nothing.
        if (supervision::CallByName* b = owner.ObjCallByName())
            b->CallAgent();
    });
    QObject::connect(&pad, &calls::DialPad::boardFocusRequested, &windows,
                     &supervision::CallByNameWindows::focusBoard);
    QObject::connect(&owner, &supervision::CallByNameOwner::closed, &pad, &calls::DialPad::boardClosed);
    QObject::connect(&owner, &supervision::CallByNameOwner::dialPadReleaseRequested, &pad, &calls::DialPad::release);
    QObject::connect(&owner, &supervision::CallByNameOwner::dialPadClearRequested, &pad, &calls::DialPad::clear);
}

} // namespace dalvora::app
