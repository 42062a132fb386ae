#pragma once
// The ACD group lists that the server sends after the login, one group per message: the
// site's groups (541) into TabACD, and the agent's own groups (538) into TabACDAgent, from
// which the agent is then withdrawn (539) or put back (540). The ACD administration window
// and the tray menu follow the signals.
#include "dispatchhandlers.h"
#include "foundation/acdtable.h"

#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::foundation { class Logs; }

namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

struct LinkSession;

// TabACDAgent, records 1 to NbACDAgent. The count is the session's: the login and every
// login acceptance set it to 0, which empties the table.
class AcdAgentTable {
public:
    explicit AcdAgentTable(LinkSession& session) : m_session(session) {}

    int NbACDAgent() const;
    // Record index, 1 to NbACDAgent.
    const foundation::ACDRecord& record(int index) const { return m_records.at(std::size_t(index - 1)); }
    // The first record of the group, from index 1 up; null when none.
    foundation::ACDRecord* find(qint32 numAcd);
    // NbACDAgent + 1; the table ends at the new record.
    void addEntry(const foundation::ACDRecord& record);
    void wipe();

private:
    LinkSession& m_session;
    std::vector<foundation::ACDRecord> m_records;
};

class AcdGroupMessages : public QObject, public BinaryMessageHandler {
    Q_OBJECT
public:
    AcdGroupMessages(const link::LinkFlags& flags, foundation::AcdTable& TabACD, AcdAgentTable& TabACDAgent,
                     const foundation::Logs& logs, QObject* parent = nullptr);

    void reception(int Opcode, QString& StrData) override;

    // Flag_AttenteACD: the queue displays use the wallboard style; once set, for the run.
    bool Flag_AttenteACD() const { return m_attenteAcd; }

Q_SIGNALS:
    // The tray menu entry mnu_reception_appelsACD is made visible.
    void receptionMenuShown();
    // A group of the agent arrived: FormListeACDAdmin rebuilds its grid (AfficheACD) when
    // open, otherwise it is opened, not modal.
    void agentGroupAdded();
    // The agent left the group: Desactiver(group) on the open administration window.
    void agentGroupWithdrawn(qint32 group);
    // The agent is back in the group: Activer(group).
    void agentGroupRestored(qint32 group);

private:
    void siteGroup(QString& StrData);                      // 541
    void agentGroup(QString& StrData);                     // 538
    void withdrawal(int Opcode, QString& StrData);         // 539, 540

    const link::LinkFlags& m_flags;
    foundation::AcdTable& m_tabAcd;
    AcdAgentTable& m_tabAcdAgent;
    const foundation::Logs& m_logs;
    bool m_attenteAcd = false;
};

} // namespace dalvora::session
