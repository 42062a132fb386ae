#pragma once
// Settings keys that only the CSTA event decoder reads; the caller card's and the call
// windows' keys it shares are the foundation's.
#include <QString>

namespace dalvora::cti::decoderkeys {

// Per-user file, section SOFTWARE\Velmor\VYL.
inline const QString kClearAuto = QStringLiteral("ClearAuto");

// Per-user file, section ASSET_MANAGER.
inline const QString kFicheAsset = QStringLiteral("FicheAsset");

// Station file, section CONNEXION: internal queued calls are dropped.
inline const QString kDiscret = QStringLiteral("DISCRET");

} // namespace dalvora::cti::decoderkeys
