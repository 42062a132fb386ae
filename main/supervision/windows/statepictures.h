#pragma once
// The colleague board's state pictures, drawn rather than shipped.
#include "supervision/callbyname.h"

#include <QPixmap>

namespace dalvora::supervision {

// Nothing for StatePicture::None.
QPixmap statePicture(StatePicture picture, int size);

} // namespace dalvora::supervision
