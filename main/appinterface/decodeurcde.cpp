/*
 * Carries out commands that arrive as text fields separated by "|", the first field choosing the
 * command. DecoderCdeAppli traces the message, takes the code off and passes the rest to a private
 * method, which pulls its own fields with ExtraireChamp; the order of those calls is therefore the
 * message layout. Call commands look the call up in the TabCom table, where index 0 means not
 * found, check its state, then use the softphone or send a payload through envoyer. Agent commands
 * run the agent window's click actions. A true result means the command was taken up, not that a
 * call or agent state has changed.
 */
#include "appinterface/decodeurcde.h"

#include "agent/connectfrm.h"
#include "appinterface/clientsappli.h"
#include "appinterface/evenementsappli.h"
#include "appinterface/identificationappel.h"
#include "appinterface/interfacetrace.h"
#include "calls/callcontext.h"
#include "calls/callsettings.h"
#include "calls/callsoftphone.h"
#include "calls/clearcall.h"
#include "calls/dialler.h"
#include "calls/numberformat.h"
#include "common/callreferences.h"
#include "common/fields.h"
#include "cti/decoderports.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/dialercard.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "session/acdpeers.h"
#include "session/acdsettings.h"
#include "session/agentprofile.h"
#include "session/linksession.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "common/opcodes.h"
#include "common/pbxmodels.h"

#include <cmath>

namespace dalvora::appinterface {

using common::ExtraireChamp;
using common::FieldString;

namespace {

constexpr qint32 kRefFicheRappel = common::callref::kFicheRappel;
constexpr qint32 kRefFicheWebCall = common::callref::kFicheWebCall;
// References from 800001 upwards go to IdentificationApplication in identification; 800000 itself
// does not, as the test is strictly greater.
constexpr qint32 kRefFileAttente = 800000;

// The code as text: the field read as a number and written back, so "04" is "4" and a
// field that is no number is "0".
QString codeCommande(const QString& champ)
{
    // QString::number on a double keeps six significant digits, so 1234567 would come out as
    // 1.23457e+06. Whole values go through qint64 instead, and the 1e15 limit keeps that cast in
    // range. A fraction such as "2.5" stays "2.5", which DecoderCdeAppli's toInt then refuses.
    const double v = platform::val(champ);
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v);
}

// A reference or number field read as a Long; what is no number reads as 0.
qint32 entier(const QString& champ) { return platform::toInt32(champ).value_or(0); }

QString etoiles(const QString& code) { return QString(code.size(), u'*'); }

} // namespace

DecodeurCdeAppli::DecodeurCdeAppli(Services services, Appels appels, Agent agent)
    : m_s(services), m_a(appels), m_g(agent)
{
}

QString DecodeurCdeAppli::masquerCode(const QString& commande)
{
    // In both log-in commands the agent's code is the third field, after the command and the box,
    // so a command with fewer than three fields has nothing to mask.
    QStringList champs = commande.split(u'|');
    if (champs.size() < 3)
        return commande;
    // Normalised the same way as in DecoderCdeAppli, so "026" or "30.0" is masked too. Comparing
    // the raw text would let such a spelling reach the trace with its code readable.
    const QString code = codeCommande(champs[0]);
    if (code != QLatin1String("26") && code != QLatin1String("30"))
        return commande;
    champs[2] = etoiles(champs[2]);
    return champs.join(u'|');
}

// One opcode carries every call-control request; the first field of the payload, such as "02" or
// "11", tells the server which operation is meant.
void DecodeurCdeAppli::envoyer(const QString& payload)
{
    m_a.serveur.EnvoyerServeur(common::opcode::CDE_CSTA, payload);
}

QString DecodeurCdeAppli::version() const
{
    return QStringLiteral("%1.%2").arg(DALVORA_VERSION_MAJOR).arg(DALVORA_VERSION_MINOR);
}

bool DecodeurCdeAppli::DecoderCdeAppli(QString& m, qint32 source)
{
    if (m.isEmpty())
        return false;
    // Traced before the first ExtraireChamp, which removes what it reads from m; later the trace
    // would lack the command code.
    m_s.trace.TracerCdeAppli(masquerCode(m), source);
    // A first field that is no number becomes "0" and so lands in enregistrement, not in the
    // default case.
    const QString texte = codeCommande(ExtraireChamp(m));
    bool ok = false;
    const int code = texte.toInt(&ok);
    if (!ok)
        return false;
    switch (code) {
    case 1:
    case 4:
        m_a.dialler.ComposerNumero(ExtraireChamp(m));
        return true;
    case 2: return identification(m);
    case 0: return enregistrement(m, source);
    case 21:
        // The event goes out to the applications, yet the command reports false.
        m_s.evenements.EnvoyerSynchroSocket();
        return false;
    case 3: return niveau(m, source);
    case 5: return consultation(m);
    case 6: return reprise(m, false);
    case 13: return recuperation(m);
    case 14: return redirection(m);
    case 9: return reponse(m);
    case 7: return liberation(m);
    case 12: return garde(m);
    case 8: return reprise(m, true);
    case 10: return transfertDonnees(m);
    case 11: return etatAgent(m);
    case 15:
    case 17:
    case 18:
    case 19: return automate(code, m);
    case 16:
        // Accepted from this one state. Command 11 with value 6 runs the same action from four
        // states, this one included.
        if (m_g.commandes.AgentACD() != agent::etat::kTraitInformatique)
            return false;
        m_g.commandes.Mnudisponible_Click();
        return true;
    case 20: return relance(m);
    // Commands 22 to 25 map to payload codes two lower, 20 to 23. They carry no fields, so the
    // rest of m is ignored.
    case 22: envoyer(QStringLiteral("20|")); return true;
    case 23: envoyer(QStringLiteral("21|")); return true;
    case 24: envoyer(QStringLiteral("22|")); return true;
    case 25: envoyer(QStringLiteral("23|")); return true;
    case 27: return supervision();
    case 30: return login(m);
    case 26: return initialiser(m);
    case 98: return arret();
    case 99:
        // Writes the trace line and nothing else; it is command 98 that really quits.
        m_s.logs.TraceInfo(QStringLiteral(" ******** Quit VYL V ") + version());
        return true;
    // For relayed commands m now holds the message without its code, and that rest is forwarded
    // without being parsed.
    case 28: return relais(common::opcode::CRM_VYL_FIN_FICHE, m);
    case 29: return relais(common::opcode::CRM_VYL_ACK_FICHE, m);
    case 31: return finAppelCrm();
    case 32: return relais(common::opcode::AUTOMATE_VYL_LOGON, m);
    case 33: return relais(common::opcode::AUTOMATE_VYL_LOGOFF, m);
    default: return false;
    }
}

bool DecodeurCdeAppli::enregistrement(QString& m, qint32 source)
{
    if (source == source::kDde) {
        const QString application = ExtraireChamp(m);
        const QString topic = ExtraireChamp(m);
        m_s.dde.TopicDDE = application + u'|' + topic;
        // A new registration starts again at level 0, so a partner that wants another level has to
        // send command 3 after command 0.
        m_s.dde.NiveauDDE = 0;
        m_s.dde.Flag_DDE = true;
        return true;
    }
    if (source != source::kAutomation)
        return false;
    const qint32 id = entier(ExtraireChamp(m));
    // A client must already hold a slot. For an id without one, the table is asked to check its
    // connections and the registration is refused.
    if (!m_s.clients.occupe(id)) {
        m_s.clients.verifierConnexion();
        return false;
    }
    m_s.clients.setConnecte();
    return true;
}

bool DecodeurCdeAppli::identification(QString& m)
{
    const qint32 reference = entier(ExtraireChamp(m));
    const QString nom = ExtraireChamp(m);
    const QString prenom = ExtraireChamp(m);
    const QString societe = ExtraireChamp(m);
    // A call in the table takes precedence over the card and queue references tested below.
    if (const qint32 i = m_a.appels.ChercherComParRefCom(reference); i != 0) {
        m_s.identification.identifier(i, nom, prenom, societe);
        return true;
    }
    // Cards and queue windows get the company and the surname in one string; the first name is
    // read to keep the field order but is not shown there.
    const QString nomIdentifie = societe + u' ' + nom;
    cti::CallFeatureWindows& fiches = m_a.fiches;
    // The two card references are compared before the threshold, so they would keep their meaning
    // even with values above 800000. A reference that matches nothing, say 5 with no such call,
    // changes nothing and is still accepted.
    if (reference == kRefFicheRappel) {
        if (fiches.Flag_RappelEnCours())
            fiches.nommerFicheRappel(nomIdentifie, false);
    } else if (reference == kRefFicheWebCall) {
        if (fiches.Flag_FicheWebCall())
            fiches.nommerFicheWebCall(nomIdentifie, false);
    } else if (reference > kRefFileAttente) {
        fiches.IdentificationApplication(reference, nomIdentifie);
    }
    return true;
}

bool DecodeurCdeAppli::niveau(QString& m, qint32 source)
{
    if (source == source::kDde) {
        m_s.dde.NiveauDDE = qint32(platform::valInteger(ExtraireChamp(m)));
        m_s.dde.Flag_DDE = true;
    } else if (source == source::kAutomation) {
        // An id or level that does not parse, or an id out of range, leaves the levels as they
        // were, but the events below are sent all the same.
        const auto id = platform::toInt32(ExtraireChamp(m));
        const auto niveau = platform::toInt16(ExtraireChamp(m));
        if (id && niveau && *id >= 0 && *id <= TableClientsAppli::kNbSlots)
            m_s.clients.setNiveau(*id, *niveau);
    }
    m_s.evenements.EnvoyerEvtLogonAgent(m_g.profil.NomAgent, m_g.nameBv, m_g.profil.Tel);
    // Leaves a gap between the two events while the event loop keeps running. The agent state is
    // read after the pause, so the second event carries any change made during it.
    platform::pumpEvents(m_s.durations.appLevelEventsPause);
    m_s.evenements.EnvoyerEvtAgentACD(qint16(m_g.commandes.AgentACD()));
    return true;
}

void DecodeurCdeAppli::arreterEcoute() { m_a.dialler.stopperEcoute(); }

bool DecodeurCdeAppli::consultation(QString& m)
{
    const qint32 i = m_a.appels.ChercherComParEtat(cti::etat::kCommunication);
    // Read before the test on i, so the number is taken off the message even when the command is
    // refused.
    const QString numero = m_a.numerotation.FormaterNumero(ExtraireChamp(m));
    if (i == 0)
        return false;
    // Copied out of the table before listening is stopped. With reference 12 and formatted number
    // 0145, the payload is "11|12|0145".
    const qint32 ref = m_a.appels[i].RefCom;
    arreterEcoute();
    envoyer(FieldString().add(u"11").add(ref).add(numero).textWithoutFinalBar());
    return true;
}

bool DecodeurCdeAppli::reprise(QString& m, bool transfert)
{
    const qint32 reference = entier(ExtraireChamp(m));
    const qint32 h = m_a.appels.ChercherComParRefCom(reference);
    const qint32 a = m_a.appels.ChercherComActive();
    // Swapping and transferring both need two calls: the named one on hold and another that is
    // active.
    if (h == 0 || a == 0 || m_a.appels[h].Etat != cti::etat::kAttente)
        return false;
    const qint32 active = m_a.appels[a].RefCom;
    // A transfer goes to the server even when the softphone is active; the softphone takes over
    // only the swap. With call 12 held and call 15 active, the payload is "06|12|15" for a
    // transfer and "07|12|15" for a swap.
    if (transfert) {
        envoyer(FieldString().add(u"06").add(reference).add(active).textWithoutFinalBar());
    } else if (calls::zoiperActif(m_a.softphone)) {
        m_a.softphone->Fct_VaVient(m_a.appels[h].IdAppelZoiper);
    } else {
        envoyer(FieldString().add(u"07").add(reference).add(active).textWithoutFinalBar());
    }
    return true;
}

bool DecodeurCdeAppli::liberation(QString& m)
{
    const qint32 reference = entier(ExtraireChamp(m));
    const qint32 i = m_a.appels.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    calls::LibererAppel(m_a.softphone, m_a.serveur, m_a.appels[i]);
    return true;
}

bool DecodeurCdeAppli::reponse(QString& m)
{
    const qint32 reference = entier(ExtraireChamp(m));
    const qint32 i = m_a.appels.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    // The softphone's own call id is kept in the record because garde, reprise and recuperation
    // hand it back to name the call. Without it they could not reach the right line.
    if (calls::zoiperActif(m_a.softphone))
        m_a.appels[i].IdAppelZoiper = m_a.softphone->Fct_Answer();
    else
        envoyer(FieldString().add(u"02").add(reference).textWithoutFinalBar());
    return true;
}

bool DecodeurCdeAppli::transfertDonnees(QString& m)
{
    const QString donnees = ExtraireChamp(m);
    const qint32 i = m_a.appels.ChercherComActive();
    if (i == 0)
        return false;
    const cti::ComRecord& r = m_a.appels[i];
    const QString tel = m_s.settings.LireParam(foundation::sections::kTelephone, calls::keys::kTel);
    // Compares lengths, not digits. With a configured number "4021", a call with "4035" sends code
    // 13 with reference, number and data, while a call with a ten-digit number sends code 25 with
    // the data alone.
    if (r.Numero.size() == tel.size())
        envoyer(FieldString().add(u"13").add(r.RefCom).add(r.Numero).add(donnees).textWithoutFinalBar());
    else
        envoyer(FieldString().add(u"25").add(donnees).textWithoutFinalBar());
    return true;
}

bool DecodeurCdeAppli::etatAgent(QString& m)
{
    namespace etat = agent::etat;
    const qint32 n = entier(ExtraireChamp(m));
    AgentCommandes& agent = m_g.commandes;
    const qint32 s = agent.AgentACD();
    // Each value is an action with the states it may start from; in any other state the command
    // returns false and the agent is left alone.
    switch (n) {
    case 1:
        if (s != etat::kDeconnecte)
            return false;
        agent.MnuConnexion_Click();
        return true;
    case 2:
        if (s == etat::kDeconnecte)
            return false;
        agent.MnuDeconnexion_Click();
        // Cleared after the click, so the flag is false when the command ends, whatever the
        // log-off did to it.
        agent.clearFlag_DemandeDeconnexion();
        return true;
    case 3:
        if (s == etat::kDeconnecte)
            return false;
        agent.MnuPauseCafe_Click();
        return true;
    case 4:
        // Values 4 and 6 run the same action; 4 accepts kNotReady alone, 6 accepts three more
        // states.
        if (s != etat::kNotReady)
            return false;
        agent.Mnudisponible_Click();
        return true;
    case 5:
        if (s == etat::kDeconnecte)
            return false;
        agent.MnuPostTraitement_Click();
        return true;
    case 6:
        if (s != etat::kNotWorkReady && s != etat::kTraitInformatique && s != etat::kPostAutomate &&
            s != etat::kNotReady)
            return false;
        agent.Mnudisponible_Click();
        return true;
    default:
        return false;
    }
}

bool DecodeurCdeAppli::garde(QString& m)
{
    const qint32 reference = entier(ExtraireChamp(m));
    const qint32 i = m_a.appels.ChercherComParRefCom(reference);
    if (i == 0 || m_a.appels[i].Etat != cti::etat::kCommunication)
        return false;
    // The softphone id is copied before listening is stopped, so the hold below does not depend on
    // what that does to the table.
    const qint32 ligne = m_a.appels[i].IdAppelZoiper;
    arreterEcoute();
    if (calls::zoiperActif(m_a.softphone))
        m_a.softphone->Fct_Hold(ligne);
    else if (m_a.pabx.TypePABX() == common::pbx::kSiemens)
        envoyer(FieldString().add(u"11").add(reference).text());
    else
        envoyer(FieldString().add(u"03").add(reference).textWithoutFinalBar());
    return true;
}

bool DecodeurCdeAppli::recuperation(QString& m)
{
    const qint32 reference = entier(ExtraireChamp(m));
    cti::TabCom& appels = m_a.appels;
    const qint32 i = appels.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    const bool enGarde = appels[i].Etat == cti::etat::kAttente;
    // Siemens is settled entirely in this block, so the softphone test further down is not reached
    // for it. When a consultation is recorded, the held call is taken back against that
    // consultation's reference.
    if (m_a.pabx.TypePABX() == common::pbx::kSiemens) {
        if (const qint32 consultation = m_a.contexte.RefComConsultation(); consultation != 0) {
            if (!enGarde)
                return false;
            envoyer(FieldString().add(u"12").add(consultation).add(reference).textWithoutFinalBar());
            return true;
        }
        if (!enGarde)
            return false;
        // Without a recorded consultation, the other call is searched for in a fixed order:
        // ringing, then being set up, then in conversation. With 12 held and 15 ringing the
        // payload is "12|15|12"; with no other call it is "04|12".
        qint32 autre = appels.ChercherComParEtat(cti::etat::kSonnerie);
        if (autre == 0)
            autre = appels.ChercherComParEtat(cti::etat::kAppelEnCours);
        if (autre == 0)
            autre = appels.ChercherComParEtat(cti::etat::kCommunication);
        if (autre != 0)
            envoyer(FieldString().add(u"12").add(appels[autre].RefCom).add(reference).textWithoutFinalBar());
        else
            envoyer(FieldString().add(u"04").add(reference).textWithoutFinalBar());
        return true;
    }
    if (!enGarde)
        return false;
    if (calls::zoiperActif(m_a.softphone))
        m_a.softphone->Fct_Retreive(appels[i].IdAppelZoiper);
    else
        envoyer(FieldString().add(u"04").add(reference).textWithoutFinalBar());
    return true;
}

bool DecodeurCdeAppli::redirection(QString& m)
{
    const qint32 reference = entier(ExtraireChamp(m));
    const QString destination = ExtraireChamp(m);
    const qint32 i = m_a.appels.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    const cti::ComRecord& r = m_a.appels[i];
    // A call can be redirected while it rings or queues, not once it has been answered. The final
    // bar is kept here, as in "09|12|4021|4035|".
    if (r.Etat != cti::etat::kSonnerie && r.Etat != cti::etat::kQueue)
        return false;
    envoyer(FieldString().add(u"09").add(r.RefCom).add(r.DeviceCom).add(destination).text());
    return true;
}

bool DecodeurCdeAppli::automate(int code, QString& m)
{
    // Code 15 keeps the default opcode and an empty suffix; 18 adds three fields and 19 adds one.
    QString suite;
    int opcode = common::opcode::AUTOMATE_VYL_ACK;
    if (code == 17) {
        opcode = common::opcode::AUTOMATE_VYL_ABORT;
    } else if (code == 18) {
        opcode = common::opcode::AUTOMATE_VYL_RAPPEL;
        const QString jour = ExtraireChamp(m);
        const QString debut = ExtraireChamp(m);
        const QString fin = ExtraireChamp(m);
        suite = FieldString().add(jour).add(debut).add(fin).text();
    } else if (code == 19) {
        opcode = common::opcode::AUTOMATE_VYL_QUALIFIE;
        suite = FieldString().add(ExtraireChamp(m)).text();
    }
    // IdAutomate2 marks an automate request still waiting for its reply. When it is empty nothing
    // is sent, but the command is still accepted.
    if (m_g.automate.IdAutomate2.isEmpty())
        return true;
    m_a.fenetreLien.EnvoyerData(opcode, m_g.automate.entete() + suite);
    // Cleared after entete() has been built, and so that a second reply to the same request is
    // dropped.
    m_g.automate.IdAutomate2.clear();
    return true;
}

bool DecodeurCdeAppli::relance(QString& m)
{
    FieldString texte;
    // Five fields are read and written back in the same order, so the receiver gets a fixed
    // layout. Unlike automate, this needs no waiting request.
    for (int k = 0; k < 5; ++k)
        texte.add(ExtraireChamp(m));
    m_a.fenetreLien.EnvoyerData(common::opcode::AUTOMATE_VYL_RELANCE, texte.text());
    return true;
}

bool DecodeurCdeAppli::supervision()
{
    const bool dessus =
        platform::val(m_s.settings.LireParam(link::acdkeys::kSupervision, link::acdkeys::kAffSupVYL)) != 0.0;
    const QString adresse = m_g.supervision.ouvrirSupVyl(dessus);
    // The window has been opened by now; without a socket the supervision request is skipped and
    // the command still succeeds.
    if (foundation::FrameSink* socket = m_a.socket.ObjSocket())
        socket->SendSocket(common::opcode::OPWS_DemandeSupervision, adresse);
    return true;
}

bool DecodeurCdeAppli::login(QString& m)
{
    const QString boite = ExtraireChamp(m);
    const QString code = ExtraireChamp(m);
    const QString poste = ExtraireChamp(m);
    link::LinkSession& session = m_g.session;
    // Text for the traces, with the agent's code already replaced by asterisks.
    const QString fin = boite + u'-' + poste + u'-' + etoiles(code) + u'-';
    if (!m_g.fenetre.ouverte()) {
        m_g.commandes.MnuDeconnexion_Click();
        // Lets the log-off be processed before the new log-in begins. The new values are stored
        // after this pause, so nothing that runs during it can overwrite them.
        platform::pumpEvents(m_s.durations.appLoginLogOff);
        session.LoginOCX_ = {boite, code, poste, QString()};
        session.Flag_LoginOCX = true;
        m_s.logs.TraceInfo(QStringLiteral(" FrmUtilisateur OCX_LOGIN_AGENT relancer CNX ") + fin);
    } else {
        // With the window already open there is no log-off and Flag_LoginOCX is left alone; the
        // values go straight into its boxes. In both branches they must be in place before the
        // connection click below.
        session.LoginOCX_ = {boite, code, poste, QString()};
        m_s.logs.TraceInfo(QStringLiteral("OCX_LOGIN_AGENT:  NameBv =") + boite);
        m_g.fenetre.remplir(boite, code, poste);
        m_s.logs.TraceInfo(QStringLiteral(" FrmUtilisateur OCX_LOGIN_AGENT ne pas toucher ") + fin);
    }
    m_g.commandes.MnuConnexion_Click();
    return true;
}

bool DecodeurCdeAppli::initialiser(QString& m)
{
    const QString boite = ExtraireChamp(m);
    const QString code = ExtraireChamp(m);
    const QString poste = ExtraireChamp(m);
    const QString ligne = ExtraireChamp(m);
    // Unlike login, which fills an open window, this closes it and restarts from a log-off. It
    // also passes on a fourth field, which login leaves empty.
    if (m_g.fenetre.ouverte()) {
        m_g.fenetre.decharger();
        m_s.logs.TraceInfo(QStringLiteral(" FrmUtilisateur MsgOCX.OCX_VYLINITIALIZE "));
    }
    m_g.commandes.MnuDeconnexion_Click();
    platform::pumpEvents(m_s.durations.appInitializeLogOff);
    m_g.session.Flag_LoginOCX = true;
    m_g.session.LoginOCX_ = {boite, code, poste, ligne};
    m_g.commandes.MnuConnexion_Click();
    return true;
}

bool DecodeurCdeAppli::arret()
{
    // Traced first, because terminerProgramme ends the program at once and nothing after it can be
    // relied on to run.
    m_s.logs.TraceInfo(QStringLiteral(" ******** Stop Exit  VYL V ") + version());
    m_g.commandes.MnuQuitter_Click();
    m_g.commandes.terminerProgramme();
    return true;
}

bool DecodeurCdeAppli::relais(int opcode, const QString& reste)
{
    // Without a socket the message is dropped, and the command still counts as accepted.
    if (foundation::FrameSink* socket = m_a.socket.ObjSocket())
        socket->SendSocket(opcode, reste);
    return true;
}

bool DecodeurCdeAppli::finAppelCrm()
{
    const qint32 i = m_a.appels.ChercherComEnCours();
    // Having no call in progress is a success here, whereas liberation, which is given a
    // reference, returns false when it finds no call.
    if (i == 0)
        return true;
    calls::LibererAppel(m_a.softphone, m_a.serveur, m_a.appels[i]);
    return true;
}

} // namespace dalvora::appinterface
