#include "calls/windows/systraycallicon.h"

#include "calls/systraycall.h"
#include "calls/windows/callicons.h"
#include "cti/communicationwindow.h"
#include "foundation/texts.h"

#include <QSystemTrayIcon>

namespace dalvora::calls {

SystrayCallIcon::SystrayCallIcon(cti::TrayCallWindow& window, SystrayCall& clicks, const foundation::Texts& texts,
                                 QObject* parent)
    : QObject(parent), m_window(window), m_texts(texts), m_icon(new QSystemTrayIcon(this))
{
    m_icon->setObjectName(QStringLiteral("SystrayCall"));
    // The icon's own clicks load and unload it: what they change of the icon waits until the
    // click's handler has returned, as the icon's window may not go from inside its own event.
    // Each change waits in the queue behind the ones before it.
    connect(&m_window, &cti::TrayCallWindow::loaded, this, [this] {
        later([this] {
            m_icon->setToolTip(QLatin1Char(' ') + m_texts.ReadString(textids::kCurrentCalls) + QLatin1Char(' '));
            showCallIcon(*m_icon, QColor(0x2d, 0x9c, 0x4f), true);
        });
    });
    connect(&m_window, &cti::TrayCallWindow::newAppel, this, [this](const QString& tip) {
        if (m_window.isSet())
            later([this, tip = tip.trimmed()] { m_icon->setToolTip(tip); });
    });
    connect(&m_window, &cti::TrayCallWindow::unloaded, this, [this] { later([this] { m_icon->hide(); }); });
    connect(m_icon, &QSystemTrayIcon::activated, &clicks, [&clicks](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            clicks.leftButton();
        else if (reason == QSystemTrayIcon::Context)
            clicks.rightButton();
    });
}

SystrayCallIcon::~SystrayCallIcon() = default;

void SystrayCallIcon::later(const std::function<void()>& change)
{
    QMetaObject::invokeMethod(this, change, Qt::QueuedConnection);
}

} // namespace dalvora::calls
