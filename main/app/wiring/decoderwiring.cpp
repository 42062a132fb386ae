#include "app/wiring/decoderwiring.h"

#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/queuewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"

namespace dalvora::app {

DecoderUnit::DecoderUnit(const Needs& n)
    : journalPort(n.history.historyJournal), filterPort(n.history.filterEngine, n.link.calls),
      correspondents(cti::PlanNumerotation::from(n.station.state),
                     {.calls = n.link.calls,
                      .settings = n.station.settings,
                      .identity = n.station.identity,
                      .tel = n.link.profile.Tel,
                      .directory = n.history.directoryPort,
                      .identification = n.kit.applicationPorts(),
                      .crm = nullptr,
                      .socket = n.link.ctiLink,
                      .serverSend = n.kit.serverSend}),
      features(n.history.directory, n.queues.messages),
      decoder(cti::DecoderServices{.calls = n.link.calls,
                                   .communication = n.calls.frmCommunication,
                                   .tray = n.calls.systrayCall,
                                   .logs = n.station.logs,
                                   .settings = n.station.settings,
                                   .texts = n.shared.texts,
                                   .sender = n.kit.serverSend,
                                   .socket = n.link.ctiLink,
                                   .durations = n.shared.durations,
                                   .clock = n.shared.clock,
                                   .pabx = n.link.pabx,
                                   .annonces = annonces,
                                   .applications = n.kit.applicationPorts(),
                                   .journal = journalPort,
                                   .filtering = filterPort,
                                   .crm = n.kit.crm,
                                   .softphone = nullptr,
                                   .display = correspondents,
                                   .windows = n.calls.callPresentation,
                                   .features = features,
                                   .voiceMail = n.voiceMail,
                                   .rights = n.link.profileView})
{
    QObject::connect(&features, &CallFeatureAccess::missedCallReported, &n.calls.missedCalls,
                     &calls::MissedCallSignal::SignalerAppelJournal);
    n.calls.callContext.setDecoder(decoder);
    QObject::connect(&n.link.closeNotices, &LinkCloseNotices::voiceMailWindowsUnloaded, &n.voiceMail.boiteMessage(),
                     [&voiceMail = n.voiceMail] { voiceMail.deconnexion(); });
    n.kit.kitDemo.setDecodeur(&decoder);
    QObject::connect(&n.link.calls, &cti::TabCom::historyCloseRequested, &n.history.historyJournal,
                     [&history = n.history](qint32 refCom, qint32 etat) {
                         history.historyJournal.FinHistorique(refCom, etat);
                         history.filterEngine.AnnulerTempoRedirection(refCom);
                     });
    QObject::connect(&n.link.calls, &cti::TabCom::communicationListClearRequested, &n.calls.frmCommunication.ListView1(),
                     &cti::CommunicationList::clear);
    QObject::connect(&n.link.calls, &cti::TabCom::incomingCallWindowUnloadRequested, &n.calls.popup,
                     &calls::IncomingCallPopup::Unload);
}

} // namespace dalvora::app
