#pragma once
// The opcodes of the CTI frame, once for the program and the client component, and the codes
// that CSTA events and application commands carry in a field of their own. The protocol's own
// names where it gives one; English names saying what the message carries elsewhere.
namespace dalvora::common::opcode {

// Named in the message trace.
inline constexpr int OPWS_ComputerName = 0;
inline constexpr int OPWS_UserName = 1;
inline constexpr int OPWS_Info = 2;
inline constexpr int OPWS_Accepte = 3;
inline constexpr int OPWS_SYNCHRO_VYL = 4;
inline constexpr int OPWS_ClientEXCHANGE = 5;
inline constexpr int OPWS_UserNameCreate = 6;
inline constexpr int OPWS_UserPosteAgent = 7;
inline constexpr int OPWS_IdTelephone = 10;
inline constexpr int OPWS_IdClient = 11;
inline constexpr int OPWS_NbAppelAttente = 12;
inline constexpr int OPWS_IdTelephoneCsta = 13;
inline constexpr int OPWS_ClientIndisponible = 100;
inline constexpr int OPWS_ClientLibre = 101;
inline constexpr int OPWS_ClientOccupe = 102;
inline constexpr int OPWS_ClientInformatique = 103;
inline constexpr int OPWS_ConnexionMorvane = 250;
inline constexpr int OPWS_DeConnexionMorvane = 251;
inline constexpr int ACDCSTA_VYL_START = 500;
inline constexpr int CSTA_VYL_STOP = 501;
inline constexpr int ACD_VYL_BUSY = 502;
inline constexpr int ACD_VYL_ETABLISSEMENT = 503;
inline constexpr int ACD_VYL_FINCOM = 504;
inline constexpr int ACD_VYL_INFORMATIQUE = 505;
inline constexpr int ACD_VYL_READY = 506;
inline constexpr int ACD_VYL_NOT_READY = 507;
inline constexpr int APPLICSTA_VYL_START = 508;
inline constexpr int ACD_VYL_ATTENTE = 509;
inline constexpr int ACD_VYL_FINATTENTE = 510;
inline constexpr int Automate_Fiche_VYL = 522;
inline constexpr int Automate_Fiche_Tel_VYL = 528;
inline constexpr int ACD_VYL_CALLWEB = 529;
inline constexpr int WEBCALL_VYL_CLEAR_FICHE = 530;
inline constexpr int ACD_VYL_CALLLOST = 517;
inline constexpr int CALLLOST_VYL_CLEAR_FICHE = 518;
inline constexpr int CALLLOST_VYL_VALIDE_FICHE = 519;
inline constexpr int OPWS_VYL_CSTA_ASK_LIBRE = 600;
inline constexpr int OPWS_VYL_APPLICSTA_ASK_LIBRE = 601;
inline constexpr int OPWS_VYL_ACD_STOP_INFORMATIQUE = 610;

// The rest of the protocol's names; the trace shows these by number.
inline constexpr int OPWS_Echo = 9;
inline constexpr int OPWS_VersionClient = 14;
inline constexpr int OPWS_SitePabx = 17;
inline constexpr int OPWS_AdresseIP = 20;
inline constexpr int OPWS_DemandeSupervision = 21;
inline constexpr int OPWS_FinSupervision = 22;
inline constexpr int OPWS_PausePersonnelle = 104;
inline constexpr int OPWS_PauseAdministrative = 105;
inline constexpr int OPWS_FinPause = 106;
inline constexpr int OPWS_DemandeConfigBV = 200;
inline constexpr int OPWS_ConfigBV = 201;
inline constexpr int OPWS_DemandeListeAbonnes = 206;
inline constexpr int OPWS_AppelNonRepondu = 212;
inline constexpr int OPWS_PosteStudio = 252;
inline constexpr int OPWS_EcouterMessage = 256;
inline constexpr int OPWS_Fictif = 280;
inline constexpr int OPWS_VYL_NORTEL_ASK_LIBRE = 602;
inline constexpr int ACD_VYL_DEMANDE_WRAPUP = 608;
inline constexpr int ACD_VYL_FIN_WRAPUP = 609;
inline constexpr int ACD_VYL_QUALIFICATION = 611;
inline constexpr int AUTOMATE_VYL_ACK = 612;
inline constexpr int AUTOMATE_VYL_ABORT = 613;
inline constexpr int AUTOMATE_VYL_RAPPEL = 614;
inline constexpr int AUTOMATE_VYL_QUALIFIE = 615;
inline constexpr int AUTOMATE_VYL_RELANCE = 616;
inline constexpr int CALLLOST_VYL_OK = 617;
inline constexpr int CALLLOST_VYL_ANNULER = 618;
inline constexpr int RAPPEL_VYL_RELANCE = 619;
inline constexpr int CRM_VYL_FIN_FICHE = 620;
inline constexpr int CRM_VYL_ACK_FICHE = 621;
inline constexpr int OPWS_VYL_ENREGISTREMENT = 622;
inline constexpr int WEBCALL_VYL_OK = 623;
inline constexpr int AUTOMATE_VYL_LOGON = 626;
inline constexpr int AUTOMATE_VYL_LOGOFF = 627;
inline constexpr int ACD_VYL_QUALIFICATION_INOUT = 628;
inline constexpr int ACD_VYL_PICKUP = 629;
inline constexpr int ACD_VYL_ACTIVATION = 630;
inline constexpr int ACD_VYL_RAPPEL = 633;
inline constexpr int CDE_MOTCLE = 8000;
inline constexpr int RELAIS_AGENT = 8001;
inline constexpr int CDE_TEXTE = 9991;
inline constexpr int CDE_SUPERVISEUR = 9992;
inline constexpr int IDENTIFICATION_ON = 9993;
inline constexpr int DEMANDE_IDENTIFICATION = 9994;
inline constexpr int CDE_PABX = 9995;     // PBX feature commands (common/pbxcommands.h)
inline constexpr int ETAT_LIGNE = 9996;
inline constexpr int CDE_MESSAGERIE = 9997;
inline constexpr int CDE_CSTA = 9998;
inline constexpr int CSTA_EVENT = 9999;

// The qualification codes, named by their trace words.
inline constexpr int ACD_VYL_INIT_QUALIF = 532;
inline constexpr int ACD_VYL_INIT_QUALIF_OUT = 536;
inline constexpr int ACD_VYL_INIT_QUALIF_IN = 537;

// Messages the protocol leaves unnamed.
inline constexpr int kTextMessage = 0;         // server: keyword message of the text style
inline constexpr int kStartWebServices = 8;     // server: start the web-services link
inline constexpr int kCtiSessionEnd = 15;       // server: the agent leaves the server session
inline constexpr int kSupervisionMenu = 23;     // server: supervision menu item shown or hidden
inline constexpr int kEndOfConnection = 224;    // client: the station leaves the server
inline constexpr int kSimulatedLineResult = 279;    // server: result of a simulated-line client's command
inline constexpr int kServerVersion = 281;
inline constexpr int kAgentRinging = 511;       // agent state 5
inline constexpr int kAgentNotWorkReady = 512;  // agent state 8, campaign card closed
inline constexpr int kAgentNotReady = 513;      // agent state 7, campaign card closed
inline constexpr int kQualificationWindow = 514;
inline constexpr int kCampaignCard = 515;
inline constexpr int kCampaignCardClose = 516;
inline constexpr int kPreviewData = 526;        // preview data for the applications (event 26)
inline constexpr int kDiallerNotice = 527;      // one of four dialler notices
inline constexpr int kPreviewResult = 531;      // preview result for the applications (event 27)
inline constexpr int kAutoLogoffNotice = 520;
inline constexpr int kNortelStart = 521;        // Nortel TAPI session start
inline constexpr int kDiallerIcon1 = 523;       // agent state 2 with dialler tray icon 1
inline constexpr int kDiallerIcon2 = 524;
inline constexpr int kDiallerIcon3 = 525;       // also starts wrap-up
inline constexpr int kPauseReason = 533;
inline constexpr int kListenedLine = 534;
inline constexpr int kPauseReasonsEnd = 535;    // the pause-reason list is complete
inline constexpr int kAgentAcdGroup = 538;      // one ACD group of the agent
inline constexpr int kAcdGroupWithdrawn = 539;
inline constexpr int kAcdGroupRejoined = 540;
inline constexpr int kSiteAcdGroup = 541;       // one record of the site's ACD group list
inline constexpr int kDialRequest = 542;
inline constexpr int kAgentState12 = 543;       // 543 to 548: agent states 12 to 17
inline constexpr int kAgentState15 = 546;       // 546 to 548 carry a state text
inline constexpr int kAgentState17 = 548;
inline constexpr int kBluetoothLogoffNotice = 631;
inline constexpr int kQueueCallRequest = 632;   // a supervisor asks for a call to an ACD group
inline constexpr int kStationName = 634;        // client: the label of a colleague's extension

// Server messages the dispatcher accepts and leaves without effect.
inline constexpr int kQuietMailbox1 = 202;
inline constexpr int kQuietMailbox2 = 203;
inline constexpr int kQuietMailbox3 = 204;
inline constexpr int kQuiet1 = 275;
inline constexpr int kQuiet2 = 277;
inline constexpr int kQuiet3 = 299;
inline constexpr int kQuiet4 = 304;
inline constexpr int kQuiet5 = 305;

// The voice mail: the server's mailbox messages, and the client's commands of the binary
// generation beyond those named above. The text generation sends its commands on
// CDE_MESSAGERIE and its other requests on CDE_TEXTE.
namespace voicemail {
inline constexpr int kSettingsWindow = 205;
inline constexpr int kSubscribers = 207;
inline constexpr int kHiddenSubscribers = 209;
inline constexpr int kSecretary = 211;
inline constexpr int kSubscriberNumbers = 213;
inline constexpr int kMessageList = 225;
inline constexpr int kNewMessage = 226;
inline constexpr int kDeleteMessage = 227;     // both ways
inline constexpr int kMessageHeard = 228;
inline constexpr int kArchiveMessage = 229;    // both ways
inline constexpr int kMessageReference = 230;
inline constexpr int kStudioBusy = 253;
inline constexpr int kStudioNoAnswer = 254;
inline constexpr int kStudioAnswered = 255;
inline constexpr int kStopPlay = 257;          // also ends the session call of the voice-mail dialog
inline constexpr int kPlayEnded = 258;
inline constexpr int kRedirectMessage = 259;
inline constexpr int kRecordFor = 260;
inline constexpr int kReplayRecording = 261;
inline constexpr int kDiscardRecording = 262;
inline constexpr int kSendRecording = 263;
inline constexpr int kRecordAgain = 264;
inline constexpr int kStopRecording = 265;
inline constexpr int kListsEnabled = 266;
inline constexpr int kPlayGreeting = 270;
inline constexpr int kStopGreeting = 271;
inline constexpr int kGreetingPlayEnded = 272;
inline constexpr int kRecordGreeting = 273;
inline constexpr int kStopGreetingRecord = 274;
inline constexpr int kChooseGreeting = 276;
} // namespace voicemail

// The event codes of a CSTA_EVENT message, its second field (two digits on the wire), named
// as the client component names its events.
namespace cstaevent {
inline constexpr int kServiceInitiated = 1;
inline constexpr int kFailed = 2;
inline constexpr int kConnectionClear = 3;
inline constexpr int kOriginated = 4;
inline constexpr int kDelivered = 5;
inline constexpr int kEstablished = 6;
inline constexpr int kQueue = 7;
inline constexpr int kDiverted = 8;
inline constexpr int kAlerting = 9;
inline constexpr int kConference = 11;
inline constexpr int kHoldMe = 12;
inline constexpr int kNetworkReached = 13;
inline constexpr int kRetrieved = 14;
inline constexpr int kClearCall = 15;
inline constexpr int kHoldOther = 16;
inline constexpr int kTransferred = 17;
inline constexpr int kTransferedData = 18;   // data for the call in communication
inline constexpr int kIdentification = 19;
inline constexpr int kWindowCommand = 20;    // the call window's command 18
inline constexpr int kMarkCall1 = 22;        // the call is marked 1 (MarqueCom)
inline constexpr int kMarkCall2 = 23;        // the call is marked 2
} // namespace cstaevent

// The business applications' commands, the first field of a command text whatever its
// transport; named after the client component's members that send them.
namespace appcommand {
inline constexpr int kRegister = 0;            // the DDE partner or an automation client
inline constexpr int kCallClient = 1;          // AppelUnClient
inline constexpr int kIdentification = 2;      // SendIdentificationVYL
inline constexpr int kLevel = 3;               // StartMode
inline constexpr int kMakeCall = 4;
inline constexpr int kConsultCall = 5;
inline constexpr int kReconnectCall = 6;
inline constexpr int kClearCall = 7;
inline constexpr int kTransferCall = 8;
inline constexpr int kAnswerCall = 9;
inline constexpr int kTransferData = 10;
inline constexpr int kAgentState = 11;
inline constexpr int kHoldCall = 12;
inline constexpr int kRetrieveCall = 13;
inline constexpr int kRedirectCall = 14;
inline constexpr int kAckCallOut = 15;
inline constexpr int kEndWrapUp = 16;
inline constexpr int kAbortCallOut = 17;
inline constexpr int kCallBackCallOut = 18;    // FctRappelAppelOut
inline constexpr int kQualifyCallOut = 19;
inline constexpr int kRelaunchCallOut = 20;
inline constexpr int kSynchronise = 21;
inline constexpr int kNortelLogOn = 22;
inline constexpr int kNortelLogOff = 23;
inline constexpr int kNortelSetReady = 24;
inline constexpr int kNortelSetNotReady = 25;
inline constexpr int kInitialize = 26;         // log-in that names its line
inline constexpr int kAskSupervision = 27;
inline constexpr int kEndCrmCard = 28;
inline constexpr int kAckCrmCard = 29;
inline constexpr int kLoginAgent = 30;
inline constexpr int kEndCrmCall = 31;
inline constexpr int kCampaignLogOn = 32;
inline constexpr int kCampaignLogOff = 33;
inline constexpr int kStop = 98;
inline constexpr int kQuit = 99;
} // namespace appcommand

} // namespace dalvora::common::opcode
