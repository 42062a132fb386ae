#pragma once
// The supervision board's settings: section SUPERVISION_VYL of the per-user file, and the
// stream's endpoint in the station file. The names the about box and the ACD session share
// are the foundation's.
#include "foundation/settingskeys.h"

#include <QString>

namespace dalvora::supervision {

namespace keys {
inline const QString& kSection = foundation::sections::kSupervision;
// "<row>_<col>": the cell's configuration; BackColor/ForeColor + "<row>_<col>": a comment's colours.
inline const QString kBackColorPrefix = QStringLiteral("BackColor");
inline const QString kForeColorPrefix = QStringLiteral("ForeColor");
inline const QString kBackcolor = QStringLiteral("Backcolor");          // the board colour
inline const QString kSizeRow = QStringLiteral("SizeRow_SupVyl");       // row height choice 6 to 12
inline const QString kSizeCol = QStringLiteral("SizeCol_SupVyl");       // column width choice 1 to 8
inline const QString kColPrefix = QStringLiteral("col");                // col<k>: width of column k
inline const QString kWidth = QStringLiteral("Width_SupVyl");
inline const QString kHeight = QStringLiteral("Height_SupVyl");
inline const QString& kTop = foundation::keys::kTopSupVyl;
inline const QString& kLeft = foundation::keys::kLeftSupVyl;
using foundation::keys::kAffSupVYL;
using foundation::keys::kInitSupVYL;
// Station file, section CONNEXION.
using foundation::keys::kNameServeur;
inline const QString kPortSupBcp = QStringLiteral("PortSupBcp");
} // namespace keys

namespace defaults {
inline constexpr quint16 kPortSupBcp = 4243;
inline constexpr quint16 kUdpPort = 4251;   // fixed: the server knows it
inline constexpr quint32 kBackcolor = 0xE0E0E0;
inline const QString kAffSupVYL = QStringLiteral("1");
} // namespace defaults

// The leading characters of stored queue and comment cells.
inline const QString CarACD = QStringLiteral("~");
inline const QString CarTexte = QString(QChar(0xA4));

} // namespace dalvora::supervision

namespace dalvora::supervision::callbyname {
// Section CALLBYNAME of the per-user file: the colleague board's display.
inline const QString kSection = QStringLiteral("CALLBYNAME");
inline const QString kSize = QStringLiteral("size");       // font size of the grid
inline const QString kHRow = QStringLiteral("HRow");       // row height, in the grid's units
using keys::kColPrefix;                                    // col1 to col4: widths in characters
using foundation::keys::kWidth;                            // twips
using foundation::keys::kHeight;                           // twips
inline const QString kHideColState = QStringLiteral("HideColState"); // 1 hides the state text
} // namespace dalvora::supervision::callbyname
