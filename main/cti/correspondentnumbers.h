#pragma once
// The correspondent's line of a call: the number rewritten to the form the station dials
// and looks up (NormaliserNumero), the caller identified and the display text built
// (AfficherNumero), and the name of a bare number (LibelleNumero).
#include "common/opcodes.h"
#include "cti/decoderports.h"
#include "cti/numberroutines.h"

#include <QHash>
#include <QObject>

namespace dalvora::foundation {
class AgentIdentity;
class ServerSend;
class Settings;
class SocketHolder;
} // namespace dalvora::foundation

namespace dalvora::cti {

class CorrespondentDirectory;
class IdentificationRequests;
class TabCom;

class CorrespondentNumbers final : public QObject, public CorrespondentDisplay {
    Q_OBJECT
public:
    static constexpr qsizetype kLengthWithoutArea = 9;

    struct Peers {
        TabCom& calls;
        const foundation::Settings& settings;
        const foundation::AgentIdentity& identity; // NAMEBV
        // Tel of the agent's profile (the link owns it); filled from the setting when empty.
        QString& tel;
        const CorrespondentDirectory& directory;
        IdentificationRequests& identification;
        CrmLink* crm; // nullptr while no CRM link exists
        // Opcode 634 goes straight to the connection object, when there is one.
        const foundation::SocketHolder& socket;
        // EnvoyerInfoServeur (opcode 9994) and Flag_9993.
        foundation::ServerSend& serverSend;
    };

    CorrespondentNumbers(DiallingPlan plan, Peers peers, QObject* parent = nullptr);

    void NormaliserNumero(qint32 index) override;
    QString AfficherNumero(qint32 index, bool mode) override;
    QString LibelleNumero(const QString& numberValue) override;
    QString FormaterAffichageTel(const QString& numberValue) const override;

    // The subscriber's name for a called number: empty for none, the agent's own number,
    // an ACD ("-...") or when AffAppel is not "Oui"; the number itself when no subscriber
    // has it.
    QString NomAbonneAppele(const QString& numberValue) const;

    const DiallingPlan& plan() const { return m_plan; }

private:
    // An unnamed caller is looked up in the directory at each display, so that a contact
    // saved meanwhile by any program is seen; within one event, the first answer for a
    // number stands for that event's later displays of it.
    void eventBegun() override;
    void eventEnded() override;
    QString directoryName(const QString& numberValue);

    void identifier(qint32 index, bool mode);
    void requestServerIdentification(qint32 index);
    QString acdSuffix(qint32 index) const;

    DiallingPlan m_plan;
    Peers m_peers;
    int m_events = 0; // events being handled, one within another during a wait
    QHash<QString, QString> m_eventNames; // the directory's answers in the innermost one
};

} // namespace dalvora::cti
