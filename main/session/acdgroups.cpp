/*
 * Decodes the server's group messages, one record at a time, and keeps the agent's table in step
 * with a count that lives in the session, outside the table. reception picks the decoder by
 * opcode; a decoder that gets no value for a number it needs returns before it touches a table. A
 * group must be in the agent's table before a withdrawal or a return can act on it, since those
 * messages only flip FlagACD on a stored record. Signals go out after the table has changed, so a
 * receiver already reads the new contents.
 */
#include "acdgroups.h"

#include "link/linkflags.h"
#include "linksession.h"
#include "serverfields.h"
#include "common/opcodes.h"
#include "foundation/logs.h"

#include <algorithm>

namespace dalvora::session {

namespace {
const QString kTrue = QStringLiteral("T");
} // namespace

// The count can be changed without the vector knowing, so it is clamped to what is stored: a
// session count of 5 over 3 records gives 3, a negative one gives 0.
int AcdAgentTable::NbACDAgent() const
{
    return std::clamp(m_session.NbACDAgent, 0, int(m_records.size()));
}

// Records past the count stay invisible even while the vector still holds them. The pointer leads
// into the vector, so it must not be kept across addEntry or wipe.
foundation::ACDRecord* AcdAgentTable::find(qint32 numAcd)
{
    const int n = NbACDAgent();
    for (int i = 0; i < n; ++i) {
        if (m_records[std::size_t(i)].NumACD == numAcd)
            return &m_records[std::size_t(i)];
    }
    return nullptr;
}

// With 3 records stored and the count reset to 0, the resize drops all 3, the new record becomes
// index 1 and the count becomes 1.
void AcdAgentTable::addEntry(const foundation::ACDRecord& record)
{
    // Records left from before the last reset of the count go.
    m_records.resize(std::size_t(NbACDAgent()));
    m_records.push_back(record);
    m_session.NbACDAgent = int(m_records.size());
}

void AcdAgentTable::wipe()
{
    m_session.NbACDAgent = 0;
    m_records.clear();
}

AcdGroupMessages::AcdGroupMessages(const link::LinkFlags& flags, foundation::AcdTable& TabACD, AcdAgentTable& TabACDAgent,
                                   const foundation::Logs& logs, QObject* parent)
    : QObject(parent), m_flags(flags), m_tabAcd(TabACD), m_tabAcdAgent(TabACDAgent), m_logs(logs)
{
}

void AcdGroupMessages::reception(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case common::opcode::kAgentAcdGroup: agentGroup(StrData); break;
    case common::opcode::kAcdGroupWithdrawn:
    case common::opcode::kAcdGroupRejoined: withdrawal(Opcode, StrData); break;
    case common::opcode::kSiteAcdGroup: siteGroup(StrData); break;
    default: break;
    }
}

void AcdGroupMessages::siteGroup(QString& StrData)
{
    ServerFields fields(common::opcode::kSiteAcdGroup, StrData, m_logs);
    const std::optional<qint16> num = fields.int16("num_acd");
    if (!num)
        return;
    foundation::ACDRecord record;
    record.NumACD = *num;
    record.NomACD = fields.text("nom_acd");
    // Only the text protocol carries these two fields; otherwise the record keeps its own defaults
    // for them.
    if (m_flags.Flag_ProtocoleTexte()) {
        const std::optional<qint32> numberValue = fields.int32("numero_acd");
        if (!numberValue)
            return;
        record.NumeroACD = *numberValue;
        record.FlagACD = fields.text("attente") == kTrue;
        if (record.FlagACD)
            m_attenteAcd = true;
    }
    m_tabAcd.add(record);
}

void AcdGroupMessages::agentGroup(QString& StrData)
{
    ServerFields fields(common::opcode::kAgentAcdGroup, StrData, m_logs);
    const std::optional<qint16> num = fields.key16("num_acd");
    if (!num)
        return;
    foundation::ACDRecord record;
    record.NumACD = *num;
    // In this table FlagACD means withdrawn from the group, whereas siteGroup fills the same field
    // from "attente".
    record.FlagACD = fields.text("retire") == kTrue;
    record.NomACD = fields.text("nom_acd");
    m_tabAcdAgent.addEntry(record);
    Q_EMIT receptionMenuShown();
    Q_EMIT agentGroupAdded();
}

void AcdGroupMessages::withdrawal(int Opcode, QString& StrData)
{
    ServerFields fields(Opcode, StrData, m_logs);
    const std::optional<qint32> num = fields.key32("num_acd");
    if (!num)
        return;
    foundation::ACDRecord* record = m_tabAcdAgent.find(*num);
    // A group that the agent's table doesn't hold changes nothing and raises no signal.
    if (!record)
        return;
    if (Opcode == common::opcode::kAcdGroupWithdrawn) {
        record->FlagACD = true;
        Q_EMIT agentGroupWithdrawn(*num);
    } else {
        record->FlagACD = false;
        Q_EMIT agentGroupRestored(*num);
    }
}

} // namespace dalvora::session
