#pragma once
// The protocol's opcodes by name, and the names the message trace shows.
#include <QString>

namespace dalvora::link {

namespace op {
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
inline constexpr int OPWS_VYL_CSTA_ASK_LIBRE = 600;
inline constexpr int OPWS_VYL_APPLICSTA_ASK_LIBRE = 601;
inline constexpr int OPWS_VYL_ACD_STOP_INFORMATIQUE = 610;

// The rest of the protocol; the trace shows these by number.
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
inline constexpr int CDE_PABX = 9995;
inline constexpr int ETAT_LIGNE = 9996;
inline constexpr int CDE_MESSAGERIE = 9997;
inline constexpr int CDE_CSTA = 9998;
inline constexpr int CSTA_EVENT = 9999;
} // namespace op

class OpcodeNames {
public:
    // The traced text of a named opcode, blanks included; null for an unnamed one.
    static QString tracedName(int opcode);
    static int namedCount();
};

} // namespace dalvora::link
