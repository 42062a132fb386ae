/*
 * Draws the telephone picture for a tray icon on demand and switches the icon's visibility.
 */
#include "calls/windows/callicons.h"

#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace dalvora::calls {

namespace {

QIcon iconeAppel(const QColor& disc)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(disc);
    // No outline, so the disc keeps its one pixel margin in the 32 pixel square.
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("\u260E"));
    return QIcon(pixmap);
}

} // namespace

void showCallIcon(QSystemTrayIcon& icon, const QColor& disc, bool visible)
{
    // The disc colour counts only while the icon has no picture; later calls keep the first
    // drawing.
    if (visible && icon.icon().isNull())
        icon.setIcon(iconeAppel(disc));
    icon.setVisible(visible);
}

} // namespace dalvora::calls
