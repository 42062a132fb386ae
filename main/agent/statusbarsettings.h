#pragma once
// Settings of the status bar and the pause-reason picker (per-user file).
#include "foundation/settingskeys.h"

#include <QString>

namespace dalvora::agent {

namespace sections {
// The status bar's saved position, in twips.
using foundation::sections::kLog;
} // namespace sections

namespace keys {
using foundation::keys::kLeft;
using foundation::keys::kTop;
// The pause-reason picker (section SOFTWARE\Velmor\VYL).
inline const QString kListePauseL = QStringLiteral("ListePause_L");
inline const QString kListePauseH = QStringLiteral("ListePause_H");
inline const QString kListePauseOrdre = QStringLiteral("ListePause_ordre");
inline const QString kListePauseOrdreCol = QStringLiteral("ListePause_ordre_col");
// "ListePause_col" & n & "_L": the width of column n.
inline QString listePauseCol(int n) { return QStringLiteral("ListePause_col%1_L").arg(n); }
inline const QString kOrderAsc = QStringLiteral("asc");
inline const QString kOrderDesc = QStringLiteral("desc");
// The station file's language (section SOFTWARE\Velmor\VYL).
using foundation::keys::kLangue;
} // namespace keys

} // namespace dalvora::agent
