#pragma once
// The pictures of the call icons, drawn rather than shipped: a telephone handset on a disc.
#include <QColor>

class QSystemTrayIcon;

namespace dalvora::calls {

// Shows or hides a call icon, drawing its picture the first time it shows: the handset is a
// character, whose drawing loads the font database, which nothing else needs at start.
void showCallIcon(QSystemTrayIcon& icon, const QColor& disc, bool visible);

} // namespace dalvora::calls
