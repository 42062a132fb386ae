/*
 * Turns call, agent and automate events into text for the applications: a numeric code, then
 * fields separated by "|". Most Envoyer methods fix a code and a field order and go through
 * publier, or through publierDonnees when the last part is free data; both end in diffuser, which
 * sends the text on every channel and then traces it. The applications read fields by position, so
 * changing a code or an order here changes the protocol they rely on.
 */
#include "appinterface/evenementsappli.h"

#include "appinterface/clientsappli.h"
#include "appinterface/interfacetrace.h"
#include "common/fields.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"

namespace dalvora::appinterface {

// The level goes along to the DDE link and the client table. The web service is given none, so
// while its flag is set it receives events of every level.
void EvenementsAppli::WriteVYLOCX(const QString& message, qint32 niveau)
{
    m_s.canaux.EnvoyerDDE(message, niveau);
    if (m_s.canaux.Flag_WebService())
        m_s.canaux.EnvoyerWebService(message);
    m_s.clients.publier(message, niveau);
}

void EvenementsAppli::diffuser(const QString& texte, qint32 niveau)
{
    WriteVYLOCX(texte, niveau);
    m_s.trace.TracerEvtAppli(texte, niveau);
}

namespace {

common::FieldString cleanFields(int code, std::initializer_list<QStringView> champs)
{
    // A "|", CR or LF inside a caller's name or number would split the field for the
    // application: the builder removes them.
    common::FieldString texte;
    texte.add(code);
    for (QStringView champ : champs)
        texte.add(champ);
    return texte;
}

} // namespace

void EvenementsAppli::publier(int code, std::initializer_list<QStringView> champs, qint32 niveau)
{
    diffuser(cleanFields(code, champs).text(), niveau);
}

// data is added after cleanFields, so its own bars survive and arrive as further fields: event 28
// with data "a|b" gives "28|a|b|". Passing it through the builder would merge them into one.
void EvenementsAppli::publierDonnees(int code, std::initializer_list<QStringView> champs, QStringView data)
{
    QString texte = cleanFields(code, champs).text();
    texte += data;
    texte += u'|';
    diffuser(texte, kNiveauStandard);
}

void EvenementsAppli::EnvoyerAppelTelephonique(const QString& appelant, const QString& appele)
{
    publier(1, {appelant, appele});
}

void EvenementsAppli::EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& appele)
{
    publier(2, {idClient, appele});
}

void EvenementsAppli::EnvoyerRequestIdentification(qint32 reference, const QString& appelant,
                                                   const QString& appele)
{
    publier(3, {QString::number(reference), appelant, appele});
}

void EvenementsAppli::EnvoyerResultatAppel(const QString& numero, qint32 resultat)
{
    // The order matters: the timer is stopped before the result is published, and EvtAppelTel
    // hears of it after the message has been handed to the channels.
    m_s.resultat.arreterTimeFailed();
    publier(4, {numero, QString::number(resultat)});
    m_s.resultat.EvtAppelTel(resultat);
}

void EvenementsAppli::EnvoyerJournalAppelant(const QString& appelant, const QString& appele)
{
    publier(5, {appelant, appele});
}

void EvenementsAppli::EnvoyerCommunicationTelephonique(const QString& appelant, const QString& appele)
{
    publier(6, {appelant, appele});
}

void EvenementsAppli::EnvoyerFinCommunicationTelephonique(const QString& appelant, const QString& appele)
{
    publier(8, {appelant, appele});
}

void EvenementsAppli::EnvoyerEvtCsta(const QString& code, const QString& reference, const QString& correspondant,
                                     const QString& appele)
{
    // The one publier call that names its level, so that these events travel under kNiveauCsta.
    publier(9, {code, reference, correspondant, appele}, kNiveauCsta);
}

void EvenementsAppli::EnvoyerEvtAgentACD(qint16 etat)
{
    // Nortel log-on, log-off, ready and not-ready have their own events, 19 to 22. Command 3 of
    // DecodeurCdeAppli therefore yields just the log-on event on such a PBX.
    if (m_s.pabx.TypePABX() == common::pbx::kNortel)
        return;
    publier(10, {QString::number(etat)});
}

void EvenementsAppli::EnvoyerAutomateAppel(const QString& type, const QString& nom, const QString& numero,
                                           const QString& information)
{
    // The first three values are cleaned, information is not; being last, it may hold bars without
    // shifting them.
    publierDonnees(11, {type, nom, numero}, information);
}

void EvenementsAppli::EnvoyerViewDataCTI(const QString& reference, const QString& appelant, const QString& appele)
{
    publier(12, {reference, appelant, appele});
}

void EvenementsAppli::EnvoyerEvtLogonAgent(const QString& nom, const QString& boite, const QString& poste)
{
    diffuser(texteLogonAgent(nom, boite, poste), kNiveauStandard);
}

// Kept apart from the sending, so the text can be built without publishing it. The builder cleans
// the names, and the result has the form "13|nom|boite|poste|".
QString EvenementsAppli::texteLogonAgent(const QString& nom, const QString& boite, const QString& poste)
{
    common::FieldString texte;
    texte.add(13);
    texte.add(nom);
    texte.add(boite);
    texte.add(poste);
    return texte.text();
}

// Written out directly, so it goes as "14" with no final bar, while the events below with an empty
// field list go as "15|", "16|" and so on.
void EvenementsAppli::EnvoyerSynchroSocket() { diffuser(QStringLiteral("14"), kNiveauStandard); }
void EvenementsAppli::EnvoyerEvtNortelVYLInitialized() { publier(15, {}); }
void EvenementsAppli::EnvoyerEvtNortelVYLnotInitialized() { publier(16, {}); }
void EvenementsAppli::EnvoyerEvtVYLQuit() { publier(17, {}); }
void EvenementsAppli::EnvoyerEvtNortelVYLShutDown() { publier(18, {}); }
void EvenementsAppli::EnvoyerEvtNortelLogOn() { publier(19, {}); }
void EvenementsAppli::EnvoyerEvtNortelLogOff() { publier(20, {}); }
void EvenementsAppli::EnvoyerEvtNortelReady() { publier(21, {}); }
void EvenementsAppli::EnvoyerEvtNortelNotReady() { publier(22, {}); }

void EvenementsAppli::EnvoyerEvtNortelTapiErr(const QString& fonction, const QString& erreur, const QString& texte)
{
    publier(23, {fonction, erreur, texte});
}

void EvenementsAppli::EnvoyerEvtSupervisionAgent(const QString& agent, const QString& texteAgent, qint16 etat)
{
    publier(24, {agent, texteAgent, QString::number(etat)});
}

// No cleaned fields here: the data follows the code at once, and its content decides how many
// fields the application sees.
void EvenementsAppli::EnvoyerEvtDataFromAutomateCrm(const QString& data) { publierDonnees(25, {}, data); }
void EvenementsAppli::EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data) { publierDonnees(26, {}, data); }
void EvenementsAppli::EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data) { publierDonnees(27, {}, data); }

void EvenementsAppli::EnvoyerEvtScriptACD(const QString& data) { publierDonnees(28, {}, data); }

void EvenementsAppli::EnvoyerEvtCallACD(const QString& reference, const QString& nomACD, const QString& tempsAttente)
{
    publier(29, {reference, nomACD, tempsAttente});
}

void EvenementsAppli::EnvoyerViewDataAvancee(const QString&, const QString& a, const QString& b, const QString& c)
{
    // The first field is a constant "0", whatever the caller passes as first argument; a, b and c
    // follow it.
    publier(30, {u"0", a, b, c});
}

void EvenementsAppli::EnvoyerRappel(const QString& telephone, const QString& codeClient, qint32 action,
                                    const QString& dateRappel)
{
    publier(31, {telephone, codeClient, QString::number(action), dateRappel});
}

void EvenementsAppli::EnvoyerQualification(const QString& acd, qint32 code, const QString& libelle,
                                           const QString& reference, const QString& correspondant)
{
    publier(32, {acd, QString::number(code), libelle, reference, correspondant});
}

} // namespace dalvora::appinterface
