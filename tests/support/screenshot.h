#pragma once
// Screenshots of windows on a real X server: the window shown at a free place, the screen
// grabbed until the window is drawn, the picture saved as build/screenshots/<name>.png.
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace dalvora::foundation { class Texts; }

namespace dalvora::test {

class TempProgramFolder;

// The windows as the agent sees them: the program folder gets the dictionary the program
// ships, and the texts are read again from it.
void loadShippedTexts(TempProgramFolder& folder, foundation::Texts& texts);

// at: where the window is shown; a negative x leaves it where it is.
void takeScreenshot(QWidget* w, const QString& name, QPoint at = {40, 40});

} // namespace dalvora::test
