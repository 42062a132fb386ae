/*
 * Builds the smallest forwarding dialog, with a destination frame and the two buttons. It lays
 * these out itself instead of calling placeForm(), which would add a subscriber table and a pause
 * frame. The logic's closeRequested unloads the window.
 */
#include "features/windows/frmrenvoipostepabx4004.h"

#include "features/renvoiposte4004.h"
#include "features/windows/forwardingwidgets.h"
#include "foundation/texts.h"
#include "platform/twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dalvora::features {

FrmRenvoiPostepabx4004::FrmRenvoiPostepabx4004(RenvoiPoste4004& logic, const foundation::Texts& texts,
                                               const ForwardingGeometry& geometry, QWidget* parent)
    : ForwardingWindow(geometry, texts.ReadString(textids::kForwardingOK), texts.ReadString(textids::kForwardingCancel), parent), m_logic(logic)
{
    setObjectName(QStringLiteral("FrmRenvoiPostepabx4004"));
    setWindowTitle(texts.ReadString(textids::kExtensionForwarding));
    // The null grid leaves out the subscriber table.
    auto* destination = new DestinationBox(m_logic.destination(), nullptr, texts, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CdeOk());
    buttons->addWidget(CdeAnnuler());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(destination);
    layout->addLayout(buttons);
    // Its own design size; the shared place is taken as the other dialogs take it.
    resize(platform::twipsToPixels(QSize(kWidth, kHeight), logicalDpiX()).expandedTo(sizeHint()));
    restore();
    // restore() also applied the stored size, so the design size is set again and only the place
    // is kept. At 96 dpi it is 378 by 116 pixels, and expandedTo() raises either side that the
    // layout's hint exceeds.
    resize(platform::twipsToPixels(QSize(kWidth, kHeight), logicalDpiX()).expandedTo(sizeHint()));
    connect(&m_logic, &RenvoiPoste4004::closeRequested, this, &FrmRenvoiPostepabx4004::unloadWindow);
}

void FrmRenvoiPostepabx4004::ok() { m_logic.CdeOk_Click(); }

} // namespace dalvora::features
