#pragma once
// Settings keys of the dialling and the call windows.
#include <QString>

namespace dalvora::calls {

namespace sections {
inline const QString kJournal = QStringLiteral("VYL_Journal");
inline const QString kWinCom = QStringLiteral("VYL_WINCOM");
} // namespace sections

namespace keys {
inline const QString kTimeOutCall = QStringLiteral("TimeOutCall"); // station file
inline const QString kMasqueTel = QStringLiteral("MasqueTel");     // TELEPHONE
inline const QString kTel = QStringLiteral("Tel");                 // TELEPHONE
inline const QString kKeepTelNull = QStringLiteral("KeepTelNull"); // VYL_Journal
inline const QString kSize = QStringLiteral("Size");               // VYL_WINCOM
inline const QString kLeft = QStringLiteral("Left");               // VYL_WINCOM
inline const QString kTop = QStringLiteral("Top");                 // VYL_WINCOM
inline const QString kWidth = QStringLiteral("Width");             // VYL_WINCOM
inline const QString kHeight = QStringLiteral("Height");           // VYL_WINCOM
inline const QString kAffCallLeft = QStringLiteral("AffCallLeft");
inline const QString kAffCallTop = QStringLiteral("AffCallTop");
inline const QString kAffCallsize = QStringLiteral("AffCallsize");
} // namespace keys

inline const QString kOui = QStringLiteral("Oui");

// Call result published when a call fails to be placed.
inline constexpr int kFailureResult = 4;

} // namespace dalvora::calls
