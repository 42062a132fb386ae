#pragma once
// Settings of call park and of the busy-queue request, in the agent's per-user file.
#include <QString>

namespace dalvora::features {

namespace sections {
// Where the park window and the park notice were last left (Top and Left, in twips).
inline const QString kWinParcage = QStringLiteral("WIN_PARCAGE");
inline const QString kInfoParcage = QStringLiteral("INFOPARCAGE");
} // namespace sections

namespace keys {
// Section SOFTWARE\Velmor\VYL: "Oui" shows the call data box of the busy-queue request.
inline const QString kCTIRappel = QStringLiteral("CTIRappel");
} // namespace keys

} // namespace dalvora::features
