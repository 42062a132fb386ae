/*
 * Creates each forwarding dialog with its logic on first demand and keeps the pair in a slot
 * indexed by the dialog's enum value. A later open() shows the same pair again. When the window
 * unloads, a zero timer calls close(), which empties the slot if the window is still hidden.
 */
#include "features/windows/forwardingwindows.h"

#include "features/renvoiposte4004.h"
#include "features/renvoipostematra.h"
#include "features/windows/frmrenvoiposte.h"
#include "features/windows/frmrenvoipostematra.h"
#include "features/windows/frmrenvoipostepabx4004.h"

#include <QTimer>

namespace dalvora::features {

struct ForwardingWindows::Ouvert {
    // Declared before the window so that it is destroyed after it: the window holds a reference to
    // this logic.
    std::unique_ptr<QObject> logic;
    std::unique_ptr<ForwardingWindow> window;
};

ForwardingWindows::ForwardingWindows(ForwardingServices services, QObject* parent)
    : QObject(parent), m_s(services), m_geometry(services.settings)
{
}

// Defined here because unique_ptr needs the complete Ouvert to delete it.
ForwardingWindows::~ForwardingWindows() = default;

ForwardingWindow* ForwardingWindows::window(ForwardingDialog dialog) const
{
    const auto& o = m_openOnes[int(dialog)];
    return o ? o->window.get() : nullptr;
}

void ForwardingWindows::open(ForwardingDialog dialog)
{
    auto& o = m_openOnes[int(dialog)];
    if (!o) {
        o = std::make_unique<Ouvert>();
        switch (dialog) {
        case ForwardingDialog::Extension: {
            // The window takes its reference before the pointer is moved; the move leaves the
            // logic at the same address.
            auto logic = std::make_unique<RenvoiPoste>(m_s);
            o->window = std::make_unique<FrmRenvoiPoste>(*logic, m_s.texts, m_geometry);
            o->logic = std::move(logic);
            break;
        }
        case ForwardingDialog::Matra: {
            auto logic = std::make_unique<RenvoiPosteMatra>(m_s);
            o->window = std::make_unique<FrmRenvoiPosteMatra>(*logic, m_s.texts, m_geometry);
            o->logic = std::move(logic);
            break;
        }
        case ForwardingDialog::Pabx4004: {
            auto logic = std::make_unique<RenvoiPoste4004>(m_s);
            o->window = std::make_unique<FrmRenvoiPostepabx4004>(*logic, m_s.texts, m_geometry);
            o->logic = std::move(logic);
            break;
        }
        }
        // Released once the click that unloaded it has returned.
        connect(o->window.get(), &ForwardingWindow::unloaded, this,
                [this, dialog] { QTimer::singleShot(0, this, [this, dialog] { close(dialog); }); });
    }
    o->window->show();
    // Clears only the minimized flag, so a maximized window stays maximized.
    o->window->setWindowState(o->window->windowState() & ~Qt::WindowMinimized);
    o->window->raise();
}

void ForwardingWindows::close(ForwardingDialog dialog)
{
    auto& o = m_openOnes[int(dialog)];
    // The slot may already be empty if two unloads queued two timers, and a window reopened before
    // the timer ran is visible again and is kept.
    if (o && !o->window->isVisible())
        o.reset();
}

} // namespace dalvora::features
