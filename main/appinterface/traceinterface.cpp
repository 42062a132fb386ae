#include "appinterface/traceinterface.h"

#include "common/linestatus.h"
#include "common/opcodes.h"

#include "appinterface/decodeurcde.h"
#include "common/fields.h"
#include "common/linestatus.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <QFile>
#include <cmath>

namespace dalvora::appinterface {

namespace {
const QString kMarqueEntree = QStringLiteral("================>> ");
const QString kMarqueSortie = QStringLiteral(" <<=== ");
const QString kFin = QString(40, u'-');

QString champ(QString& reste) { return common::ExtraireChamp(reste); }

// The code field; a bare code without its "|" counts whole.
QString champCode(QString& reste)
{
    const qsizetype barre = reste.indexOf(u'|');
    const QString code = barre < 0 ? reste : reste.left(barre);
    reste = barre < 0 ? QString() : reste.mid(barre + 1);
    return code;
}

// The code at the start of a field: 0 when it does not start with a number, -1 for a number
// with decimals, which matches no code.
int codeDe(const QString& champCode)
{
    const double v = platform::val(champCode);
    return v == std::floor(v) ? int(v) : -1;
}
} // namespace

QString TraceInterface::cheminFichier() const
{
    return m_s.logs.appPath() + QStringLiteral("/Interface Informatique_") + m_s.identity.nameBv() +
           QStringLiteral(".doc");
}

bool TraceInterface::active(const QString& cle) const
{
    return m_s.settings.LireGestion(foundation::sections::kVyl, cle) == QLatin1String("Oui");
}

bool TraceInterface::kitActif() const { return active(QStringLiteral("Demo")) || active(QStringLiteral("KitShow")); }

bool TraceInterface::traceActive() const
{
    return kitActif() ||
           m_s.settings.LireParam(foundation::sections::kVyl, QStringLiteral("TraceCTI")) == QLatin1String("Oui");
}

QString TraceInterface::texte(int id) const { return m_s.texts.ReadString(id); }

void TraceInterface::ecrire(const QString& marque, const QString& ligne, qint64 cap)
{
    const QString chemin = cheminFichier();
    const QByteArray octets = platform::toCp1252(marque + m_s.logs.stamp() + ligne) + "\r\n";
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::Append))
        return;
    fichier.write(octets);
    fichier.close();
    if (foundation::Logs::TailleFichier(chemin) <= cap)
        return;
    // Restarted with the line that crossed the cap, which is kept.
    QFile nouveau(chemin);
    if (nouveau.open(QIODevice::WriteOnly | QIODevice::Truncate))
        nouveau.write(platform::toCp1252(m_s.logs.stamp() + QStringLiteral("suppression")) + "\r\n" + octets);
}

void TraceInterface::viderSiPleine(KitTraces::Liste liste)
{
    if (m_kit && kitActif() && m_kit->lignes(liste).size() >= kListePleine)
        m_kit->vider(liste);
}

void TraceInterface::TraceKitEntree(const QString& ligne)
{
    if (m_kit && kitActif())
        m_kit->ajouter(KitTraces::TraceInfoVYL, ligne);
    ecrire(kMarqueEntree, ligne, kCapEntree);
}

void TraceInterface::TraceKitSortie(const QString& ligne)
{
    if (m_kit && kitActif() && m_s.lienAppli())
        m_kit->ajouter(KitTraces::TraceVYLInfo, ligne);
    ecrire(kMarqueSortie, ligne, kCapSortie);
}

void TraceInterface::TraceSocketEntree(const QString& ligne)
{
    m_s.logs.TraceKit(ligne);
    if (m_kit && kitActif()) {
        viderSiPleine(KitTraces::TraceInfoVYL);
        m_kit->ajouter(KitTraces::TraceInfoVYL, ligne);
    }
}

void TraceInterface::TraceSocketSortie(const QString& ligne)
{
    if (m_kit && kitActif()) {
        viderSiPleine(KitTraces::TraceVYLInfo);
        m_kit->ajouter(KitTraces::TraceVYLInfo, ligne);
    }
}

void TraceInterface::TracerConnexionAppli(bool connecte)
{
    TraceKitEntree(texte(connecte ? textids::kApplicationConnected : textids::kApplicationDisconnected));
    if (active(QStringLiteral("Demo")))
        TraceKitEntree(kFin);
}

void TraceInterface::TracerCdeAppli(const QString& commande, qint32 source)
{
    if (!traceActive())
        return;
    // The decoder hands the command over masked; masking again keeps any other caller safe.
    QString reste = DecodeurCdeAppli::masquerCode(commande);
    if (source == source::kDde && m_s.dde.Flag_DDE)
        TraceKitEntree(QStringLiteral("CdeDDE:") + reste);
    const int code = codeDe(champCode(reste));
    viderSiPleine(KitTraces::TraceInfoVYL);
    const auto t = [&](const QString& label) { TraceKitEntree(u'\t' + label + u' ' + champ(reste)); };
    const auto tl = [&](const QString& label) { TraceKitEntree(u'\t' + label + champ(reste)); };
    const auto titre = [&](const QString& ligne) { TraceKitEntree(ligne); };
    const QString sortant = texte(textids::kOutboundCall);
    switch (code) {
    case 0:
        if (source == source::kDde) {
            titre(texte(textids::kDDERegistration));
            t(texte(textids::kDDEApplication));
            t(texte(textids::kDDETopic));
        }
        return;
    case 1: titre(texte(textids::kCallCustomer)); t(texte(textids::kTraceNumber)); break;
    case 2: titre(texte(textids::kIdentificationOfCall)); t(texte(textids::kTraceCommandCallReference)); t(texte(textids::kTraceName)); t(texte(textids::kTraceFirstName)); t(texte(textids::kTraceCompany)); break;
    case 3:
        titre(texte(textids::kEventLevel));
        if (source != source::kDde)
            champ(reste);
        t(texte(textids::kLevel));
        break;
    case 4: titre(QStringLiteral("FctCsta_MakeCall ")); tl(QStringLiteral("Number : ")); break;
    case 5: titre(QStringLiteral("FctCsta_ConsultCall ")); tl(QStringLiteral("Number : ")); break;
    case 6: titre(QStringLiteral("FctCsta_ReconnectCall ")); tl(QStringLiteral("HoldRefCom : ")); break;
    case 7: titre(QStringLiteral("FctCsta_ClearCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 8: titre(QStringLiteral("FctCsta_TransfertCall ")); tl(QStringLiteral("HoldRefCom : ")); break;
    case 9: titre(QStringLiteral("FctCsta_AnswerCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 10: titre(QStringLiteral("FctPrivate_TransfertData ")); tl(QStringLiteral("Data : ")); break;
    case 11: {
        titre(QStringLiteral("FctAgent_EtatACD "));
        static const char* const kNoms[] = {" Evt_Agent_Connect ", " Evt_Agent_Disconnect ", " Evt_Agent_Pause ",
                                            " Evt_Agent_EndPause ", " Evt_Agent_PauseAdministrative ",
                                            " Evt_Agent_EndPauseAdministrative "};
        const double v = platform::val(champ(reste));
        const QString nom = v >= 1 && v <= 6 && v == std::floor(v) ? QString::fromLatin1(kNoms[int(v) - 1])
                                                                     : QStringLiteral(" Evt_Agent_Error !!!!!  ");
        TraceKitEntree(QStringLiteral("\tCde Agent : ") + nom);
        break;
    }
    case 12: titre(QStringLiteral("FctCsta_HoldCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 13: titre(QStringLiteral("FctCsta_RetrieveCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 14:
        titre(QStringLiteral("FctCsta_RedirectedCall "));
        tl(QStringLiteral("RefCom : "));
        tl(QStringLiteral("NewDestination : "));
        break;
    case 15: titre(sortant + QStringLiteral("  FctAckAppelOut  ")); break;
    case 16: titre(QStringLiteral("FctFinWrapUp ")); break;
    case 17: titre(sortant + QStringLiteral("  FctAbortAppelOut  ")); break;
    case 18:
        titre(sortant + QStringLiteral("  FctRappelAppelOut  "));
        t(texte(textids::kDay));
        t(texte(textids::kFrom));
        t(texte(textids::kTo));
        break;
    case 19: titre(sortant + QStringLiteral("  FctQualifieAppelOut  ")); t(texte(textids::kTraceQualification)); break;
    case 20:
        titre(sortant + QStringLiteral("  FctRelanceAppelOut  "));
        t(texte(textids::kCampaign));
        t(texte(textids::kDay));
        t(texte(textids::kFrom));
        t(texte(textids::kTo));
        t(texte(textids::kCallType));
        break;
    case 22: titre(QStringLiteral("NORTEL : LogOn")); break;
    case 23: titre(QStringLiteral("NORTEL : LogOff")); break;
    case 24: titre(QStringLiteral("NORTEL :  SetReady")); break;
    case 25: titre(QStringLiteral("NORTEL : SetNotReady")); break;
    case 26:
        titre(QStringLiteral("NORTEL : Initialize "));
        t(QStringLiteral(" Agent : "));
        t(QStringLiteral(" PassWord : "));
        t(QStringLiteral(" Poste : "));
        t(QStringLiteral(" Equipement : "));
        break;
    case 27: titre(QStringLiteral("Demande supervision des agents ")); break;
    case 28: titre(QStringLiteral("Fin Fiche CRM : ") + reste); break;
    case 29: titre(QStringLiteral("Ack Fiche CRM : ") + reste); break;
    case 30:
        titre(QStringLiteral("Login agent  "));
        t(QStringLiteral(" Agent : "));
        t(QStringLiteral(" PassWord : "));
        t(QStringLiteral(" Poste : "));
        break;
    case 31: titre(QStringLiteral("Fin Call Automate : ")); break;
    case 32: titre(QStringLiteral("LogOn Campagne : ") + reste); break;
    case 33: titre(QStringLiteral("LogOff Campagne : ") + reste); break;
    case 98: titre(QStringLiteral("VYL Stop ")); break;
    case 99: titre(QStringLiteral("VYL Quit")); break;
    default: titre(QStringLiteral("Inconnu *********** ")); break;
    }
    TraceKitEntree(kFin);
    if (code >= 22 && code <= 26 && active(QStringLiteral("Demo")))
        repondreNortel(code);
}

void TraceInterface::repondreNortel(int code)
{
    if (!m_evenementsNortel)
        return;
    namespace nortel = common::nortel;
    const auto repondre = [this](void (cti::NortelApplicationEvents::*evenement)(), qint32 etat) {
        (m_evenementsNortel->*evenement)();
        if (m_barreNortel && etat != 0)
            m_barreNortel->SetImpEtat(etat);
    };
    switch (code) {
    case 22: repondre(&cti::NortelApplicationEvents::EnvoyerEvtNortelLogOn, nortel::kLogOn); break;
    case 23: repondre(&cti::NortelApplicationEvents::EnvoyerEvtNortelLogOff, nortel::kLogOff); break;
    case 24: repondre(&cti::NortelApplicationEvents::EnvoyerEvtNortelReady, nortel::kReady); break;
    case 25: repondre(&cti::NortelApplicationEvents::EnvoyerEvtNortelNotReady, nortel::kNotReady); break;
    default: repondre(&cti::NortelApplicationEvents::EnvoyerEvtNortelVYLInitialized, 0); break;
    }
}

void TraceInterface::evenementCsta(QString& reste)
{
    const QString csta = champ(reste);
    const auto tl = [&](const QString& label) { TraceKitSortie(u'\t' + label + champ(reste)); };
    const auto t = [&](int id) { TraceKitSortie(u'\t' + texte(id) + u' ' + champ(reste)); };
    const QString tag = u' ' + texte(textids::kCSTALevel) + u' ';
    static const QHash<QString, QString> kLabels{
        {QStringLiteral("01"), QStringLiteral("CstaServiceInitiated - ")},
        {QStringLiteral("02"), QStringLiteral("CstaFailed - ")},
        {QStringLiteral("03"), QStringLiteral("CstaConnectionClear - ")},
        {QStringLiteral("04"), QStringLiteral("CstaOriginated - ")},
        {QStringLiteral("05"), QStringLiteral("CstaDelivered - ")},
        {QStringLiteral("06"), QStringLiteral("CstaEstablished - ")},
        {QStringLiteral("07"), QStringLiteral("CstaQueue - ")},
        {QStringLiteral("08"), QStringLiteral("CstaDiverted - ")},
        {QStringLiteral("09"), QStringLiteral("CstaAlerting - ")},
        {QStringLiteral("10"), QStringLiteral("CstaClearCall - ")},
        {QStringLiteral("11"), QStringLiteral("CstaConference - ")},
        {QStringLiteral("12"), QStringLiteral("CstaHoldMe - ")},
        {QStringLiteral("13"), QStringLiteral("CstaNetworkReached - ")},
        {QStringLiteral("14"), QStringLiteral("CstaRetrieved - ")},
        {QStringLiteral("15"), QStringLiteral("CstaClearCall - ")},
        {QStringLiteral("16"), QStringLiteral("CstaHoldOther - ")},
        {QStringLiteral("17"), QStringLiteral("CstaTransferred - ")},
        {QStringLiteral("18"), QStringLiteral("TransferedData - ")},
    };
    const auto label = kLabels.constFind(csta);
    if (label == kLabels.cend())
        return;
    TraceKitSortie(*label + tag);
    if (csta == QLatin1String("17")) {
        tl(QStringLiteral("OldRefCom: "));
        t(textids::kOtherParty);
        tl(QStringLiteral("NewRefCom: "));
        return;
    }
    tl(QStringLiteral("RefCom: "));
    if (csta == QLatin1String("11")) {
        tl(QStringLiteral("Conf1: "));
        tl(QStringLiteral("Conf2: "));
    } else if (csta == QLatin1String("18")) {
        t(textids::kNumberCalled);
    } else if (csta.toInt() >= 4) {
        t(textids::kOtherParty);
        if (csta == QLatin1String("09"))
            t(textids::kNumberCalled);
    }
}

void TraceInterface::TracerEvtAppli(const QString& evenement, qint32 niveau)
{
    if (!traceActive())
        return;
    if (niveau == -1) {
        TraceKitSortie(QStringLiteral(" *** ERROR *** : ") + evenement);
        return;
    }
    if (m_s.dde.Flag_DDE)
        TraceKitSortie(QStringLiteral("ActionDDE:") + evenement);
    QString reste = evenement;
    const int code = int(platform::valInteger(champCode(reste)));
    viderSiPleine(KitTraces::TraceVYLInfo);
    const QString tag = u' ' + texte(niveau == 0 ? textids::kApplicationLevel : textids::kCSTALevel) + u' ';
    const auto a = [&](const QString& label) { TraceKitSortie(label + u' ' + tag); };
    const auto b = [&](const QString& label) { TraceKitSortie(label + tag); };
    const auto t = [&](int id) { TraceKitSortie(u'\t' + texte(id) + u' ' + champ(reste)); };
    const auto tb = [&](const QString& label) { TraceKitSortie(QStringLiteral("\t ") + label + u' ' + champ(reste)); };
    const auto p = [&](int id) { TraceKitSortie(texte(id) + u' ' + champ(reste)); };
    const auto seul = [&](const char* ligne) { TraceKitSortie(QString::fromLatin1(ligne)); };
    switch (code) {
    case 1: a(texte(textids::kTraceIncomingCall)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 2: a(texte(textids::kIncomingCallWithCustomerCode)); tb(texte(textids::kCustomerCode)); tb(texte(textids::kCalled)); break;
    case 3: a(texte(textids::kIdentificationRequest)); tb(texte(textids::kTraceCallReference)); tb(texte(textids::kTraceCaller)); tb(texte(textids::kCalled)); break;
    case 4: {
        a(texte(textids::kCallResult));
        t(textids::kOtherParty);
        static const int kTextes[] = {textids::kCallResultInProgress, textids::kCallResultAnswered, textids::kCallResultBusy, textids::kCallResultRefused, textids::kCallResultEndOfCall, textids::kCallResultEndOfConversation};
        const qint64 r = platform::valInteger(champ(reste));
        QString resultat;
        if (r >= 0 && r <= 5)
            resultat = texte(kTextes[r]) + (r == 0 || r == 2 ? QString() : QStringLiteral(" "));
        TraceKitSortie(u'\t' + resultat);
        break;
    }
    case 5: a(texte(textids::kTraceCallerJournal)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 6: b(texte(textids::kCallConnected)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 7: a(texte(textids::kConversationWithCustomerCode)); break;
    case 8: b(texte(textids::kConversationEnded)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 9: evenementCsta(reste); break;
    case 10: {
        b(texte(textids::kAgentACDState));
        const qint64 e = platform::valInteger(champ(reste));
        TraceKitSortie(u'\t' + texte(textids::kTraceState) + u' ' + (e >= 0 && e <= 8 ? texte(textids::kAgentAcdStates.first + int(e)) : QString()));
        break;
    }
    case 11: a(texte(textids::kDiallerCall)); p(textids::kCampaignType); p(textids::kCampaignName); p(textids::kTraceDiallerNumber); TraceKitSortie(texte(textids::kTraceInformation) + u' ' + reste); break;
    case 12: a(QStringLiteral("ViewData")); tb(texte(textids::kTraceCallReference)); tb(texte(textids::kTraceCaller)); tb(texte(textids::kCalled)); break;
    case 13: TraceKitSortie(reste); break;
    case 14: seul(" Synchro Socket"); break;
    case 15: seul("Evt_Nortel_VYLInitialized"); break;
    case 16: seul("Evt_Nortel_VYLnotInitialized"); break;
    case 17: seul("Evt_VylQuit"); break;
    case 18: seul("Evt_Nortel_VYLShutDown"); break;
    case 19: seul(" Evt_Nortel_LogOn"); break;
    case 20: seul("Evt_Nortel_LogOff"); break;
    case 21: seul("Evt_Nortel_Ready"); break;
    case 22: seul("Evt_Nortel_NotReady"); break;
    case 23:
        seul("Evt_Nortel_TapiErr ");
        TraceKitSortie(QStringLiteral("Fct: ") + champ(reste));
        TraceKitSortie(QStringLiteral("Err: ") + champ(reste));
        TraceKitSortie(QStringLiteral("Txt: ") + champ(reste));
        break;
    case 24: {
        b(texte(textids::kSupervisedAgent));
        const QString agent = champ(reste);
        const QString poste = champ(reste);
        const qint64 e = platform::valInteger(champ(reste));
        static const QHash<qint64, int> kEtats{{1, textids::kAcdStateFree}, {2, textids::kAcdStateBusy}, {3, textids::kAcdStateDisconnected}, {7, textids::kAcdStatePersonalBreak}, {8, textids::kAcdStateAdministrativeBreak}};
        const QString etat = kEtats.contains(e) ? texte(kEtats.value(e)) : QString();
        TraceKitSortie(u'\t' + texte(textids::kSupervisedAgent) + u' ' + agent + u'-' + poste + QStringLiteral(": ") + etat);
        break;
    }
    case 25: a(texte(textids::kDiallerData)); TraceKitSortie(QStringLiteral("\t  ==>  ") + reste); break;
    case 26: a(texte(textids::kDiallerPreviewData)); TraceKitSortie(QStringLiteral("\t  ==>  ") + reste); break;
    case 27: a(texte(textids::kDiallerPreviewResult)); TraceKitSortie(QStringLiteral("\t  ==>  ") + reste); break;
    case 28: a(texte(textids::kACDScript)); tb(texte(textids::kScriptValue1)); tb(texte(textids::kScriptValue2)); tb(texte(textids::kScriptValue3)); tb(texte(textids::kACDGroup)); break;
    case 29:
        a(QStringLiteral("Appel ACD"));
        tb(texte(textids::kTraceCallReference));
        tb(QStringLiteral("ACD : "));
        tb(QStringLiteral("Temps Attente"));
        break;
    case 30:
        a(QStringLiteral("ViewData avancée"));
        tb(texte(textids::kTraceCallReference));
        tb(texte(textids::kTraceCaller));
        tb(texte(textids::kCalled));
        tb(texte(textids::kCustomerCode));
        break;
    case 31:
        a(QStringLiteral("Rappel"));
        tb(QStringLiteral("Téléphone"));
        tb(QStringLiteral("Code Client"));
        tb(QStringLiteral("Action"));
        tb(QStringLiteral("Date de Relance"));
        break;
    case 32:
        a(QStringLiteral("Qualification"));
        tb(QStringLiteral("Type Appel"));
        tb(QStringLiteral("Qualification"));
        tb(QStringLiteral("Texte "));
        tb(QStringLiteral("Refcom"));
        tb(QStringLiteral("Téléphone"));
        break;
    default: break;
    }
    TraceKitSortie(kFin);
}

} // namespace dalvora::appinterface
