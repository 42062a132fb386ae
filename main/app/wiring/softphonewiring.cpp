/*
 * Builds the softphone owner with its factory and link sender, both declared before it because it
 * takes them by reference.
 */
#include "app/wiring/softphonewiring.h"

#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"

namespace dalvora::app {

SoftphoneUnit::SoftphoneUnit(const Needs& n)
    : factory(n.station.settings, n.station.logs, n.shared.durations), window(n.link.ctiLink),
      zoiper({.factory = factory,
              .sender = n.kit.serverSend,
              .window = window,
              .socket = n.link.ctiLink,
              .identity = n.station.identity,
              .profile = n.link.profile,
              .logs = n.station.logs})
{
    // A closing link asks for the unload through this signal, so the link code needs no knowledge
    // of the softphone.
    QObject::connect(&n.link.closeNotices, &LinkCloseNotices::softphoneUnloadRequested, &zoiper,
                     &integrations::Zoiper::unload);
}

} // namespace dalvora::app
