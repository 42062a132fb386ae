#pragma once
// Settings of the CRM and asset-management links: sections, keys and defaults.
#include "cti/decodersettings.h"

#include <QString>

namespace dalvora::integrations::crmkeys {

using cti::decoderkeys::kCleAsset;
using cti::decoderkeys::kSectionAsset;

// Per-user file.
inline const QString kPerigrine = QStringLiteral("PERIGRINE");
inline const QString kTopic = QStringLiteral("Topic");
inline const QString kEvt = QStringLiteral("Evt");
inline const QString kTopicServiceCenter = QStringLiteral("ServiceCenter|Actions");
inline const QString kEvtServiceCenter = QStringLiteral("ReceiveProblem");

// Section ASSET_MANAGER (cti::decoderkeys::kSectionAsset); CleAsset is the decoder's too.
inline const QString kCnxAsset = QStringLiteral("CnxAsset");
inline const QString kUserAsset = QStringLiteral("UserAsset");
inline const QString kPwdAsset = QStringLiteral("PwdAsset");
inline const QString kTopicAsset = QStringLiteral("am|assetcenter");

// Station file.
inline const QString kAsset = QStringLiteral("ASSET");
inline const QString kProbleme = QStringLiteral("Problème");
inline const QString kSolution = QStringLiteral("Solution");
inline const QString kProblemeDefaut = QStringLiteral("¤Problème rencontré : ");
inline const QString kSolutionDefaut = QStringLiteral("Solution apportée : ");

// Client.ini.
inline const QString kGoldmine = QStringLiteral("GOLDMINE");
inline const QString kHisto = QStringLiteral("HISTO");
inline const QString kOdbc = QStringLiteral("ODBC");
inline const QString kOui = QStringLiteral("Oui");

inline const QString kTopicGoldmine = QStringLiteral("GoldMine|Data");

// The CRM link kinds that talk DDE.
inline constexpr qint16 kGoldMine = 2;
inline constexpr qint16 kServiceCenter = 3;

} // namespace dalvora::integrations::crmkeys
