/*
 * Manages the life of the configuration dialog and answers its questions about the program. open
 * builds the logic and its window as a pair, or raises the existing pair; unload closes the
 * window, and release drops both objects. When the logic is still running, release waits for its
 * idle signal. The remaining methods are the ports through which the dialog reads the profile and
 * link, or acts on connection, queues and contact source.
 */
#include "app/wiring/configurationwiring.h"

#include "agent/agentconnector.h"
#include "agent/etablirconnexion.h"
#include "agent/logoff.h"
#include "agent/traycallback.h"
#include "app/wiring/aboutwiring.h"
#include "integrations/crmlink.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"
#include "platform/twips.h"
#include "queues/queuefilter.h"
#include "queues/queuewindowtable.h"
#include "session/acdgroups.h"
#include "session/agentprofile.h"

#include <QWidget>

namespace dalvora::app {

namespace {
// Where the queue filter opens, from the dialog's corner.
constexpr QPoint kFilterOffsetTwips(1600, 1200);
} // namespace

ConfigurationOwner::ConfigurationOwner(Services services, Program program, QObject* parent)
    : QObject(parent), m_s(services), m_p(program)
{
    connect(&m_p.tray, &agent::TrayCallback::configurationRequested, this, &ConfigurationOwner::open);
    // Connection windows are created during the run, so the link announces them and each gets its
    // own connection to unload.
    connect(&m_p.link, &link::CtiLink::connectionWindowCreated, this, [this](link::FrmWinsock* window) {
        if (window != nullptr)
            connect(window, &link::FrmWinsock::unloaded, this, &ConfigurationOwner::unload);
    });
    // The queue filter can outlive the dialog, so its closing is passed on only while a dialog
    // exists.
    connect(&m_p.filter, &queues::QueueFilter::closed, this, [this] {
        if (m_logic != nullptr)
            m_logic->queueFilterClosed();
    });
}

ConfigurationOwner::~ConfigurationOwner()
{
    // The window was built over the logic and goes first. Deleting a null pointer has no effect,
    // so a dialog never opened needs no test.
    delete m_window;
    delete m_logic;
}

void ConfigurationOwner::open()
{
    // Between unload and release the old pair still exists but is on its way out; showing it again
    // would present a dialog about to be deleted.
    if (m_unloadPending)
        return;
    if (m_logic != nullptr) {
        m_window->show();
        m_window->raise();
        return;
    }
    m_logic = new foundation::ConfigVYL({.settings = m_s.settings, .logs = m_s.logs, .texts = m_s.texts,
                                         .questions = m_s.questions, .identity = m_s.identity,
                                         .durations = m_s.durations, .sound = m_s.sound, .chooser = m_wavDialog},
                                        *this, *this);
    m_window = new foundation::ConfigVylWindow(*m_logic, m_s.texts);
    connect(m_logic, &foundation::ConfigVYL::unloadRequested, this, &ConfigurationOwner::unload);
    connect(m_logic, &foundation::ConfigVYL::idle, this, [this] {
        if (m_unloadPending)
            release();
    });
    // Called last, so signals raised while loading already find their connections.
    m_logic->load();
}

void ConfigurationOwner::unload()
{
    // Several signals lead here, so a call without a dialog must be harmless.
    if (m_logic == nullptr)
        return;
    m_window->unload();
    // OK's reconnection closes the link, whose window then unloads the dialog: OK goes on
    // below this call, inside its wait, and the objects go once it has returned.
    if (m_logic->running()) {
        m_unloadPending = true;
        return;
    }
    release();
}

void ConfigurationOwner::release()
{
    m_unloadPending = false;
    // release may run inside a signal from m_logic, so deletion waits for the event loop. The
    // pointers are cleared at once, which lets open build a fresh pair before the old one is gone.
    m_window->deleteLater();
    m_logic->deleteLater();
    m_window = nullptr;
    m_logic = nullptr;
}

qint16 ConfigurationOwner::Niveau_Configuration() const { return m_p.profile.Niveau_Configuration; }
bool ConfigurationOwner::Flag_Supervision() const { return m_p.profile.Flag_Supervision; }
bool ConfigurationOwner::Flag_Binaire5() const { return m_p.profile.Flag_Binaire5; }
bool ConfigurationOwner::Flag_InitConnexion() const { return m_p.link.flags().Flag_InitConnexion(); }
bool ConfigurationOwner::Flag_AttenteACD() const { return m_p.groups.Flag_AttenteACD(); }

void ConfigurationOwner::setAffAttente(bool on)
{
    m_p.connection.setAffAttente(on);
    // Turning the display on also shows the queue windows that have calls; turning it off just
    // passes the setting on.
    if (on)
        m_p.queueWindows.showWithCalls();
}

std::uint64_t ConfigurationOwner::connection() const { return m_p.link.flags().connection(); }
void ConfigurationOwner::MnuDeconnexion_Click() { m_p.logOff.MnuDeconnexion_Click(); }
void ConfigurationOwner::MnuConnexion_Click() { m_p.connector.MnuConnexion_Click(); }
void ConfigurationOwner::showAbout() { m_p.about.open(); }

void ConfigurationOwner::showQueueFilter()
{
    m_p.filter.open();
    // Without a dialog there is no corner to measure from, so the filter stays where it opened.
    if (m_window == nullptr)
        return;
    // The offset is scaled to the dialog's screen: at 96 dpi, 15 twips make a pixel, so 1600 by
    // 1200 twips is about 107 by 80 pixels.
    const QPoint offset = platform::twipsToPixels(kFilterOffsetTwips, m_window->logicalDpiX());
    m_p.filterWindow.move(m_window->pos() + offset);
}

void ConfigurationOwner::setAppliInformatique(qint32 kind) { m_p.crm.setAppliInformatique(kind); }
void ConfigurationOwner::InitAppliInformatique() { m_p.crm.InitAppliInformatique(); }
void ConfigurationOwner::CloseContactsOutLook() { m_p.crm.CloseContactsOutLook(); }

} // namespace dalvora::app
