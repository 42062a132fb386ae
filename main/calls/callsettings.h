#pragma once
// Settings keys of the dialling and the call windows; those they share with other
// subsystems (the extension, the windows' places) are the foundation's.
#include <QString>

namespace dalvora::calls {

namespace sections {
inline const QString kJournal = QStringLiteral("VYL_Journal");
} // namespace sections

namespace keys {
inline const QString kTimeOutCall = QStringLiteral("TimeOutCall"); // station file
inline const QString kKeepTelNull = QStringLiteral("KeepTelNull"); // VYL_Journal
inline const QString kAffCallsize = QStringLiteral("AffCallsize");
// Client.ini, section CLIENT: CopyDataSvi "Oui" copies the call's customer code; NameClient
// "Trevik" opens the card of the call's ticket.
inline const QString kCopyDataSvi = QStringLiteral("CopyDataSvi");
inline const QString kNameClient = QStringLiteral("NameClient");
} // namespace keys

// Call result published when a call fails to be placed.
inline constexpr int kFailureResult = 4;

} // namespace dalvora::calls
