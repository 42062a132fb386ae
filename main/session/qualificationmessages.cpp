/*
 * Turns the server's qualification and pause messages into table entries and window requests.
 * reception() picks a handler by opcode, and the handlers read their fields through ServerFields
 * in the order the message gives them. Codes go into the shared QualificationCodes, pause reasons
 * to an optional peer. A window request depends on what came before it: the group must already
 * have a record there, made by its first code.
 */
#include "qualificationmessages.h"

#include "acdpeers.h"
#include "qualificationcodes.h"
#include "serverfields.h"
#include "common/opcodes.h"
#include "foundation/logs.h"

namespace dalvora::session {

QualificationMessages::QualificationMessages(QualificationCodes& codes, const foundation::Logs& logs, Peers peers,
                                             QObject* parent)
    : QObject(parent), m_codes(codes), m_logs(logs), m_peers(peers)
{
}

void QualificationMessages::reception(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case common::opcode::kQualificationWindow: showQualification(StrData); break;
    case common::opcode::ACD_VYL_INIT_QUALIF: initQualif(StrData); break;
    case common::opcode::kPauseReason: pauseReason(StrData); break;
    case common::opcode::kPauseReasonsEnd:
        // Stray data is traced but does not hold back the end of the list.
        ServerFields::expectNone(Opcode, StrData, m_logs);
        if (m_peers.pauses)
            m_peers.pauses->EndOfList();
        break;
    case common::opcode::ACD_VYL_INIT_QUALIF_OUT:
    case common::opcode::ACD_VYL_INIT_QUALIF_IN: initQualifInOut(Opcode, StrData); break;
    default: break;
    }
}

void QualificationMessages::initQualif(QString& StrData)
{
    // Works on StrData itself, so each read removes a field from the caller's string; all three
    // are read before the test below.
    ServerFields fields(common::opcode::ACD_VYL_INIT_QUALIF, StrData, m_logs);
    const std::optional<qint32> acd = fields.int32("num_acd");
    const std::optional<qint32> code = fields.int32("num_qualif");
    const QString text = fields.text("text_qualif");
    // Empty here means a number outside 32 bits. A blank or missing number reads as 0 and passes.
    if (!acd || !code)
        return;
    m_logs.TraceInfo(QStringLiteral("ACD_VYL_INIT_QUALIF num_acd : ") + QString::number(*acd)
                     + QStringLiteral(" - num_qualif: ") + QString::number(*code)
                     + QStringLiteral(" - text_qualif :") + text);
    m_codes.addAcd(*acd, *code, text);
}

void QualificationMessages::initQualifInOut(int Opcode, QString& StrData)
{
    ServerFields fields(Opcode, StrData, m_logs);
    const std::optional<qint32> code = fields.int32("num_qualif");
    const QString text = fields.text("text_qualif");
    if (!code)
        return;
    // Both messages have the same layout, so the opcode alone tells which table the code belongs
    // to.
    const bool out = Opcode == common::opcode::ACD_VYL_INIT_QUALIF_OUT;
    if (out)
        m_codes.addOut(*code, text);
    else
        m_codes.addIn(*code, text);
    m_logs.TraceInfo((out ? QStringLiteral("ACD_VYL_INIT_QUALIF_OUT") : QStringLiteral("ACD_VYL_INIT_QUALIF_IN"))
                     + QStringLiteral("   - num_qualif: ") + QString::number(*code)
                     + QStringLiteral(" - text_qualif :") + text);
}

void QualificationMessages::pauseReason(QString& StrData)
{
    ServerFields fields(common::opcode::kPauseReason, StrData, m_logs);
    const std::optional<qint32> position = fields.int32("position");
    const std::optional<qint32> code = fields.int32("code");
    const QString label = fields.text("libelle");
    if (!position || !code)
        return;
    // Also stops a blank or missing position, which int32() reads as 0. Positions 1 and 10000 are
    // the first and last accepted.
    if (*position < 1 || *position > kMaxPauseIndex) {
        m_logs.TraceInfo(QStringLiteral(" Opcode 533 : position de motif refusée : ") + QString::number(*position));
        return;
    }
    if (m_peers.pauses)
        m_peers.pauses->AddReason(*position, *code, label);
}

void QualificationMessages::showQualification(QString& StrData)
{
    ServerFields fields(common::opcode::kQualificationWindow, StrData, m_logs);
    const std::optional<qint16> acd = fields.int16("num_acd");
    if (!acd)
        return;
    // The index goes to the window instead of the record. Records are only appended, so it keeps
    // naming the same group until reset() empties the table.
    const int index = m_codes.indexOf(*acd);
    if (index == 0)
        return;
    // Without a call peer the result is the same as with no call in progress.
    const std::optional<CallInCommunication> call =
        m_peers.calls ? m_peers.calls->ChercherComEnCours() : std::nullopt;
    // The window is requested either way; with no call its four labels are empty, while the index
    // still selects the group's codes.
    if (call)
        Q_EMIT qualificationWindowRequested(index, call->Numero, call->Texte, call->NomAcd,
                                            QString::number(call->RefCom));
    else
        Q_EMIT qualificationWindowRequested(index, QString(), QString(), QString(), QString());
}

} // namespace dalvora::session
