#pragma once
// The agent window's logic over fakes of the link, the applications and the clock.
#include "agent/agentevents.h"
#include "agent/agentlink.h"
#include "agent/connectfrm.h"
#include "agent/timeofday.h"
#include "cti/forwardingprofile.h"
#include "cti/menumodel.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/durations.h"
#include "foundation/serversender.h"
#include "tests/support/foundationfixture.h"

namespace dalvora::test {

class FakeAgentLink final : public agent::AgentLink, public cti::ForwardingProfile {
public:
    bool FlagInitConnexion() const override { return initConnexion; }
    bool FlagConnexionOK() const override { return connexionOK; }
    bool FlagStat() const override { return stat; }
    bool FlagRenvPause() const override { return renvPause; }
    QString NomAppelant() const override { return nomAppelant; }
    QString InfoTacheACD() const override { return taskInfo; }
    QString NumeroMessagerie() const override { return numeroMessagerie; }
    // The field starts true, so a test can tell that this was called.
    void ClearEtatACDPrecedent() override { etatACDPrecedent = false; }
    void CloseLinkWindow() override { ++linkWindowCloses; }
    bool FlagRenvoi() const override { return true; }

    bool initConnexion = false;
    bool connexionOK = false;
    bool stat = false;
    bool renvPause = false;
    QString nomAppelant;
    QString taskInfo;
    QString numeroMessagerie = QStringLiteral("8888");
    bool etatACDPrecedent = true;
    int linkWindowCloses = 0;
};

class FakePublisher final : public agent::AgentEventPublisher {
public:
    // State 3 is recorded as "10|3|"; events keep the order in which they were published.
    void EnvoyerEvtAgentACD(qint16 etat) override { events << QStringLiteral("10|%1|").arg(etat); }
    void EnvoyerEvtVYLQuit() override { events << QStringLiteral("17|"); }
    QStringList events;
};

class FakeTimeOfDay final : public agent::TimeOfDay {
public:
    double secondsSinceMidnight() const override { return seconds; }
    // 36000 / 3600 = 10, so the clock stands at 10:00 until a test moves it.
    double seconds = 36000;
};

class FakeSocket final : public foundation::SocketHolder, public foundation::FrameSink {
public:
    // The const method has to hand out a writable sink, hence the cast; present = false gives the
    // null answer of a missing connection.
    foundation::FrameSink* ObjSocket() const override { return present ? const_cast<FakeSocket*>(this) : nullptr; }
    quint64 connectionNumber() const override { return 1; }
    void SendSocket(int, const QString&) override {}
    bool present = true;
};

// T<n> for every text the agent window uses.
inline std::map<int, QString> agentTexts()
{
    std::map<int, QString> t;
    // 1400 gives "T1400", so an expected text shows which number was looked up.
    for (const int n : {1, 277, 704, 1400, 1401, 1402, 1403, 1404, 1405, 1406, 1407, 1417, 1418, 1419,
                        1423, 1424, 1425, 1426, 1427, 1428, 1429, 1510, 1600, 7828, 7829, 7830, 7831,
                        7832, 7833, 540, 541, 542, 543, 544, 545, 546, 547, 548, 549})
        t[n] = QStringLiteral("T%1").arg(n);
    return t;
}

class AgentFixture {
public:
    AgentFixture()
    {
        // This body runs after the members are built, so frm's constructor has already run with
        // the default durations.
        durations.pauseForwardWait = 0;
        durations.agentQuitPause = 0;
    }

    // Members are built in this order and destroyed in reverse: forwardings needs sender, link and
    // the menu, and frm needs forwardings, so frm stays last.
    FoundationFixture f{agentTexts()};
    RecordingSender sender;
    FakeSocket socket;
    FakeAgentLink link;
    FakePublisher applications;
    FakeTimeOfDay timeOfDay;
    foundation::Durations durations;
    cti::Pabx pabx;
    cti::MenuModel callNotificationMenu;
    cti::TabRenvoi forwardings{f.settings, sender, f.texts, link, callNotificationMenu};
    agent::ConnectFRM frm{{f.logs, f.texts, f.settings, sender, socket, forwardings, pabx, link,
                           applications, timeOfDay, durations}};
};

} // namespace dalvora::test
