/*
 * Decodes the messages for the start and end of a wait and routes each to one display, chosen by
 * Flag_AttenteACD at the moment it arrives. Both paths first validate the queue number through
 * queue(), then read the other fields by name. The wallboard receives a whole record as text,
 * while a queue window is driven by several calls in sequence. Identification answers follow the
 * same choice, going to the list or to the window of the queue.
 */
#include "queues/waitingcallmessages.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/logs.h"
#include "session/serverfields.h"
#include "queues/identificationreferences.h"
#include "queues/queueports.h"
#include "queues/queuewallboard.h"
#include "queues/queuewindowtable.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallrecord.h"

namespace dalvora::queues {

WaitingCallMessages::WaitingCallMessages(const QueueDisplayMode& mode, Displays displays,
                                         const IdentificationReferences& references, const foundation::Logs& logs)
    : m_mode(mode), m_displays(displays), m_references(references), m_logs(logs)
{
}

void WaitingCallMessages::reception(int Opcode, QString& StrData)
{
    if (Opcode == common::opcode::ACD_VYL_ATTENTE)
        awaiting(StrData);
    else if (Opcode == common::opcode::ACD_VYL_FINATTENTE)
        waitingEnd(StrData);
}

// A missing number and one below 1 both give 0, on which the callers stop, so such a message never
// creates a window. The 16-bit read limits queues to 1..32767, which fits the table's qint16
// maximum.
qint32 WaitingCallMessages::queue(int Opcode, QString& StrData) const
{
    session::ServerFields fields(Opcode, StrData, m_logs);
    const std::optional<qint16> n = fields.int16("num_acd");
    if (!n)
        return 0;
    if (*n < 1) {
        m_logs.TraceInfo(QStringLiteral(" Opcode %1 : num_acd sans file d'attente, message ignoré : %2")
                             .arg(Opcode)
                             .arg(*n));
        return 0;
    }
    return *n;
}

void WaitingCallMessages::awaiting(QString& StrData)
{
    const qint32 n = queue(common::opcode::ACD_VYL_ATTENTE, StrData);
    if (n == 0)
        return;
    session::ServerFields fields(common::opcode::ACD_VYL_ATTENTE, StrData, m_logs);
    WaitingCallRecord r;
    r.queueText = QString::number(n);
    r.queueName = fields.text("nom_acd");
    r.callId = fields.text("id_appel");
    r.number = fields.text("numero");
    r.text = fields.text("texte");
    r.label = fields.text("libelle");
    r.pickup = fields.text("pickup");
    r.extra = fields.text("info");
    // The id is what later removes the call or attaches a caller to it, so a call without one is
    // not displayed.
    if (r.callId.isEmpty()) {
        m_logs.TraceInfo(QStringLiteral(" Opcode 509 : id_appel vide, message ignoré"));
        return;
    }
    // Done before the displays part ways, since both take the number from r.
    if (r.text.isEmpty())
        r.number.clear();
    if (m_mode.Flag_AttenteACD()) {
        m_displays.wallboard.AjouterAttente(r.toString());
        return;
    }
    QueueWindow& window = m_displays.windows.window(n);
    window.setTitle(r.queueName);
    window.AjoutAtt(r.callId);
    // Not the layout of WaitingCallRecord::toString: the queue name is left out here, so
    // WaitingCallRecord::parse would read the label as the queue name and shift the fields after
    // it.
    window.Identifiant(common::FieldString()
                           .add(r.callId)
                           .add(r.number)
                           .add(r.text)
                           .add(r.queueText)
                           .add(r.label)
                           .add(r.pickup)
                           .add(r.extra)
                           .text());
    // The window is updated either way; the setting only decides whether it is brought up.
    if (m_mode.AffAttente())
        window.showOnTop();
}

void WaitingCallMessages::waitingEnd(QString& StrData)
{
    const qint32 n = queue(common::opcode::ACD_VYL_FINATTENTE, StrData);
    if (n == 0)
        return;
    session::ServerFields fields(common::opcode::ACD_VYL_FINATTENTE, StrData, m_logs);
    const QString name = fields.text("nom_acd");
    const QString callId = fields.text("id_appel");
    if (m_mode.Flag_AttenteACD()) {
        m_displays.wallboard.SupprimerAttente(RemovalRecord{callId, QString::number(n)}.toString());
        return;
    }
    // If queue 5 has the highest number so far, an end message for queue 7 creates window 7, while
    // one for queue 3 creates nothing and, when that window does not exist, is dropped at the null
    // test below.
    if (m_displays.windows.MaxFileAttente() < n)
        m_displays.windows.window(n);
    QueueWindow* window = m_displays.windows.find(n);
    if (window == nullptr)
        return;
    window->setCaption(name);
    window->SupprimerAtt(callId);
}

void WaitingCallMessages::ready() { m_displays.windows.emptyAll(); }

bool WaitingCallMessages::Flag_AttenteACD() const { return m_mode.Flag_AttenteACD(); }

void WaitingCallMessages::IdentificationAttAll(const QString& identification)
{
    m_displays.list.IdentificationAtt(identification);
}

void WaitingCallMessages::IdentificationAtt(qint32 queue, const QString& identification)
{
    if (QueueWindow* window = m_displays.windows.find(queue))
        window->IdentificationAtt(identification);
}

// The reference yields both the call and its queue, so the application need not send them back.
// True means that the reference belongs to a waiting call, not that a display changed: the window
// of that queue may not exist.
bool WaitingCallMessages::IdentificationApplication(qint64 reference, const QString& caller)
{
    const std::optional<WaitingCallRef> call = m_references.resolve(reference);
    if (!call)
        return false;
    const QString identification = common::FieldString().add(call->callId).add(caller).text();
    if (Flag_AttenteACD())
        IdentificationAttAll(identification);
    else
        IdentificationAtt(call->queue, identification);
    return true;
}

} // namespace dalvora::queues
