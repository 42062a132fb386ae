#pragma once
// The screenshots of windows on a real X server: where they are saved, the window as it
// reached the screen, and how many colours it shows (a blank window shows one or two).
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace dalvora::test {

// build/screenshots, next to the programs' folder.
QString screenshotFolder();
// Shows the window on top, waits until the server shows it, and grabs its frame from the screen.
QImage shootWindow(QWidget& window);
// The distinct colours of every other pixel of every other line.
int distinctColours(const QImage& image);
// The distinct colours of a part of a grabbed screen: a drawn window has many, an empty one one.
int distinctColours(const QImage& image, const QRect& area);

} // namespace dalvora::test
