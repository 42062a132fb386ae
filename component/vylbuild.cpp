#include "vylbuild.h"

namespace dalvora::component {

namespace {

// One member or event: its name and its number in each host, 0 where the host lacks it.
template <typename T>
struct Ligne {
    T quoi;
    const char* nom;
    int dll;
    int controle;
};
using LigneMembre = Ligne<Membre>;
using LigneEvenement = Ligne<Evenement>;

constexpr LigneMembre kMembres[] = {
    {Membre::AppelUnClient, "AppelUnClient", 6, 6},
    {Membre::SendIdentificationVYL, "SendIdentificationVYL", 7, 7},
    {Membre::ReceptionMsg, "ReceptionMsg", 10, 10},
    {Membre::StartMode, "StartMode", 11, 11},
    {Membre::FctCstaMakeCall, "FctCstaMakeCall", 12, 12},
    {Membre::FctCstaConsultCall, "FctCstaConsultCall", 13, 13},
    {Membre::FctCstaReconnectCall, "FctCstaReconnectCall", 14, 14},
    {Membre::FctCstaAnswerCall, "FctCstaAnswerCall", 15, 15},
    {Membre::FctCstaClearCall, "FctCstaClearCall", 16, 16},
    {Membre::FctCstaTransfertCall, "FctCstaTransfertCall", 17, 17},
    {Membre::FctPrivateTransfertData, "FctPrivateTransfertData", 18, 18},
    {Membre::FctCstaRedirectCall, "FctCstaRedirectCall", 19, 19},
    {Membre::FctAgentEtatACD, "FctAgentEtatACD", 20, 20},
    {Membre::Quit, "Quit", 21, 21},
    {Membre::FctCstaHoldCall, "FctCstaHoldCall", 22, 22},
    {Membre::FctCstaRetrieveCall, "FctCstaRetrieveCall", 23, 23},
    {Membre::FctAckAppelOut, "FctAckAppelOut", 24, 24},
    {Membre::FctFinFicheCRM, "FctFinFicheCRM", 25, 31},
    {Membre::FctFinCallCRM, "FctFinCallCRM", 26, 32},
    {Membre::FctAckFichePreview, "FctAckFichePreview", 27, 33},
    {Membre::FctLogOnCampagne, "FctLogOnCampagne", 28, 34},
    {Membre::FctLogOffCampagne, "FctLogOffCampagne", 29, 35},
    {Membre::FctFinWrapUp, "FctFinWrapUp", 30, 25},
    {Membre::FctAbortAppelOut, "FctAbortAppelOut", 31, 26},
    {Membre::FctRappelAppelOut, "FctRappelAppelOut", 32, 27},
    {Membre::FctQualifieAppelOut, "FctQualifieAppelOut", 33, 28},
    {Membre::FctRelanceAppelOut, "FctRelanceAppelOut", 34, 29},
    {Membre::FctAskSupervisionVYL, "FctAskSupervisionVYL", 35, 30},
    {Membre::FctNortel_LogOn, "FctNortel_LogOn", 36, 0},
    {Membre::FctNortel_LogOff, "FctNortel_LogOff", 37, 0},
    {Membre::FctNortel_SetReady, "FctNortel_SetReady", 38, 0},
    {Membre::FctNortel_SetNotReady, "FctNortel_SetNotReady", 39, 0},
    {Membre::Fct_Initialize, "Fct_Initialize", 40, 0},
    {Membre::Fct_StopVYL, "Fct_StopVYL", 41, 0},
    {Membre::FctLogin_Agent, "FctLogin_Agent", 42, 36},
    {Membre::Fct_BreakVYL, "Fct_BreakVYL", 43, 37},
    {Membre::TraceFileDebug, "TraceFileDebug", 44, 38},
};

constexpr LigneEvenement kEvenements[] = {
    {Evenement::AppelTelephonique, "AppelTelephonique", 1, 1},
    {Evenement::CommunicationTelephonique, "CommunicationTelephonique", 2, 2},
    {Evenement::FinCommunicationTelephonique, "FinCommunicationTelephonique", 3, 3},
    {Evenement::AppelIdClientEntrant, "AppelIdClientEntrant", 4, 4},
    {Evenement::CommunicationIdClientEntrant, "CommunicationIdClientEntrant", 5, 5},
    {Evenement::ResultatAppel, "ResultatAppel", 6, 6},
    {Evenement::RequestIdentification, "RequestIdentification", 7, 7},
    {Evenement::EtatConnectionVYL, "EtatConnectionVYL", 8, 8},
    {Evenement::JournalAppelant, "JournalAppelant", 9, 9},
    {Evenement::CstaServiceInitiated, "CstaServiceInitiated", 10, 10},
    {Evenement::CstaFailed, "CstaFailed", 11, 11},
    {Evenement::CstaConnectionClear, "CstaConnectionClear", 12, 12},
    {Evenement::CstaOriginated, "CstaOriginated", 13, 13},
    {Evenement::CstaDelivered, "CstaDelivered", 14, 14},
    {Evenement::CstaEstablished, "CstaEstablished", 15, 15},
    {Evenement::CstaQueue, "CstaQueue", 16, 16},
    {Evenement::CstaDiverted, "CstaDiverted", 17, 17},
    {Evenement::CstaAlerting, "CstaAlerting", 18, 18},
    {Evenement::CstaClearCall, "CstaClearCall", 19, 19},
    {Evenement::CstaConference, "CstaConference", 20, 20},
    {Evenement::CstaHoldMe, "CstaHoldMe", 21, 21},
    {Evenement::CstaNetworkReached, "CstaNetworkReached", 22, 22},
    {Evenement::CstaRetrieved, "CstaRetrieved", 23, 23},
    {Evenement::CstaHoldOther, "CstaHoldOther", 24, 24},
    {Evenement::CstaTransferred, "CstaTransferred", 25, 25},
    {Evenement::TransferedData, "TransferedData", 26, 26},
    {Evenement::EvtAgentACD, "EvtAgentACD", 27, 27},
    {Evenement::AutomateAppel, "AutomateAppel", 28, 28},
    {Evenement::ViewDataCTI, "ViewDataCTI", 29, 29},
    {Evenement::EvtSupervisionAgent, "EvtSupervisionAgent", 30, 30},
    {Evenement::EvtDataFromAutomateCrm, "EvtDataFromAutomateCrm", 31, 31},
    {Evenement::EvtDataPreviewFromAutomateCrm, "EvtDataPreviewFromAutomateCrm", 32, 32},
    {Evenement::EvtResultPreviewFromAutomateCrm, "EvtResultPreviewFromAutomateCrm", 33, 33},
    {Evenement::EvtScriptACD, "EvtScriptACD", 34, 34},
    {Evenement::EvtLogonAgent, "EvtLogonAgent", 35, 35},
    {Evenement::EvtCallACD, "EvtCallACD", 36, 37},
    {Evenement::EvtVYLQuit, "EvtVYLQuit", 37, 36},
    {Evenement::EvtNortelVYLInitialized, "EvtNortelVYLInitialized", 38, 0},
    {Evenement::EvtNortelVYLNotInitialized, "EvtNortelVYLNotInitialized", 39, 0},
    {Evenement::EvtNortelVYLShutDown, "EvtNortelVYLShutDown", 40, 0},
    {Evenement::EvtNortelLogOn, "EvtNortelLogOn", 41, 0},
    {Evenement::EvtNortelLogOff, "EvtNortelLogOff", 42, 0},
    {Evenement::EvtNortelReady, "EvtNortelReady", 43, 0},
    {Evenement::EvtNortelNotReady, "EvtNortelNotReady", 44, 0},
};

template <typename T>
int numero(const Ligne<T>& l, Hote h)
{
    return h == Hote::Dll ? l.dll : l.controle;
}

template <typename T, std::size_t N>
std::optional<int> numeroDe(const Ligne<T> (&table)[N], T quoi, Hote h)
{
    for (const Ligne<T>& l : table)
        if (l.quoi == quoi && numero(l, h) != 0)
            return numero(l, h);
    return std::nullopt;
}

template <typename T, std::size_t N>
std::optional<T> deNumero(const Ligne<T> (&table)[N], int n, Hote h)
{
    for (const Ligne<T>& l : table)
        if (numero(l, h) != 0 && numero(l, h) == n)
            return l.quoi;
    return std::nullopt;
}

template <typename T, std::size_t N>
QString nomDe(const Ligne<T> (&table)[N], T quoi)
{
    for (const Ligne<T>& l : table)
        if (l.quoi == quoi)
            return QString::fromLatin1(l.nom);
    return QString();
}

} // namespace

std::optional<qint32> dispidMembre(Membre m, Hote h)
{
    const std::optional<int> n = numeroDe(kMembres, m, h);
    return n ? std::optional<qint32>(kBaseDispidMembre + *n) : std::nullopt;
}

std::optional<Membre> membreDeDispid(qint32 dispid, Hote h)
{
    return deNumero(kMembres, dispid - kBaseDispidMembre, h);
}

QString nomMembre(Membre m) { return nomDe(kMembres, m); }

std::optional<qint32> dispidEvenement(Evenement e, Hote h) { return numeroDe(kEvenements, e, h); }

std::optional<Evenement> evenementDeDispid(qint32 dispid, Hote h) { return deNumero(kEvenements, dispid, h); }

QString nomEvenement(Evenement e) { return nomDe(kEvenements, e); }

} // namespace dalvora::component
