#pragma once
// The communication window's tools for the selected call: the customer card, the customer
// code copy, keeping the recording and the supervisors' help.
#include <QObject>
#include <QString>
#include <QUrl>

namespace dalvora::foundation {
class AcdTable;
class AgentIdentity;
class Logs;
class ProgramLauncher;
class Settings;
class SocketHolder;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::cti { class TabCom; }

namespace dalvora::calls {

class CallContext;

// What the customer card reaches outside the calls subsystem.
class CustomerCardPorts {
public:
    virtual ~CustomerCardPorts() = default;
    virtual void copyToClipboard(const QString& text) = 0;
    // Application event 12.
    virtual void EnvoyerViewDataCTI(const QString& reference, const QString& numberValue, const QString& called) = 0;
    virtual void Fiche_AssetManager(const QString& codeClient) = 0;
    // The card of a CRM link of kind 1 to 4 (Outlook, GoldMine, ServiceCenter, Maximizer).
    virtual void crmCard(int kind, qint32 index) = 0;
    // OuvrirFicheClient: true when the customer sheet was started.
    virtual bool OuvrirFicheClient(const QString& numberValue) = 0;
    // A business application registered through the application interface.
    virtual bool applicationRegistered() const = 0;
    // The agent's profile leaves the directory available.
    virtual bool directoryAvailable() const = 0;
};

// APPLI_URL / APPLI_CMDE templates: "%1" s, "%2" the customer code, "%3" the called number,
// "%4" the agent's mailbox; each value is encoded for its place (percent-encoding in an
// address, one argument in a command).
QString cardAddress(const QString& pattern, const QString& s, const QString& code, const QString& called,
                     const QString& mailboxNumber);
QStringList cardCommand(const QString& pattern, const QString& s, const QString& code, const QString& called,
                          const QString& mailboxNumber);
// The addresses a card may open: http and https only.
bool isWebAddress(const QUrl& url);

class CallTools : public QObject {
    Q_OBJECT
public:
    struct Peers {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        const foundation::AgentIdentity& identity;
        const foundation::AcdTable& tabAcd;
        const cti::TabCom& calls;
        const foundation::SocketHolder& socket;
        const CallContext& context;
        foundation::ProgramLauncher& launcher;
        CustomerCardPorts& ports;
    };

    explicit CallTools(Peers peers, QObject* parent = nullptr);

    // CdeCopy, and Ctrl+Shift+Z: selection is the selected call's record index, 0 for none.
    void CdeCopy_Click(qint32 selection);
    void CopyCodeClient_Click(qint32 selection);
    // On the call in communication; the agent menu's recorder entry runs it too.
    void Cde_Enregistreur_Click();
    void Cde_AideSup_Click(qint32 selection);

Q_SIGNALS:
    // FormInfo: a notice with that text.
    void noticeRequested(const QString& text);
    // FormListSUP: loaded, then shown with its Tag "1" once the request left.
    void supervisorListRequested();
    // FormAnnuaireVYL: a new contact with that number.
    void newContactRequested(const QString& numberValue);

private:
    bool callInfo(qint32 selection) const;
    void cardWithoutApplication(qint32 k);

    Peers m_p;
};

} // namespace dalvora::calls
