/*
 * Drives the softphone for the agent and turns the program's line numbers into the softphone's
 * indexes. Loading creates the softphone object, reads its registration, and then either announces
 * the agent or falls back to the desk phone. Requests go through one accessor, which logs and
 * gives null when there is no object. Events come back the other way: line states are stored in a
 * table that later requests search, and the end of the softphone or of its registration asks for
 * the agent's log-off.
 */
#include "integrations/zoiper.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "platform/numbers.h"
#include "session/agentprofile.h"

#include <QTimer>

namespace dalvora::integrations {

namespace {

// "31|": the softphone's call state changed; the server looks at the line again.
QString softphoneNotice() { return common::FieldString().add(u"31").text(); }

// Line number n (1 to 6) of the program is the softphone's index n - 1.
qint32 indexOf(qint32 line) { return line - 1; }

} // namespace

Zoiper::Zoiper(Services services, QObject* parent) : QObject(parent), m_s(services) {}

Zoiper::~Zoiper()
{
    // Detached first, so that no event reaches this object while it is being destroyed.
    if (m_object)
        m_object->detach();
}

void Zoiper::load()
{
    if (m_loaded)
        return;
    // Marks the attempt, not its success: after a failed load, further calls do nothing until
    // unload() clears the flag.
    m_loaded = true;
    m_object = m_s.factory.create(*this);
    if (!m_object) {
        m_s.logs.TraceInfo(QStringLiteral(" Softphone : pas de softphone joignable, mode poste"));
        return;
    }
    // Has to come before the refusal test: it asks for the accounts, and refusal() reports how
    // that request was answered.
    readRegistration();
    if (const std::optional<QString> refusal = m_object->refusal()) {
        // Calls would wait on a softphone that does nothing: the desk phone serves instead.
        m_s.logs.LogErreur(QStringLiteral("Zoiper"),
                           QStringLiteral("Le softphone refuse les commandes (") + *refusal + QStringLiteral(")"));
        m_s.logs.TraceInfo(QStringLiteral(" Softphone : commandes refusees (") + *refusal
                           + QStringLiteral("), mode poste"));
        m_object->detach();
        // Without the object, later requests take the same path as when no softphone was found.
        m_object.reset();
        return;
    }
    // The object stays in place although nothing is announced; RegisiterOk reads the state again
    // later.
    if (m_registration != kRegistered)
        return;
    m_s.window.EnvoyerData(common::opcode::OPWS_VYL_CSTA_ASK_LIBRE, QString());
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::CDE_TEXTE, common::FieldString()
                                                          .add(QStringLiteral("Zoiper"))
                                                          .add(m_s.identity.nameBv())
                                                          .add(m_s.profile.Tel)
                                                          .text());
}

void Zoiper::unload()
{
    m_loaded = false;
    if (!m_object)
        return;
    m_object->detach();
    // Requests find no object from here on, but its destruction waits for the event loop. An
    // unload reached from one of the softphone's own events would otherwise destroy it in the
    // middle of its call.
    m_released = std::move(m_object);
    QTimer::singleShot(0, this, [this] { m_released.reset(); });
}

// Leaves the last known state as it was when there is no account or its state cannot be read.
void Zoiper::readRegistration() const
{
    const QStringList accounts = m_object->accountList();
    if (accounts.isEmpty())
        return;
    if (const std::optional<qint32> state = m_object->registrationState(accounts.first()))
        m_registration = *state;
}

// Asks the softphone afresh at each call; without an object it answers from the last state read.
bool Zoiper::RegisiterOk() const
{
    if (m_object)
        readRegistration();
    return m_registration == kRegistered;
}

// The request text serves only the log line written when there is no softphone. Callers must test
// the result for null.
SoftphoneRoles* Zoiper::object(const QString& request) const
{
    if (!m_object)
        m_s.logs.TraceInfo(QStringLiteral(" Softphone : ") + request + QStringLiteral(" (non disponible)"));
    return m_object.get();
}

qint32 Zoiper::firstLineIn(qint32 state) const
{
    for (qint32 n = 1; n <= kSoftphoneLines; ++n) {
        if (platform::val(m_lines[size_t(indexOf(n))].Etat) == state)
            return n;
    }
    return 0;
}

// The ringing line comes from the stored events, not from a question to the softphone; 0 means
// none is ringing, and nothing is answered.
qint32 Zoiper::Fct_Answer()
{
    SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_Answer"));
    const qint32 line = firstLineIn(linestate::kRinging);
    if (softphone && line != 0)
        softphone->answer(indexOf(line));
    return line;
}

qint32 Zoiper::Fct_FindComActive()
{
    SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_FindComActive"));
    return softphone ? softphone->activeLine() + 1 : 0;
}

qint32 Zoiper::LineDialing() { return firstLineIn(linestate::kDialling); }

void Zoiper::Fct_Hold(qint32 line)
{
    SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_Hold %1").arg(line));
    if (!softphone)
        return;
    // hold() acts on the active line, so the wanted line is selected first; 0 leaves the choice to
    // whichever line is active.
    if (line > 0)
        softphone->selectLine(indexOf(line));
    softphone->hold();
}

void Zoiper::Fct_Retreive(qint32 line)
{
    SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_Retreive %1").arg(line));
    if (!softphone)
        return;
    if (indexOf(line) == softphone->activeLine()) {
        softphone->hold();
    } else if (line == 0) {
        softphone->selectLine(1);
        softphone->selectLine(0);
    } else {
        softphone->selectLine(indexOf(line));
    }
}

void Zoiper::Fct_Call(const QString& number)
{
    if (SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_Call ") + number))
        softphone->dial(number, QString());
}

void Zoiper::Fct_VaVient(qint32 line)
{
    SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_VaVient %1").arg(line));
    if (!softphone)
        return;
    // The hold has to come before the selection: afterwards it would act on the line just chosen
    // instead of the one being left.
    softphone->hold();
    softphone->selectLine(indexOf(line));
}

void Zoiper::Fct_Transfert(qint32 heldLine, qint32 activeLine)
{
    if (SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_Transfert %1 %2").arg(heldLine).arg(activeLine)))
        softphone->transfer(indexOf(heldLine), indexOf(activeLine));
}

void Zoiper::Fct_ClearCAll(qint32 line)
{
    if (SoftphoneRoles* softphone = object(QStringLiteral("Zoiper.Fct_ClearCAll %1").arg(line)))
        softphone->hangUp(line == 0 ? 0 : indexOf(line));
    // Sent even when there is no softphone to hang up.
    m_s.sender.EnvoyerServeur(common::opcode::CDE_CSTA, softphoneNotice());
}

void Zoiper::OnExit(qint32 code, const QString& text)
{
    m_s.logs.TraceInfo(QStringLiteral("Ob_Zoiper_OnExit Code : ") + QString::number(code) + QStringLiteral(" - ")
                       + text);
    Q_EMIT agentLogOffRequested();
}

void Zoiper::OnLineStateEvent(qint32 index, qint32 state, const QString& number)
{
    // The index comes from the softphone and is used directly in the line table, so one outside 0
    // to 5 is dropped.
    if (index < 0 || index >= kSoftphoneLines)
        return;
    ZoiperLigneRecord& record = m_lines[size_t(index)];
    // Kept as text, which firstLineIn turns back into a number: state 5 on index 2 makes
    // LineDialing answer 3.
    record.Etat = QString::number(state);
    record.Numero = number;
}

void Zoiper::OnRegistrationEvent(const QString& account, qint32 code)
{
    // The code is logged but not stored; m_registration changes when readRegistration next asks
    // the softphone.
    m_s.logs.TraceInfo(QStringLiteral("Ob_Zoiper_OnRegistrationEvent  code : ") + QString::number(code)
                       + QStringLiteral(" Account : ") + account);
    m_s.sender.EnvoyerServeur(common::opcode::CDE_CSTA, softphoneNotice());
}

void Zoiper::OnUnregistrationEvent(const QString& account, qint32 code)
{
    // Stays empty for an unknown code. The log-off below is requested whatever the outcome, a
    // rejected one included.
    QString outcome;
    if (code == unregistration::kSuccessful)
        outcome = QStringLiteral(" successful.");
    else if (code == unregistration::kRejected)
        outcome = QStringLiteral(" rejected.");
    else if (code == unregistration::kTimeout)
        outcome = QStringLiteral(" timeout.");
    m_s.logs.TraceInfo(QStringLiteral("Ob_Zoiper_OnUnregistrationEvent  ")
                       + QStringLiteral(" Zoiper Unregisration of account : ") + account + outcome);
    Q_EMIT agentLogOffRequested();
}

} // namespace dalvora::integrations
