/*
 * Builds the CSTA decoder with the ports it works through, then connects it to the objects that
 * were built before it. The decoder reaches the history and the filtering rules through
 * journalPort and filterPort, and the correspondents' numbers through correspondents. In the other
 * direction, signals from the call table and the closing link are routed to the history, the
 * communication window, the popup and the voice mail.
 */
#include "app/wiring/decoderwiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

// The decoder is declared last in the header because it receives references to announcements, both
// ports, correspondents and features; moving it above them would hand it objects not yet built.
// The softphone goes in as a pointer, most other services as references, and correspondents gets
// the same call table, settings and socket as the decoder.
DecoderUnit::DecoderUnit(const Needs& n)
    : journalPort(n.history.historyJournal), filterPort(n.history.filterEngine, n.core.link.calls),
      correspondents(cti::DiallingPlan::from(n.core.station.state),
                     {.calls = n.core.link.calls,
                      .settings = n.core.station.settings,
                      .identity = n.core.station.identity,
                      .tel = n.core.link.profile.Tel,
                      .directory = n.history.directoryPort,
                      .identification = n.core.kit.applicationPorts(),
                      .crm = &n.core.kit.crm,
                      .socket = n.core.link.ctiLink,
                      .serverSend = n.core.kit.serverSend}),
      features(n.history.directory, n.queues.messages),
      decoder(cti::DecoderServices{.calls = n.core.link.calls,
                                   .communication = n.calls.frmCommunication,
                                   .tray = n.calls.systrayCall,
                                   .logs = n.core.station.logs,
                                   .settings = n.core.station.settings,
                                   .texts = n.core.shared.texts,
                                   .sender = n.core.kit.serverSend,
                                   .socket = n.core.link.ctiLink,
                                   .durations = n.core.shared.durations,
                                   .clock = n.core.shared.clock,
                                   .pabx = n.core.link.pabx,
                                   .announcements = announcements,
                                   .applications = n.core.kit.applicationPorts(),
                                   .journal = journalPort,
                                   .filtering = filterPort,
                                   .crm = n.core.kit.crm,
                                   .softphone = &n.core.softphone.zoiper,
                                   .display = correspondents,
                                   .windows = n.calls.callPresentation,
                                   .features = features,
                                   .voiceMail = n.voiceMail,
                                   .rights = n.core.link.profileView})
{
    QObject::connect(&features, &CallFeatureAccess::missedCallReported, &n.calls.missedCalls,
                     &calls::MissedCallSignal::SignalerAppelJournal);
    // callContext belongs to the call unit, which this constructor receives already built, so the
    // decoder can only be given to it afterwards.
    n.calls.callContext.setDecoder(decoder);
    // The message box is the context object, so the connection ends with it. The lambda captures
    // the voice mail subsystem itself and not n, which need not outlive the constructor.
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::voiceMailWindowsUnloaded, &n.voiceMail.boiteMessage(),
                     [&voiceMail = n.voiceMail] { voiceMail.linkClosed(); });
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::voiceMailSessionUnloadRequested,
                     &n.voiceMail.studio(), &voicemail::Studio::unload);
    // kitDemo receives the address of a member, so this unit has to stay in place while kitDemo
    // uses it.
    n.core.kit.kitDemo.setDecoder(&decoder);
    // One closing request ends the journal entry, then cancels the redirection timer of the same
    // refCom; etat matters to the journal alone. Only historyJournal is tracked as context, so
    // filterEngine has to live at least as long as the connection.
    QObject::connect(&n.core.link.calls, &cti::TabCom::historyCloseRequested, &n.history.historyJournal,
                     [&history = n.history](qint32 refCom, qint32 etat) {
                         history.historyJournal.FinHistorique(refCom, etat);
                         history.filterEngine.cancelTempoRedirection(refCom);
                     });
    // The call table knows neither the list nor the popup here; it asks by signal, and each
    // connection ends by itself when either side is destroyed.
    QObject::connect(&n.core.link.calls, &cti::TabCom::communicationListClearRequested, &n.calls.frmCommunication.ListView1(),
                     &cti::CommunicationList::clear);
    QObject::connect(&n.core.link.calls, &cti::TabCom::incomingCallWindowUnloadRequested, &n.calls.popup,
                     &calls::IncomingCallPopup::Unload);
}

} // namespace dalvora::app
