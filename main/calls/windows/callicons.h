#pragma once
// The pictures of the call icons, drawn rather than shipped: a telephone handset on a disc.
#include <QColor>
#include <QIcon>

namespace dalvora::calls {

QIcon iconeAppel(const QColor& disc);

} // namespace dalvora::calls
