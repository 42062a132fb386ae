#pragma once
// The names the settings files hold that the foundation reads or writes, or that more than
// one subsystem does: sections, keys and stored values, each written once here. A name only
// one subsystem uses lives in that subsystem's own keys header.
#include <QString>

namespace dalvora::foundation {

namespace sections {
inline const QString kVyl = QStringLiteral("SOFTWARE\\Velmor\\VYL");
inline const QString kConnexion = QStringLiteral("CONNEXION");
inline const QString kTelephone = QStringLiteral("TELEPHONE");
inline const QString kDde = QStringLiteral("DDE");
// Saved window places, in twips.
inline const QString kLog = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Log");       // the status bar
inline const QString kRenvoi = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Renvoi"); // the forwarding windows
inline const QString kWinCom = QStringLiteral("VYL_WINCOM");                     // the communications window
inline const QString kQualif = QStringLiteral("VYL_QUALIF");                     // the qualification pickers
inline const QString kQualifIn = QStringLiteral("VYL_QUALIF_IN");
inline const QString kQualifOut = QStringLiteral("VYL_QUALIF_OUT");
// The directory window's place and options.
inline const QString kRepertoire = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire");
inline const QString kSupervision = QStringLiteral("SUPERVISION_VYL");
// The queue displays: their options, the three windows and, "ACD_" & n, the window of queue n.
inline const QString kConfigAttente = QStringLiteral("Config_Attente");
inline const QString kFormAttNombre = QStringLiteral("Form_Att_Nombre");
inline const QString kFormAttAcd = QStringLiteral("Form_Att_ACD");
inline const QString kFormAttLine = QStringLiteral("Form_Att_Line");
inline const QString kAcdPrefix = QStringLiteral("ACD_");
inline const QString kAsset = QStringLiteral("ASSET_MANAGER");
// Client.ini.
inline const QString kClient = QStringLiteral("CLIENT");
inline const QString kGoldmine = QStringLiteral("GOLDMINE"); // GoldMine reached through ODBC
// The station file's section of the local listeners.
inline const QString kFictif = QStringLiteral("section_fictif");
} // namespace sections

namespace keys {
// Section SOFTWARE\Velmor\VYL.
inline const QString kTraceCti = QStringLiteral("TraceCTI");
inline const QString kFileInseeQ7N = QStringLiteral("FileInseeQ7N");
inline const QString kDemo = QStringLiteral("Demo");
inline const QString kKitShow = QStringLiteral("KitShow");
inline const QString kPabxNortel = QStringLiteral("PabxNortel");
inline const QString kEvt = QStringLiteral("Evt");
inline const QString kTraceGoldmine = QStringLiteral("TraceGoldmine");
inline const QString kLenNumeroLocal = QStringLiteral("LenNumeroLocal");
inline const QString kPrefixeCountry = QStringLiteral("PrefixeCountry");
inline const QString kPrefixeZone = QStringLiteral("PrefixeZone");
inline const QString kPrefixePabx = QStringLiteral("PrefixePABX");
inline const QString kPrefixeMasque = QStringLiteral("PrefixeMasque");
inline const QString kLurane = QStringLiteral("Lurane");
inline const QString kLangue = QStringLiteral("Langue");
// What shows or plays on a call.
inline const QString kAffAppel = QStringLiteral("AffAppel");
inline const QString kAffAttente = QStringLiteral("AffAttente");
inline const QString kFenetreAppelEntrant = QStringLiteral("FenetreAppelEntrant");
inline const QString kInfoAppelEntrant = QStringLiteral("InfoAppelEntrant");
inline const QString kFenetreGestionCom = QStringLiteral("FenetreGestionCom");
inline const QString kSonAppelEntrant = QStringLiteral("SonAppelEntrant");
inline const QString kFileSonAppelEntrant = QStringLiteral("FileSonAppelEntrant");
inline const QString kJournalAppellant = QStringLiteral("JournalAppellant");
// The warnings.
inline const QString kAvertir = QStringLiteral("Avertir");
inline const QString kAvertirAppelJournal = QStringLiteral("AvertirAppelJournal");
// The pause kind (1 administrative, 2 personal) and the program's own forwarding.
inline const QString kLogPause = QStringLiteral("LogPause");
inline const QString kRenvoiVYLInt = QStringLiteral("RenvoiVYLInt");
inline const QString kRenvoiVYLExt = QStringLiteral("RenvoiVYLExt");
inline const QString kRenvoiVYLALL = QStringLiteral("RenvoiVYLALL");
// "Oui": the pause is administrative, and the PBX's forwarding and do-not-disturb put the
// agent in wrap-up rather than pause.
inline const QString kRenvoiAdministratif = QStringLiteral("RenvoiAdministratif");
// The CRM link: its kind, the URL and command templates, the caller card's options.
inline const QString kAppliInformatique = QStringLiteral("AppliInformatique");
inline const QString kAppliUrl = QStringLiteral("APPLI_URL");
inline const QString kAppliCmde = QStringLiteral("APPLI_CMDE");
inline const QString kAppliCodeClient = QStringLiteral("APPLI_CodeClient");
inline const QString kFicheOutlook = QStringLiteral("FicheOutlook");
inline const QString kFicheOutlookOut = QStringLiteral("FicheOutlookOUT");
inline const QString kFicheOutlookRing = QStringLiteral("FicheOutlookRING");
inline const QString kFicheOutlookInt = QStringLiteral("FicheOutlookInt");
// The communications window's place and size, section SOFTWARE\Velmor\VYL.
inline const QString kAffCallLeft = QStringLiteral("AffCallLeft");
inline const QString kAffCallTop = QStringLiteral("AffCallTop");
// Section DDE.
inline const QString kChamp = QStringLiteral("Champ");

// Section CONNEXION: the station's identity.
inline const QString kIdentification = QStringLiteral("IDENTIFICATION");
inline const QString kPath = QStringLiteral("PATH");
inline const QString kAzt = QStringLiteral("AZT"); // the mailbox code, stored protected
inline const QString kNameServeur = QStringLiteral("NAMESERVEUR");
inline const QString kNumSocket = QStringLiteral("NUMSOCKET");
inline const QString kHorloge = QStringLiteral("Horloge");
inline const QString kNameBv = QStringLiteral("NAMEBV");
inline const QString kNom = QStringLiteral("Nom");
inline const QString kPrenom = QStringLiteral("Prenom");
inline const QString kConfig = QStringLiteral("Config");
inline const QString kInitConfig = QStringLiteral("InitConfig");
inline const QString kSetupConfig = QStringLiteral("SetupConfig");
// Section TELEPHONE.
inline const QString kTel = QStringLiteral("Tel");
inline const QString kLineName = QStringLiteral("LineName");
inline const QString kMasqueTel = QStringLiteral("MasqueTel");

// A saved window's place and size, in twips (the queue windows write their left as "left").
inline const QString kLeft = QStringLiteral("Left");
inline const QString kLeftLower = QStringLiteral("left");
inline const QString kTop = QStringLiteral("Top");
inline const QString kWidth = QStringLiteral("Width");
inline const QString kHeight = QStringLiteral("Height");
inline const QString kSize = QStringLiteral("Size");
// Section SUPERVISION_VYL: the board's place, and its opening at the ACD session's start.
inline const QString kTopSupVyl = QStringLiteral("Top_SupVyl");
inline const QString kLeftSupVyl = QStringLiteral("Left_SupVyl");
inline const QString kInitSupVYL = QStringLiteral("InitSupVYL"); // "1": opened at the session start
inline const QString kAffSupVYL = QStringLiteral("AffSupVYL");   // not "0": kept on top
// Section Config_Attente: the queue displays chosen; Init marks their first opening, as it
// marks the first use of the greeting names.
inline const QString kInit = QStringLiteral("Init");
inline const QString kAffichageAttNombre = QStringLiteral("Affichage_Att_Nombre");
inline const QString kAffichageAttAcd = QStringLiteral("Affichage_Att_ACD");
inline const QString kAffichageAttSelectAcd = QStringLiteral("Affichage_Att_SelectACD");
inline const QString kAffichageAttAllAcd = QStringLiteral("Affichage_Att_AllACD");
inline const QString kAffichageAttFiltreAcd = QStringLiteral("Affichage_Att_FiltreACD");
inline const QString kFiltreAcd = QStringLiteral("FiltreACD");
// Entry n of the speed dials and of the preset redirections: n followed by the key.
inline const QString kComments = QStringLiteral("Comments");
// Section SOFTWARE\Velmor\VYL\Repertoire: a card is created for an unknown caller.
inline const QString kCreateFicheAuto = QStringLiteral("CreateFicheAuto");
// Section ASSET_MANAGER.
inline const QString kCleAsset = QStringLiteral("CleAsset");
// Client.ini, section CLIENT: the customer card and the clipboard copy of its data.
inline const QString kFiche = QStringLiteral("Fiche");
inline const QString kKeyUrl = QStringLiteral("KeyUrl");
inline const QString kCopyData = QStringLiteral("CopyData");
inline const QString kFormatTelSpace = QStringLiteral("FormatTelSpace");
inline const QString kFileAutoRelance = QStringLiteral("FileAutoRelance");
// Client.ini, section GOLDMINE.
inline const QString kOdbc = QStringLiteral("ODBC");
// Section section_fictif: the local listeners.
inline const QString kNbTcp = QStringLiteral("NbTCP");
inline const QString kPortTcp = QStringLiteral("PortTCP");
// Our own: the file of EcrireErrLog/EcrireTraceErr (was c:\morvane\log\Err.log).
inline const QString kErrLogFile = QStringLiteral("ErrLogFile");
} // namespace keys

// The values the settings hold for a yes or a no, and the few other fixed words.
namespace values {
inline const QString kOui = QStringLiteral("Oui");
inline const QString kNon = QStringLiteral("Non");
inline const QString kAuto = QStringLiteral("Auto");     // CopyData: copy without asking
inline const QString kEmptyFilter = QStringLiteral("|"); // FiltreACD: no queue chosen
} // namespace values

namespace defaults {
inline const QString kEvt = QStringLiteral("ReceiveProblem");
inline constexpr int kLenNumeroLocal = 10;
inline const QString kPrefixeCountry = QStringLiteral("33");
inline const QString kPrefixeZone = QStringLiteral("0");
inline const QString kPrefixePabx = QStringLiteral("0");
inline const QString kPrefixeMasque = QStringLiteral("3651");
} // namespace defaults

} // namespace dalvora::foundation
