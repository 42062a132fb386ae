/*
 * Keeps the icon's loaded flag, signalling only real changes, and passes a left press to the owner
 * as a toggle of the board.
 */
#include "supervision/supvylsystray.h"

#include "supervision/supervisionowner.h"

#include "foundation/texts.h"

namespace dalvora::supervision {

SupVylSystray::SupVylSystray(SupervisionOwner& owner, const foundation::Texts& texts, QObject* parent)
    : QObject(parent), m_owner(owner), m_texts(texts)
{
}

void SupVylSystray::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Q_EMIT loadedChanged(true);
}

void SupVylSystray::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    Q_EMIT loadedChanged(false);
}

QString SupVylSystray::tip() const { return m_texts.ReadString(textids::kSupervisionTitle).left(kTipLength); }

void SupVylSystray::trayMessage(int message)
{
    // The second press of a double click arrives as 515, not 513, so a double click toggles the
    // board once.
    if (m_trayOccupe || message != kLeftButtonDown)
        return;
    m_trayOccupe = true;
    m_owner.toggleFromTray();
    m_trayOccupe = false;
}

} // namespace dalvora::supervision
