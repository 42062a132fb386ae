#pragma once
// The mail client's automation class over the studio fixture: its own studio handler that
// hands the server's studio messages to the class, a recording client, the link and agent
// state as the test sets them, a call table, a recording sender and softphone, and the
// waits cut to a few milliseconds.
#include "tests/support/callsfixture.h"
#include "tests/support/studiofixture.h"
#include "cti/decoderports.h"
#include "voicemail/apiexch.h"

#include <functional>

namespace dalvora::test {

// The registered mail client: each callback recorded as "EvtEtatStudio(n)", "EvtFinPlay",
// "EvtAppelTel(n)".
class RecordedMailClient final : public voicemail::ClientExch {
public:
    RecordedMailClient(QStringList& events, QString owner = QStringLiteral(":1.1"))
        : m_events(events), m_owner(std::move(owner))
    {
    }
    const QString& owner() const override { return m_owner; }
    void EvtEtatStudio(qint32 etat) override { m_events << QStringLiteral("EvtEtatStudio(%1)").arg(etat); }
    std::optional<QString> EvtFinPlay() override
    {
        m_events << QStringLiteral("EvtFinPlay");
        return failure;
    }
    void EvtAppelTel(qint32 resultat) override { m_events << QStringLiteral("EvtAppelTel(%1)").arg(resultat); }

    std::optional<QString> failure;

private:
    QStringList& m_events;
    QString m_owner;
};

// The agent window and the link; arming the connection timer runs onArm.
struct FakeMailClientLink final : voicemail::ExchConnection {
    bool Flag_CnxAcceptee() const override { return accepted; }
    void armTimerConnect() override
    {
        ++armed;
        if (onArm)
            onArm();
    }
    bool connectionWindow() const override { return window; }
    qint32 AgentACD() const override { return agentState; }

    bool accepted = true;
    bool window = true;
    qint32 agentState = 1;
    int armed = 0;
    std::function<void()> onArm;
};

// Application event 4 as "numero|resultat", which the program also hands to the client.
struct RecordedCallResults final : cti::ApplicationEvents {
    void EnvoyerAppelTelephonique(const QString&, const QString&) override {}
    void EnvoyerResultatAppel(const QString& numberValue, qint32 resultat) override
    {
        results << numberValue + QLatin1Char('|') + QString::number(resultat);
    }
    void EnvoyerJournalAppelant(const QString&, const QString&) override {}
    void EnvoyerCommunicationTelephonique(const QString&, const QString&) override {}
    void EnvoyerFinCommunicationTelephonique(const QString&, const QString&) override {}
    void EnvoyerEvtCsta(const QString&, const QString&, const QString&, const QString&) override {}
    void EnvoyerEvtScriptACD(const QString&) override {}
    void EnvoyerEvtCallACD(const QString&, const QString&, const QString&) override {}
    std::optional<QString> simulatedLineCallText(qint32) const override { return std::nullopt; }

    QStringList results;
};

struct ApiExchFixture : StudioFixture {
    explicit ApiExchFixture(const std::map<int, QString>& texts = {}) : StudioFixture(texts)
    {
        durations.mailClientWait = 150;
        durations.subscriberListWait = 200;
        durations.mailClientPoll = 5;
        softphone.active = false;
    }

    // A client registered under that bus name; its callbacks go to events.
    RecordedMailClient& registerClient(const QString& owner = QStringLiteral(":1.1"))
    {
        auto client = std::make_unique<RecordedMailClient>(events, owner);
        RecordedMailClient& c = *client;
        exch.Connexion(std::move(client));
        return c;
    }
    // The server's studio message through the handler that hands it to the class.
    void server(int opcode)
    {
        QString data;
        studioExch.reception(opcode, data);
    }
    // The subscriber list (binary 207) with Anna at mailbox 300, mail anna@example.org.
    void subscriberList() { binary(207, QStringLiteral("00013" "300" "04Anna" "|anna@example.org|")); }

    QStringList events;
    FakeMailClientLink link;
    RecordedCallResults callResults;
    ManualClock clock;
    cti::TabCom calls{clock, durations};
    RecordingSender sender;
    FakeSoftphone softphone;
    QString countryPrefix = QStringLiteral("33");
    voicemail::ApiExch exch{{tables, session, commandSet, playback, peers2, peers2},
                            {link, calls, sender, &softphone, peers2, countryPrefix, callResults},
                            {f.settings, f.logs, f.texts, questions, durations}};
    voicemail::Studio studioExch{{session, commandSet, watch, f.settings, f.texts, durations, exch, mailboxLogic, dialogs,
                                  greetings}};
};

} // namespace dalvora::test
