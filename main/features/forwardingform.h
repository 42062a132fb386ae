#pragma once
// What the extension and the Matra forwarding dialogs share below their kind frames: the
// destination frame, the subscriber grid that fills it, and the pause option.
#include "features/destinationframe.h"
#include "features/subscribergrid.h"

#include <QObject>

namespace dalvora::features {

class ForwardingAccount;
class ForwardingSubscriberList;

class ForwardingForm : public QObject {
    Q_OBJECT
public:
    ForwardingForm(const ForwardingAccount& account, const ForwardingSubscriberList& subscribers,
                   const foundation::Texts& texts, foundation::UserQuestions& questions, QObject* parent = nullptr);

    DestinationFrame& destination() { return m_destination; }
    SubscriberGrid& grid() { return m_grid; }
    // Double click on a subscriber row (0-based): its number goes to the destination field.
    void SpreadBV_DblClick(int row);
    // OptionPauseAdministrativeRenvoi selected (else OptionPausePersoRenvoi).
    bool pauseAdministrative() const { return m_pauseAdministrative; }
    void setPauseAdministrative(bool administrative);

Q_SIGNALS:
    void changed();

private:
    DestinationFrame m_destination;
    SubscriberGrid m_grid;
    bool m_pauseAdministrative = false;
};

} // namespace dalvora::features
