/*
 * Builds the state that a test of the forwarding and deflection code starts from. A test sets the
 * public fields of the fakes or stores values with setParam(), passes the objects on through
 * services(), then reads the outcome back from the recorders and from param(). All of this works
 * on the one set of members in FeatureFixture, so a field changed by a test shows in the fake's
 * next answer.
 */
#pragma once
// The call features over the foundation of the tests: the dictionary texts they show, the
// profile, the subscriber list, the agent's pause entries and the menu's cancel entries as
// recording fakes, and what they send recorded as frames.
#include "cti/menumodel.h"
#include "cti/pabx.h"
#include "cti/forwardingprofile.h"
#include "cti/tabrenvoi.h"
#include "features/forwardingpeers.h"
#include "features/renvoiposte.h"
#include "foundation/durations.h"
#include "session/acdpeers.h"
#include "session/acdpeers.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/scriptedquestions.h"

#include <vector>

namespace dalvora::test {

// The order of the assignments counts, since later ones overwrite earlier ones: 364 and 365 first
// get "T364" and "T365", then their words, and 542 and 543 replace the "Renvoi 2" and "Renvoi 3"
// that the last loop has just written.
inline std::map<int, QString> functionTexts()
{
    std::map<int, QString> t;
    for (const int n : {10, 11, 13, 100, 215, 217, 265, 266, 267, 268, 269, 310, 311, 312, 540})
        t[n] = QStringLiteral("T%1").arg(n);
    for (int n = 346; n <= 365; ++n)
        t[n] = QStringLiteral("T%1").arg(n);
    t[145] = QStringLiteral("Pas de messagerie");
    t[146] = QStringLiteral("Superviseur");
    t[364] = QStringLiteral("Pas un numero");
    t[365] = QStringLiteral("Renvoi");
    for (int k = 1; k <= 9; ++k)
        t[540 + k] = QStringLiteral("Renvoi %1").arg(k);
    t[542] = QStringLiteral("Externes vers");
    t[543] = QStringLiteral("Internes vers");
    return t;
}

// Both spellings of the forwarding flag answer from the same field, so the two interfaces cannot
// disagree within a test.
class FakeAccount final : public features::ForwardingAccount, public cti::ForwardingProfile {
public:
    bool Flag_Renvoi() const override { return forwarding; }
    bool FlagRenvoi() const override { return forwarding; }
    bool Flag_Supervision() const override { return supervision; }
    QString NumeroMessagerie() const override { return voiceMail; }
    bool forwarding = true;
    bool supervision = false;
    QString voiceMail = QStringLiteral("8888");
};

class FakeSubscribers final : public features::ForwardingSubscriberList {
public:
    // The count bounds subscriber(): its index goes straight into the vector and must lie from 0
    // to NbAbonnes() - 1.
    qsizetype NbAbonnes() const override { return qsizetype(list.size()); }
    features::ForwardingSubscriber subscriber(qsizetype i) const override { return list[std::size_t(i)]; }
    std::vector<features::ForwardingSubscriber> list;
};

// The agent's pause entries, recorded by name.
class FakeAgent final : public session::AgentStateOwner {
public:
    void setAgentACD(qint32) override {}
    void setSelectIcone(qint32) override {}
    void MnuDeconnexion_Click() override { clicks << QStringLiteral("Deconnexion"); }
    void MnuPostTraitement_Click() override { clicks << QStringLiteral("PostTraitement"); }
    void MnuPauseCafe_Click() override { clicks << QStringLiteral("PauseCafe"); }
    QStringList clicks;
};

class FakeCancelEntries final : public features::ForwardingCancelEntries {
public:
    void showForwardingCancel(const QString& content) override { captions << content; }
    QStringList captions;
};

struct FeatureFixture {
    QString param(const QString& key) const { return f.settings.LireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL"), key); }
    void setParam(const QString& key, const QString& value)
    {
        f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL"), key, value);
    }
    features::ForwardingServices services()
    {
        return {f.settings, f.texts, questions, sender, pabx, account, subscribers, agent, cancel};
    }

    // Members are built in the order they stand here. The last one takes the settings, the texts,
    // the sender, the account and the menu in its initialiser, so it has to stay below them.
    FoundationFixture f{functionTexts()};
    RecordingSender sender;
    ScriptedQuestions questions;
    cti::Pabx pabx;
    FakeAccount account;
    FakeSubscribers subscribers;
    FakeAgent agent;
    FakeCancelEntries cancel;
    cti::MenuModel callMenu;
    cti::TabRenvoi forwardings{f.settings, sender, f.texts, account, callMenu};
};

} // namespace dalvora::test
