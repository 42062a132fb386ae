/*
 * Keeps a tray icon in step with SupVylSystray: each loadedChanged drops the old icon and, if
 * loaded, builds a new one whose clicks go back as trayMessage.
 */
#include "supervision/windows/supvylsystrayicon.h"

#include "supervision/supvylsystray.h"

#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace dalvora::supervision {

namespace {

// A small board of coloured cells.
QIcon boardIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor cells[] = {QColor(0, 200, 0), QColor(192, 0, 192), QColor(0, 200, 0), QColor(0, 0, 255)};
    // Cell i sits in column i % 2 and row i / 2; the last starts at 17 and ends at 30 of 32.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(2 + (i % 2) * 15, 2 + (i / 2) * 15, 13, 13), cells[i]);
    return QIcon(pixmap);
}

} // namespace

SupVylSystrayIcon::SupVylSystrayIcon(SupVylSystray& tray, QObject* parent) : QObject(parent), m_tray(tray)
{
    connect(&tray, &SupVylSystray::loadedChanged, this, &SupVylSystrayIcon::follow);
}

SupVylSystrayIcon::~SupVylSystrayIcon() { delete m_icon; }

void SupVylSystrayIcon::follow(bool loaded)
{
    // Removed first, so a repeated true does not leave two icons; the tip is read anew each time.
    delete m_icon;
    m_icon = nullptr;
    if (!loaded)
        return;
    m_icon = new QSystemTrayIcon(boardIcon());
    m_icon->setObjectName(QStringLiteral("SupVylSystray"));
    m_icon->setToolTip(m_tray.tip());
    // A double click's second press is not a press of its own.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_tray.trayMessage(SupVylSystray::kLeftButtonDown);
    });
    m_icon->show();
}

} // namespace dalvora::supervision
