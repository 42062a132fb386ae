#pragma once
// TypeCall: the kind of call the history journal writes in a row.
#include <QString>

namespace dalvora::common::calltype {

inline const QString kIn = QStringLiteral("IN");
inline const QString kOut = QStringLiteral("OUT");
inline const QString kTr = QStringLiteral("TR");
inline const QString kPik = QStringLiteral("PIK");
inline const QString kAut = QStringLiteral("AUT");

} // namespace dalvora::common::calltype
