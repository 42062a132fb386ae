/*
 * Turns what happens in the program into texts made of an event code and its fields, and hands
 * each one to the DDE partner, the web gateway and the registered clients. The writers go through
 * publish, or through publishData when the last field has separators of its own; both end in
 * broadcast, which sends first and traces afterwards. The level travels beside the text and is not
 * part of it.
 */
#include "appinterface/applicationevents.h"

#include "appinterface/applicationclients.h"
#include "appinterface/interfacetrace.h"
#include "common/fields.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"

namespace dalvora::appinterface {

void ApplicationEventSender::WriteVYLOCX(const QString& message, qint32 level)
{
    // The DDE side gets the level and filters for itself. The gateway is given no level, so while
    // it is connected it receives the level 1 events too.
    m_s.channels.EnvoyerDDE(message, level);
    if (m_s.channels.Flag_WebService())
        m_s.channels.EnvoyerWebService(message);
    m_s.clients.publish(message, level);
}

void ApplicationEventSender::broadcast(const QString& text, qint32 level)
{
    // The trace is written here and not in WriteVYLOCX, so a text sent by calling that method
    // directly leaves no event trace.
    WriteVYLOCX(text, level);
    m_s.trace.TracerEvtAppli(text, level);
}

namespace {

common::FieldString cleanFields(int code, std::initializer_list<QStringView> fields)
{
    // A "|", CR or LF inside a caller's name or number would split the field for the
    // application: the builder removes them.
    common::FieldString text;
    // The code comes first, so code 5 with the fields 100 and 200 gives 5|100|200| as the text.
    text.add(code);
    for (QStringView field : fields)
        text.add(field);
    return text;
}

} // namespace

void ApplicationEventSender::publish(int code, std::initializer_list<QStringView> fields, qint32 level)
{
    broadcast(cleanFields(code, fields).text(), level);
}

void ApplicationEventSender::publishData(int code, std::initializer_list<QStringView> fields, QStringView data)
{
    // The data is appended after the builder has done its cleaning, which is how its inner
    // separators survive: code 28 with the data a|b gives 28|a|b| in the end.
    QString text = cleanFields(code, fields).text();
    text += data;
    text += u'|';
    broadcast(text, kLevelStandard);
}

void ApplicationEventSender::EnvoyerAppelTelephonique(const QString& caller, const QString& called)
{
    publish(1, {caller, called});
}

void ApplicationEventSender::EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& called)
{
    publish(2, {idClient, called});
}

void ApplicationEventSender::EnvoyerRequestIdentification(qint32 reference, const QString& caller,
                                                   const QString& called)
{
    // The view on the number's temporary string is valid only until this statement ends. publish
    // may therefore not keep its fields; it copies them into a text of its own before returning.
    publish(3, {QString::number(reference), caller, called});
}

void ApplicationEventSender::EnvoyerResultatAppel(const QString& number, qint32 resultat)
{
    // Stopped before the event goes out, so the failure timer is no longer running while the
    // listeners take the outcome. The follow-up object hears of it after them.
    m_s.resultat.stopFailedTimer();
    publish(4, {number, QString::number(resultat)});
    m_s.resultat.EvtAppelTel(resultat);
}

void ApplicationEventSender::EnvoyerJournalAppelant(const QString& caller, const QString& called)
{
    publish(5, {caller, called});
}

void ApplicationEventSender::EnvoyerCommunicationTelephonique(const QString& caller, const QString& called)
{
    publish(6, {caller, called});
}

void ApplicationEventSender::EnvoyerFinCommunicationTelephonique(const QString& caller, const QString& called)
{
    // Events 1, 5, 6 and 8 carry the same two fields; an application can tell them apart only by
    // the leading code.
    publish(8, {caller, called});
}

void ApplicationEventSender::EnvoyerEvtCsta(const QString& code, const QString& reference, const QString& party,
                                     const QString& called)
{
    // The one writer that leaves the standard level. A client fresh in the table has level 0 and
    // gets none of these until it sets its level to 1 or more.
    publish(9, {code, reference, party, called}, kLevelCsta);
}

void ApplicationEventSender::EnvoyerEvtAgentACD(qint16 etat)
{
    // With this switch type event 10 goes to nobody, not even to the trace.
    if (m_s.pabx.TypePABX() == common::pbx::kNortel)
        return;
    publish(10, {QString::number(etat)});
}

void ApplicationEventSender::EnvoyerAutomateAppel(const QString& type, const QString& name, const QString& number,
                                           const QString& information)
{
    // Only the first three fields are cleaned; the information may itself be a list of fields and
    // goes out as it stands.
    publishData(11, {type, name, number}, information);
}

void ApplicationEventSender::EnvoyerViewDataCTI(const QString& reference, const QString& caller, const QString& called)
{
    publish(12, {reference, caller, called});
}

void ApplicationEventSender::EnvoyerEvtLogonAgent(const QString& name, const QString& mailbox, const QString& station)
{
    // Built by the shared function, so the broadcast and the copy handed to a newly registered
    // socket client have the same form.
    broadcast(logonAgentText(name, mailbox, station), kLevelStandard);
}

QString ApplicationEventSender::logonAgentText(const QString& name, const QString& mailbox, const QString& station)
{
    common::FieldString text;
    text.add(13);
    text.add(name);
    text.add(mailbox);
    text.add(station);
    return text.text();
}

// Sent as the bare code, without the separator that the builder puts after the code of the events
// below.
void ApplicationEventSender::EnvoyerSynchroSocket() { broadcast(QStringLiteral("14"), kLevelStandard); }
void ApplicationEventSender::EnvoyerEvtNortelVYLInitialized() { publish(15, {}); }
void ApplicationEventSender::EnvoyerEvtNortelVYLnotInitialized() { publish(16, {}); }
void ApplicationEventSender::EnvoyerEvtVYLQuit() { publish(17, {}); }
void ApplicationEventSender::EnvoyerEvtNortelVYLShutDown() { publish(18, {}); }
void ApplicationEventSender::EnvoyerEvtNortelLogOn() { publish(19, {}); }
void ApplicationEventSender::EnvoyerEvtNortelLogOff() { publish(20, {}); }
void ApplicationEventSender::EnvoyerEvtNortelReady() { publish(21, {}); }
void ApplicationEventSender::EnvoyerEvtNortelNotReady() { publish(22, {}); }

void ApplicationEventSender::EnvoyerEvtNortelTapiErr(const QString& function, const QString& onError, const QString& text)
{
    publish(23, {function, onError, text});
}

void ApplicationEventSender::EnvoyerEvtSupervisionAgent(const QString& agent, const QString& agentText, qint16 etat)
{
    publish(24, {agent, agentText, QString::number(etat)});
}

void ApplicationEventSender::EnvoyerEvtDataFromAutomateCrm(const QString& data) { publishData(25, {}, data); }
void ApplicationEventSender::EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data) { publishData(26, {}, data); }
void ApplicationEventSender::EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data) { publishData(27, {}, data); }

void ApplicationEventSender::EnvoyerEvtScriptACD(const QString& data) { publishData(28, {}, data); }

void ApplicationEventSender::EnvoyerEvtCallACD(const QString& reference, const QString& nomACD, const QString& tempsAttente)
{
    publish(29, {reference, nomACD, tempsAttente});
}

void ApplicationEventSender::EnvoyerViewDataAvancee(const QString&, const QString& a, const QString& b, const QString& c)
{
    // The first field is a constant 0 whatever the first argument holds, so the text reads
    // 30|0|a|b|c| for the arguments a, b and c.
    publish(30, {u"0", a, b, c});
}

void ApplicationEventSender::EnvoyerRappel(const QString& telephone, const QString& codeClient, qint32 action,
                                    const QString& callbackDate)
{
    publish(31, {telephone, codeClient, QString::number(action), callbackDate});
}

void ApplicationEventSender::EnvoyerQualification(const QString& acd, qint32 code, const QString& label,
                                           const QString& reference, const QString& party)
{
    publish(32, {acd, QString::number(code), label, reference, party});
}

} // namespace dalvora::appinterface
