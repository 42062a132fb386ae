#include "features/forwardingform.h"

namespace dalvora::features {

ForwardingForm::ForwardingForm(const ForwardingAccount& account, const ListeAbonnesRenvoi& abonnes,
                               const foundation::Texts& texts, foundation::UserQuestions& questions, QObject* parent)
    : QObject(parent), m_destination(account, texts, questions)
{
    m_grille.remplir(abonnes);
    connect(&m_destination, &DestinationFrame::changed, this, &ForwardingForm::changed);
    connect(&m_grille, &SubscriberGrid::changed, this, &ForwardingForm::changed);
}

void ForwardingForm::SpreadBV_DblClick(int row)
{
    const QString numero = m_grille.numero(row);
    if (!numero.isEmpty())
        m_destination.setPosteDestinataire(numero);
}

void ForwardingForm::setPauseAdministrative(bool administrative)
{
    if (administrative == m_pauseAdministrative)
        return;
    m_pauseAdministrative = administrative;
    Q_EMIT changed();
}

} // namespace dalvora::features
