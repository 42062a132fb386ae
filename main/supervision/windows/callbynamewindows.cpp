/*
 * Keeps the board's window and its settings window in step with the board's owner: boardCreated
 * builds, places and shows the first, and boardUnloading hides it and lets it go later. A press on
 * the close picture goes back to the owner through a queued call, so the unload it causes starts
 * after the press handler has returned. Guarded pointers hold both windows, so one deleted
 * elsewhere reads as null.
 */
#include "supervision/windows/callbynamewindows.h"

#include "supervision/callbynameowner.h"
#include "supervision/configcallbyname.h"
#include "supervision/windows/callbynamewindow.h"
#include "supervision/windows/configcallbynamewindow.h"

namespace dalvora::supervision {

namespace {

// The board closes from inside its window's own handlers (a double-click on the grid, Enter or
// Escape there, an item of its menu): the window hides at once and goes once they have returned.
void unloadLater(QWidget* window)
{
    if (!window)
        return;
    window->hide();
    window->deleteLater();
}

} // namespace

CallByNameWindows::CallByNameWindows(CallByNameOwner& owner, const QWidget& dialPad,
                                     const foundation::Settings& settings, const foundation::Texts& texts,
                                     QObject* parent)
    : QObject(parent), m_owner(owner), m_dialPad(dialPad), m_settings(settings), m_texts(texts)
{
    connect(&owner, &CallByNameOwner::boardCreated, this, [this](CallByName& board) {
        unloadLater(m_window.data());
        m_window = new CallByNameWindow(board, m_texts);
        connect(m_window, &CallByNameWindow::closeRequested, &m_owner, &CallByNameOwner::close,
                Qt::QueuedConnection);
        connect(m_window, &CallByNameWindow::settingsRequested, this, &CallByNameWindows::openSettings);
        place(*m_window);
        m_window->show();
        m_window->raise();
    });
    connect(&owner, &CallByNameOwner::boardUnloading, this, [this](CallByName&) {
        unloadLater(m_window.data());
        // The hidden window lives on until the event loop deletes it, so the pointer is cleared by
        // hand and FormCallByName() answers null at once.
        m_window.clear();
    });
}

CallByNameWindows::~CallByNameWindows()
{
    // The members go after this body, so the settings window is gone before the m_config it was
    // built on.
    delete m_window.data();
    delete m_configWindow.data();
}

CallByNameWindow* CallByNameWindows::FormCallByName() const { return m_window.data(); }
ConfigCallByNameWindow* CallByNameWindows::FormConfigCallByName() const { return m_configWindow.data(); }

void CallByNameWindows::place(CallByNameWindow& window) const
{
    const QRect pad = m_dialPad.frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1: a pad with right() 1299 and a board
    // 400 wide give x 900, and both end at 1299.
    window.move(pad.right() - window.width() + 1, std::max(0, pad.top() - window.height()));
}

void CallByNameWindows::focusBoard()
{
    if (m_window)
        m_window->focusGrid();
}

void CallByNameWindows::openSettings()
{
    // A settings window already open goes first, since replacing m_config destroys the object it
    // works on.
    closeSettings();
    m_config = std::make_unique<ConfigCallByName>(m_settings, m_owner);
    m_config->load();
    m_configWindow = new ConfigCallByNameWindow(*m_config, m_texts);
    connect(m_configWindow, &ConfigCallByNameWindow::unloadRequested, this, &CallByNameWindows::closeSettings,
            Qt::QueuedConnection);
    m_configWindow->adjustSize();
    if (m_window)
        m_configWindow->move(m_window->x() - m_configWindow->width(), m_window->y());
    m_configWindow->show();
}

void CallByNameWindows::closeSettings()
{
    delete m_configWindow.data();
    m_config.reset();
}

} // namespace dalvora::supervision
