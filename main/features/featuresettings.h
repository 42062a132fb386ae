#pragma once
// Settings of the call features (per-user file unless said otherwise). The forwarding keys
// and the window places they share with other subsystems are the foundation's.
#include <QString>

namespace dalvora::features {

namespace sections {
// The five preset redirection numbers.
inline const QString kPreredirect = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Preredirect");
} // namespace sections

namespace keys {
// Station file, section SOFTWARE\Velmor\VYL: "Oui": the dialler's data of the call in progress
// also reach the applications as call events.
inline const QString kEvtAlerteAuto = QStringLiteral("EvtAlerteAuto");
// Section Preredirect: n followed by the key (or by Comments), n from 1 to 5.
inline const QString kNumtelRedirect = QStringLiteral("NumtelRedirect");
} // namespace keys

} // namespace dalvora::features
