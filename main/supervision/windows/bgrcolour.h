#pragma once
// A Windows colour value 0x00BBGGRR as a QColor.
#include <QColor>

namespace dalvora::supervision {

inline QColor fromBgr(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

} // namespace dalvora::supervision
