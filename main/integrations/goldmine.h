#pragma once
// The conversations with GoldMine over the DDE label: the search of a caller's number in its
// main contacts and additional contacts, the screen-pop of the account found, and the history
// entry of a call. GoldMine answers open requests with record handles; every value from a
// call is cleaned before it goes into a command.
#include <QString>

namespace dalvora::platform { class DdeLink; }
namespace dalvora::foundation { class Settings; }
namespace dalvora::cti { class CrmLink; }

namespace dalvora::integrations {

class TraceCrm;

// What the GoldMine conversations read of a call record.
struct GoldmineCall {
    QString CompteGoldmine; // empty: not looked up yet; "-1": looked up without result
    bool AppelEntrant = false;
};

class ConversationGoldMine {
public:
    inline static const QString kContact1 = QStringLiteral("Contact1");
    inline static const QString kContsupp = QStringLiteral("Contsupp");

    struct Services {
        platform::DdeLink& lab;
        const foundation::Settings& settings;
        const cti::CrmLink& crm; // AppliInformatique
        TraceCrm& trace;
    };

    explicit ConversationGoldMine(Services services) : m_s(services) {}

    // RechercheGoldmine: the caller's account, or empty; company and contact are filled when a
    // record is found.
    QString RechercheGoldmine(const QString& phone, QString& company, QString& contact, const GoldmineCall& callInfo);
    // The screen-pop of the call's account in the file of the last search, then its history.
    void openCard(const GoldmineCall& callInfo);
    void HistoriqueGoldmine(const GoldmineCall& callInfo);

    // TableGoldmine: the file where the last search found the caller, or empty.
    const QString& TableGoldmine() const { return m_table; }
    void setTableGoldmine(const QString& table) { m_table = table; }

private:
    QString request(const QString& item);
    bool execute(const QString& commandText);
    void traceLine(const QString& line);
    // Step "open Contact1": the handle, empty when GoldMine gave none.
    QString openContact1();
    void shutDown(const QString& h1, const QString& h2);

    Services m_s;
    QString m_table;
};

} // namespace dalvora::integrations
