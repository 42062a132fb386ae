/*
 * Carries a chosen subscriber's number from the grid to the destination field and gathers the
 * changes of both parts, and of the pause option, into one changed signal.
 */
#include "features/forwardingform.h"

#include "foundation/texts.h"

namespace dalvora::features {

ForwardingForm::ForwardingForm(const ForwardingAccount& account, const ForwardingSubscriberList& subscribers,
                               const foundation::Texts& texts, foundation::UserQuestions& questions, QObject* parent)
    : QObject(parent), m_destination(account, texts, questions), m_grid(texts.order())
{
    // Filled before the grid is connected, so this first fill raises no changed from the form.
    m_grid.fill(subscribers);
    connect(&m_destination, &DestinationFrame::changed, this, &ForwardingForm::changed);
    connect(&m_grid, &SubscriberGrid::changed, this, &ForwardingForm::changed);
}

void ForwardingForm::SpreadBV_DblClick(int row)
{
    const QString numberValue = m_grid.numberValue(row);
    // A row without a number leaves the destination as it was.
    if (!numberValue.isEmpty())
        m_destination.setPosteDestinataire(numberValue);
}

void ForwardingForm::setPauseAdministrative(bool administrative)
{
    if (administrative == m_pauseAdministrative)
        return;
    m_pauseAdministrative = administrative;
    Q_EMIT changed();
}

} // namespace dalvora::features
