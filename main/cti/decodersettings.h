#pragma once
// Settings keys that the CSTA event decoder reads.
#include <QString>

namespace dalvora::cti::decoderkeys {

// Per-user file, section SOFTWARE\Velmor\VYL.
inline const QString kFenetreGestionCom = QStringLiteral("FenetreGestionCom");
inline const QString kFenetreAppelEntrant = QStringLiteral("FenetreAppelEntrant");
inline const QString kInfoAppelEntrant = QStringLiteral("InfoAppelEntrant");
inline const QString kClearAuto = QStringLiteral("ClearAuto");
inline const QString kFicheOutlook = QStringLiteral("FicheOutlook");
inline const QString kFicheOutlookRING = QStringLiteral("FicheOutlookRING");
inline const QString kFicheOutlookOUT = QStringLiteral("FicheOutlookOUT");

// Per-user file, section SOFTWARE\Velmor\VYL\Repertoire.
inline const QString kSectionRepertoire = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire");
inline const QString kCreateFicheAuto = QStringLiteral("CreateFicheAuto");

// Per-user file, section ASSET_MANAGER.
inline const QString kSectionAsset = QStringLiteral("ASSET_MANAGER");
inline const QString kFicheAsset = QStringLiteral("FicheAsset");
inline const QString kCleAsset = QStringLiteral("CleAsset");

// Per-user file, section TELEPHONE: the agent's extension.
inline const QString kTel = QStringLiteral("Tel");

// Station file, section CONNEXION: internal queued calls are dropped.
inline const QString kDiscret = QStringLiteral("DISCRET");

// Client.ini, section CLIENT: "Auto" puts an identified call's customer data on the clipboard.
inline const QString kSectionClient = QStringLiteral("CLIENT");
inline const QString kCopyData = QStringLiteral("CopyData");

inline const QString kOui = QStringLiteral("Oui");

} // namespace dalvora::cti::decoderkeys
