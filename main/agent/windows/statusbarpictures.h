#pragma once
// The status bar's pictures: the JPEG files of the program folder's "jpg" folder
// (pause0.jpg ... ready1.jpg); a file that is missing or unreadable is replaced by a
// picture drawn here, so the bar always shows which icon is which and which is lit.
#include "agent/statusbaricons.h"

#include <QPixmap>
#include <QString>

namespace dalvora::agent {

// "pause0.jpg", "reunion1.jpg", "wrapup2.jpg"...
QString stateImageName(int index, StateImage image);
QPixmap stateImage(const QString& appPath, int index, StateImage image, int size);
// The drawn stand-in of that picture.
QPixmap drawState(int index, StateImage image, int size);

} // namespace dalvora::agent
