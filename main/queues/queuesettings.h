#pragma once
// The settings of the queue displays: sections, keys and the defaults of the first run. The
// names the configuration dialog and the about box share are the foundation's.
#include "foundation/settingskeys.h"

#include <QString>

namespace dalvora::queues {

namespace sections {
using foundation::sections::kConfigAttente;
using foundation::sections::kFormAttAcd;
using foundation::sections::kFormAttLine;
using foundation::sections::kFormAttNombre;
// ACD_<n>: the layout of the window of queue n.
QString acd(qint32 queue);
} // namespace sections

namespace keys {
using foundation::keys::kAffichageAttAcd;
using foundation::keys::kAffichageAttAllAcd;
using foundation::keys::kAffichageAttFiltreAcd;
using foundation::keys::kAffichageAttNombre;
using foundation::keys::kAffichageAttSelectAcd;
using foundation::keys::kFiltreAcd;
using foundation::keys::kHeight;
using foundation::keys::kInit;
using foundation::keys::kLeft;
using foundation::keys::kLeftLower; // as the queue windows write it
using foundation::keys::kTop;
using foundation::keys::kWidth;
inline const QString kPrioriteAtt = QStringLiteral("PrioriteAtt");
inline const QString kCurseurAttLine = QStringLiteral("Curseur_Att_Line");
inline const QString kClose = QStringLiteral("Close");
inline const QString kActif = QStringLiteral("Actif");
} // namespace keys

namespace values {
using foundation::values::kEmptyFilter;
using foundation::values::kNon;
using foundation::values::kOui;
} // namespace values

} // namespace dalvora::queues
