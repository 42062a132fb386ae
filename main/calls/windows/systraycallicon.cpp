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
    connect(&m_window, &cti::TrayCallWindow::loaded, this, [this] {
        m_icon->setToolTip(QLatin1Char(' ') + m_texts.ReadString(textids::kCurrentCalls) + QLatin1Char(' '));
        showCallIcon(*m_icon, QColor(0x2d, 0x9c, 0x4f), true);
    });
    connect(&m_window, &cti::TrayCallWindow::newAppel, this, [this](const QString& tip) {
        if (m_window.isSet())
            m_icon->setToolTip(tip.trimmed());
    });
    connect(&m_window, &cti::TrayCallWindow::unloaded, m_icon, &QSystemTrayIcon::hide);
    connect(m_icon, &QSystemTrayIcon::activated, &clicks, [&clicks](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            clicks.leftButton();
        else if (reason == QSystemTrayIcon::Context)
            clicks.rightButton();
    });
}

SystrayCallIcon::~SystrayCallIcon() = default;

} // namespace dalvora::calls
