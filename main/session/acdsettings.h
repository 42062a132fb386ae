#pragma once
// Settings keys that the ACD session messages read (per-user file unless said otherwise).
#include <QString>

namespace dalvora::link::acdkeys {

inline const QString kSupervision = QStringLiteral("SUPERVISION_VYL");          // section
inline const QString kInitSupVYL = QStringLiteral("InitSupVYL");                 // "1": SupVyl at session start
inline const QString kAffSupVYL = QStringLiteral("AffSupVYL");                   // non-zero: SupVyl topmost
inline const QString kLogPause = QStringLiteral("LogPause");                     // 1 administrative, 2 personal
inline const QString kRenvoiVYLExt = QStringLiteral("RenvoiVYLExt");
inline const QString kRenvoiVYLInt = QStringLiteral("RenvoiVYLInt");
inline const QString kRenvoiAdministratif = QStringLiteral("RenvoiAdministratif"); // "Oui"
inline const QString kTimeInactivite = QStringLiteral("Time_Inactivite");
inline const QString kLineName = QStringLiteral("LineName");                     // section TELEPHONE
inline const QString kRenvoiVYLALL = QStringLiteral("RenvoiVYLALL");
inline const QString kOui = QStringLiteral("Oui");
inline const QString kNon = QStringLiteral("Non");

} // namespace dalvora::link::acdkeys
