/*
 * Puts the program's windows back to their default places when the about box's logic asks for it,
 * and shows that box. The logic reaches these methods through the DefaultDisplayWindows interface,
 * for which the constructor hands it *this. The supervision board and the directory are looked up
 * at the time of each request and skipped when there is no window.
 */
#include "app/wiring/aboutwiring.h"

#include "agent/statusbar.h"
#include "cti/communicationwindow.h"
#include "features/qualificationpicker.h"
#include "foundation/logs.h"
#include "foundation/windows/frmabout.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/historywindows.h"
#include "platform/twips.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"

#include <QScreen>
#include <QWidget>

namespace dalvora::app {

AboutBoxOwner::AboutBoxOwner(Services services, Windows windows)
    : m_s(services),
      m_w(windows),
      m_logic({services.settings, services.logs, services.texts, services.questions, m_launcher, *this})
{
}

AboutBoxOwner::~AboutBoxOwner()
{
    // The window works on m_logic, so it goes here, before the members are destroyed. The QPointer
    // is null if the window was never opened or is already gone, and deleting null does nothing.
    delete m_window;
}

void AboutBoxOwner::open()
{
    if (m_window == nullptr)
        m_window = new foundation::FrmAbout(m_logic, m_s.texts);
    m_window->show();
    m_window->raise();
}

void AboutBoxOwner::statusBarToTopLeft()
{
    m_w.statusBar.layout().moveTo(0, 0);
}

void AboutBoxOwner::resetCommunicationWindow()
{
    if (!m_w.communication.exists())
        return;
    QWidget& view = m_w.communicationView;
    const double dpi = view.logicalDpiY();
    const QScreen* screen = view.screen();
    if (screen == nullptr)
        return;
    const QRect place = foundation::AboutBox::communicationWindowDefault(
        platform::pixelsToTwips(screen->geometry().size(), dpi), platform::pixelsToTwips(view.size(), dpi));
    // The default place is worked out from sizes alone, so the screen's own origin is added last.
    // A place at pixel (100, 50) on a second screen that starts at (1920, 0) becomes (2020, 50).
    view.setGeometry(platform::twipsToPixels(place, dpi).translated(screen->geometry().topLeft()));
    // With the dial pad in view, an empty communication list is hidden once it has been placed.
    if (m_w.dialPad.isVisible() && m_w.communication.ListView1().count() == 0)
        m_w.communication.hide();
}

void AboutBoxOwner::qualificationToScreenCentre() { m_w.qualification.centreAcd(); }

void AboutBoxOwner::supervisionToTopLeft()
{
    if (supervision::SupVylWindow* board = m_w.supervision.SupVyl())
        board->move(0, 0);
}

void AboutBoxOwner::directoryToTopLeft()
{
    if (history::FormAnnuaireVYL* directory = m_w.database.busDirectory())
        directory->move(0, 0);
}

} // namespace dalvora::app
