#pragma once
// Settings of the CRM and asset-management links, the ODBC contact lookups and the customer
// export: sections, keys and defaults. The names the configuration dialog and the call
// subsystems share are the foundation's.
#include "foundation/crmlinkchoice.h"
#include "foundation/settingskeys.h"

#include <QString>

namespace dalvora::integrations::crmkeys {

inline const QString& kSectionAsset = foundation::sections::kAsset;
using foundation::keys::kCleAsset;

// Per-user file.
inline const QString kPerigrine = QStringLiteral("PERIGRINE");
inline const QString kTopic = QStringLiteral("Topic");
using foundation::keys::kEvt;
inline const QString kTopicServiceCenter = QStringLiteral("ServiceCenter|Actions");
inline const QString& kEvtServiceCenter = foundation::defaults::kEvt;

// Section ASSET_MANAGER.
inline const QString kCnxAsset = QStringLiteral("CnxAsset");
inline const QString kUserAsset = QStringLiteral("UserAsset");
inline const QString kPwdAsset = QStringLiteral("PwdAsset");
inline const QString kTopicAsset = QStringLiteral("am|assetcenter");

// Station file.
inline const QString kAsset = QStringLiteral("ASSET");
inline const QString kProbleme = QStringLiteral("Problème");
inline const QString kSolution = QStringLiteral("Solution");
inline const QString kDefaultProblem = QStringLiteral("¤Problème rencontré : ");
inline const QString kDefaultSolution = QStringLiteral("Solution apportée : ");

// Client.ini.
using foundation::sections::kGoldmine;
inline const QString kHisto = QStringLiteral("HISTO");
using foundation::keys::kOdbc;
using foundation::values::kOui;

inline const QString kTopicGoldmine = QStringLiteral("GoldMine|Data");

// The CRM link kinds that talk DDE.
inline constexpr qint16 kGoldMine = 2;
inline constexpr qint16 kServiceCenter = 3;

} // namespace dalvora::integrations::crmkeys

namespace dalvora::integrations {

// AppliInformatique: the kind of CRM link in force, as the configuration dialog names them;
// any other value behaves as none.
using CrmKind = foundation::CrmLinkChoice::Kind;

namespace crmkeys {
// Per-user file, section SOFTWARE\Velmor\VYL, as the configuration dialog writes them.
using foundation::keys::kAppliCmde;
using foundation::keys::kAppliCodeClient;
using foundation::keys::kAppliInformatique;
using foundation::keys::kAppliUrl;
using foundation::keys::kFicheOutlookInt;
// Per-user file, sections TELEPHONE and CONNEXION.
using foundation::keys::kTel;
using foundation::keys::kNameBv;
// Station file, section OUTLOOK: "Oui" looks the called number up.
inline const QString kSectionOutlook = QStringLiteral("OUTLOOK");
inline const QString kAppele = QStringLiteral("Appele");
// Per-user file, section OUTLOOK: the folder that holds the vCard address books.
inline const QString kDossierContacts = QStringLiteral("DossierContacts");
} // namespace crmkeys

// Client.ini, section GOLDMINE: the site's ODBC data source and its queries.
namespace odbckeys {
inline const QString& kSection = foundation::sections::kGoldmine;
using foundation::keys::kOdbc;
inline const QString kTable = QStringLiteral("TABLE");
inline const QString kDns = QStringLiteral("DNS");
inline const QString kId = QStringLiteral("ID");
inline const QString kPwd = QStringLiteral("PWD");
inline const QString kReqSql = QStringLiteral("REQ_SQL");
inline const QString kAccountSql = QStringLiteral("ACCOUNT_SQL");
inline const QString kFieldCompany = QStringLiteral("FIELD_COMPAGNY");
inline const QString kFieldContact = QStringLiteral("FIELD_CONTACT");
inline const QString kFieldAccountNo = QStringLiteral("FIELD_ACCOUNTNO");
inline const QString kFieldPhone = QStringLiteral("FIELD_PHONE");
} // namespace odbckeys

// Per-user section SOFTWARE\Velmor\VYL: the loopback port of the softphone's control.
namespace softphonekeys {
inline const QString kPortZoiper = QStringLiteral("PortZoiper");
inline constexpr quint16 kZoiperDefaultPort = 4444;
} // namespace softphonekeys

} // namespace dalvora::integrations
