#pragma once
// FrmRenvoiPostepabx4004's logic: the forwarding dialog of PBX model 102, immediate only.
// Its destination is kept in RenvoiVYLALL, which the agent's pause, log-off, quit and return
// send again.
#include "features/destinationframe.h"
#include "features/renvoiposte.h"

#include <QObject>

namespace dalvora::features {

class RenvoiPoste4004 : public QObject {
    Q_OBJECT
public:
    // The destination field starts with the stored RenvoiVYLALL.
    explicit RenvoiPoste4004(ForwardingServices services, QObject* parent = nullptr);

    DestinationFrame& destination() { return m_destination; }

    // CdeOk: a destination is sent and kept; an empty field only forgets the stored one (the
    // PBX forwarding stays); a destination that is not a number is refused and the window
    // stays open.
    void CdeOk_Click();

Q_SIGNALS:
    void closeRequested();

private:
    ForwardingServices m_s;
    DestinationFrame m_destination;
};

} // namespace dalvora::features
