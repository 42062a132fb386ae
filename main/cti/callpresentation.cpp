/*
 * Passes each request straight on to the matching object in m_parts, which holds references and
 * neither owns nor checks them, so the five objects must outlive this one. The sole argument
 * dropped on the way is the window's text.
 */
#include "callpresentation.h"

#include "cti/actionbuttons.h"
#include "cti/autoanswer.h"
#include "cti/calllabels.h"
#include "cti/incomingring.h"

namespace dalvora::cti {

void CallPresentation::DecrocherCom(qint32 index) { m_parts.autoAnswer.DecrocherCom(index); }

void CallPresentation::AffichageCallWindows(qint32 index, const QString&)
{
    m_parts.frmCall.AffichageCallWindows(index);
}

void CallPresentation::JouerSonAppelEntrant() { m_parts.ring.JouerSonAppelEntrant(); }

void CallPresentation::UnloadFrmCall() { m_parts.frmCall.Unload(); }

void CallPresentation::Affichage_ecran_telephonique() { m_parts.labels.Affichage_ecran_telephonique(); }

void CallPresentation::AffecterBoutonsCom() { m_parts.buttons.AffecterBoutonsCom(); }

} // namespace dalvora::cti
