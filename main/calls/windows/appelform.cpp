/*
 * Puts the call tray's state on screen and passes clicks back to it. The icon is the usual place;
 * on a desktop without a notification area the same actions appear as entries in a host menu. Both
 * follow CallTray::iconChanged, and both use the one MnuConfigAppel menu.
 */
#include "calls/windows/appelform.h"

#include "calls/calltray.h"
#include "calls/windows/callicons.h"
#include "cti/menumodel.h"
#include "cti/windows/menuview.h"
#include "foundation/texts.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace dalvora::calls {

// The view is built on m_root, so m_root has to stay declared before m_view in the class.
AppelForm::AppelForm(CallTray& tray, const foundation::Texts& texts, QObject* parent)
    : QObject(parent), m_tray(tray), m_texts(texts), m_root(new QMenu),
      m_view(new cti::MenuView(tray.menu(), *m_root, this)), m_icon(new QSystemTrayIcon(this))
{
    m_icon->setObjectName(QStringLiteral("NidAppel"));
    connect(m_view, &cti::MenuView::triggered, &m_tray, &CallTray::MenuClick);
    // The tooltip is set before the icon is shown, so it never appears with an outdated text.
    connect(&m_tray, &CallTray::iconChanged, this, [this](bool visible) {
        m_icon->setToolTip(m_tray.tip());
        showCallIcon(*m_icon, QColor(0x2d, 0x4f, 0x86), visible);
    });
    // The right button's menu is ours: it shows only once the line's state made it available.
    connect(m_icon, &QSystemTrayIcon::activated, &m_tray, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_tray.leftButton();
        else if (reason == QSystemTrayIcon::Context)
            m_tray.rightButtonReleased();
    });
    connect(&m_tray, &CallTray::popupRequested, this, [this] {
        if (QMenu* menu = MnuConfigAppel())
            menu->popup(QCursor::pos());
    });
}

AppelForm::~AppelForm()
{
    // A QMenu takes only a widget as parent, so m_root has none and is freed here.
    delete m_root;
}

QMenu* AppelForm::MnuConfigAppel() const
{
    return m_view->subMenu(callmenu::kMnuConfigAppel);
}

void AppelForm::fallBackTo(QMenu& host, QAction* before)
{
    // Set before either branch, because showFallback reads it. Once the entries exist, host and
    // before are ignored and the entries are only refreshed.
    m_fallsBack = true;
    if (m_keypad)
        showFallback();
    else
        placeFallback(host, before);
}

void AppelForm::returnToTray()
{
    // Before the first fall-back there are no entries to hide.
    m_fallsBack = false;
    if (m_keypad)
        showFallback();
}

void AppelForm::placeFallback(QMenu& host, QAction* before)
{
    // The host menu owns the three actions, so they live as long as it does, not as long as this
    // object.
    m_separator = new QAction(&host);
    m_separator->setSeparator(true);
    m_keypad = new QAction(&host);
    m_features = new QAction(&host);
    m_features->setObjectName(callmenu::kMnuConfigAppel);
    m_features->setMenu(MnuConfigAppel());
    host.insertActions(before, {m_separator, m_keypad, m_features});
    connect(m_keypad, &QAction::triggered, &m_tray, &CallTray::leftButton);
    // Connected here because this runs once; a second run would add a second set of entries and
    // connections.
    connect(&m_tray, &CallTray::iconChanged, this, &AppelForm::showFallback);
    connect(&m_tray.menu(), &cti::MenuModel::entryChanged, this, [this](const QString& name) {
        if (name == callmenu::kMnuConfigAppel)
            showFallback();
    });
    showFallback();
}

// Follows the icon: shown while it would be and no notification area holds it, in the
// language of its last load or switch.
void AppelForm::showFallback()
{
    const bool shown = m_fallsBack && m_tray.iconVisible();
    const cti::MenuEntry& features = m_tray.menu().entry(callmenu::kMnuConfigAppel);
    m_keypad->setText(m_texts.ReadString(textids::kOpenDialPad));
    m_features->setText(features.caption);
    m_separator->setVisible(shown);
    m_keypad->setVisible(shown);
    // The submenu needs its own entry to be visible too, so the dial pad entry can stand alone
    // under the separator.
    m_features->setVisible(shown && features.visible);
}

} // namespace dalvora::calls
