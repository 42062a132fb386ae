#include "calls/windows/appelform.h"

#include "calls/calltray.h"
#include "calls/windows/callicons.h"
#include "cti/windows/menuview.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace dalvora::calls {

AppelForm::AppelForm(CallTray& tray, QObject* parent)
    : QObject(parent), m_tray(tray), m_root(new QMenu), m_view(new cti::MenuView(tray.menu(), *m_root, this)),
      m_icon(new QSystemTrayIcon(this))
{
    m_icon->setObjectName(QStringLiteral("NidAppel"));
    connect(m_view, &cti::MenuView::triggered, &m_tray, &CallTray::MenuClick);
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
    delete m_root;
}

QMenu* AppelForm::MnuConfigAppel() const
{
    return m_view->subMenu(callmenu::kMnuConfigAppel);
}

} // namespace dalvora::calls
