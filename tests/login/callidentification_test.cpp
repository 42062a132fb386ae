// The identification of an incoming call (opcodes 10 and 11) and the results for the local
// line clients (279), through the binary dispatcher.
#include "tests/support/dispatchfixture.h"

#include "foundation/startup.h"
#include "session/acdpeers.h"
#include "session/callidentification.h"
#include "session/simulatedlineresults.h"
#include "platform/sound.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Notes each beep as frequency/duration, so a test can compare tones and their order as plain
// strings.
class Tones final : public platform::Sound {
public:
    bool playWav(const QString&) override { return false; }
    int audioOutputCount() const override { return 1; }
    void beep(int frequency, int ms) override { played << QStringLiteral("%1/%2").arg(frequency).arg(ms); }
    QStringList played;
};

class Agent final : public session::AgentStateOwner {
public:
    void setAgentACD(qint32 state) override { states.push_back(state); }
    void setSelectIcone(qint32) override {}
    void MnuDeconnexion_Click() override {}
    void MnuPostTraitement_Click() override {}
    void MnuPauseCafe_Click() override {}
    std::vector<qint32> states;
};

// Plays two roles, the active call that takes the code and the receiver of the customer events,
// which is why the fixture passes it twice. Separate lists keep the two apart.
class Call final : public session::ActiveCallCode, public session::CustomerCodeEvents {
public:
    void setCodeClient(const QString& code) override { codes << code; }
    void EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& called) override
    {
        events << idClient + QLatin1Char('|') + called;
    }
    void FichierInsee_Q7N(const QString& target, const QString& code) override { exports << target + QLatin1Char('|') + code; }
    QStringList codes;
    QStringList events;
    QStringList exports;
};

class Slots final : public session::SimulatedLineSlots {
public:
    std::optional<QString> attachCall(qint16 slot, qint32 refCom) override
    {
        // Slots run from 1 to 10. Outside that range nothing is stored and no number is returned,
        // which the caller must take as "no such slot".
        if (slot < 1 || slot > 10)
            return std::nullopt;
        refs[slot] = refCom;
        // The number dialled on the slot goes back to the caller, which puts it into the event it
        // builds.
        return dial;
    }
    void RepondreFictif(qint16 slot, const QString& word) override { words << QString::number(slot) + QLatin1Char(':') + word; }
    std::map<int, qint32> refs;
    QString dial = QStringLiteral("0612345678");
    QStringList words;
};

struct IdentificationFixture : test::DispatchFixture {
    IdentificationFixture()
    {
        // Puts the real handlers into the routes, so a dispatched opcode runs the code under test.
        // The members are already built when this body runs, and live as long as the fixture.
        routes.handlers.callIdentification = &identification;
        routes.handlers.simulatedLines = &results;
        // The decoders only record. An event made by the simulated lines can thus be read back
        // without being decoded.
        routes.handlers.csta = &decoders;
        identity.setNameBv(QStringLiteral("101"));
    }
    QStringList simulatedLineTrace() const { return lines(logs.simulatedLineLogPath()); }

    foundation::StartupState start;
    Tones tones;
    Agent agent;
    Call call;
    Slots lines_;
    session::CallIdentificationMessages identification{{flags, session, start}, {settings, logs, tones, agent, call, call}};
    session::SimulatedLineResults results{identity, logs, lines_, decoders};
};

} // namespace

TEST(CallIdentification, CallerAndCalledAroundTheFirstAt)
{
    struct Row {
        const char* payload;
        const char* caller;
        const char* called;
    };
    // The split is at the first @, so "0102@20@01" gives the caller 0102 and the called number
    // 20@01. With no @ at all both stay empty, even though the payload is a number.
    for (const Row r : {Row{"0102030405@2001", "0102030405", "2001"}, Row{"0102@20@01", "0102", "20@01"},
                        Row{"0102030405", "", ""}, Row{"@2001", "", "2001"}, Row{"0102@", "0102", ""}}) {
        IdentificationFixture f;
        // An old value shows that the called number is overwritten with an empty text, not kept
        // from the previous call.
        f.session.NumeroAppele = QStringLiteral("old");
        f.dispatch(10, QString::fromLatin1(r.payload));
        EXPECT_EQ(f.session.NomAppelant, QLatin1String(r.caller)) << r.payload;
        EXPECT_EQ(f.session.NumeroAppele, QLatin1String(r.called)) << r.payload;
        // The agent goes to state 6 even when the payload could not be split. Flag_InitConnexion
        // is not raised here; with it the state is 5.
        EXPECT_EQ(f.agent.states, std::vector<qint32>{6}) << r.payload;
    }
}

TEST(CallIdentification, RingingInAnAcdSessionAndTheBeepsWhenAsked)
{
    IdentificationFixture f;
    f.flags.setFlag_InitConnexion(true);
    // Dispatched once before the setting exists, to show that the beeps are off by default.
    f.dispatch(10, QStringLiteral("0102@2001"));
    EXPECT_TRUE(f.tones.played.isEmpty());
    f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL"), QStringLiteral("Beep"), QStringLiteral("Oui"));
    f.dispatch(10, QStringLiteral("0102@2001"));
    // A single call gives both tones, 100 ms each. The list holds two entries because the first
    // call was silent.
    EXPECT_EQ(f.tones.played, (QStringList{"2100/100", "4100/100"}));
    EXPECT_EQ(f.agent.states, (std::vector<qint32>{5, 5}));
}

TEST(CallIdentification, CustomerCodeReachesTheCallTheApplicationsAndTheExport)
{
    IdentificationFixture f;
    f.start.Var_FileInseeQ7N = QStringLiteral("/tmp/q7n.txt");
    // The code is field 1 and the called number field 2; the rest is not used. The export also
    // needs the file name set in the start state above.
    f.dispatch(11, QStringLiteral("C-42|2001|x|"));
    EXPECT_EQ(f.session.CodeClient, QStringLiteral("C-42"));
    EXPECT_EQ(f.session.NumeroAppele, QStringLiteral("2001"));
    EXPECT_EQ(f.call.codes, QStringList{"C-42"});
    EXPECT_EQ(f.call.events, QStringList{"C-42|2001"});
    EXPECT_EQ(f.call.exports, QStringList{"/tmp/q7n.txt|C-42"});
    EXPECT_TRUE(f.trace().contains(QStringLiteral("Code Client  : C-42")));
    EXPECT_EQ(f.agent.states, std::vector<qint32>{6});
}

TEST(CallIdentification, AnEmptyCodeClearsTheCallsCodeAndTellsNobody)
{
    IdentificationFixture f;
    f.start.Var_FileInseeQ7N = QStringLiteral("/tmp/q7n.txt");
    // An empty code is still handed to the call, which clears the old one, but no event follows.
    // Three blanks do raise the event, yet neither payload is exported.
    f.dispatch(11, QStringLiteral("|2001|"));
    f.dispatch(11, QStringLiteral("   |2001|"));
    EXPECT_EQ(f.call.codes, (QStringList{"", "   "}));
    EXPECT_EQ(f.call.events, QStringList{"   |2001"}) << "blanks are a code for the applications";
    EXPECT_TRUE(f.call.exports.isEmpty());
    EXPECT_TRUE(f.trace().contains(QStringLiteral("Code Client  : ")));
    // Opcodes 12 and 13 must leave the agent's state alone: the two entries counted below come
    // from the two messages 11.
    f.dispatch(12, QStringLiteral("3|"));
    f.dispatch(13, QStringLiteral("x"));
    EXPECT_EQ(f.agent.states.size(), 2u);
}

TEST(SimulatedLineResults, ResultCodesBecomeTheClientsWords)
{
    struct Row {
        const char* payload;
        const char* word;
    };
    IdentificationFixture f;
    // The fields are kind 4, the slot and the result. Text such as abc counts as 0 and gives
    // RESNERR, while results without a word of their own, here 11 and -1, give RESNKO. Result 10
    // is absent because it creates a call instead of a word.
    const Row rows[] = {{"4|2|0|", "2:RESNERR"}, {"4|2|1|", "2:RESNDEC"}, {"4|2|2|", "2:RESNBAD"}, {"4|2|4|", "2:RESNOCC"},
                        {"4|2|6|", "2:RESNACK"}, {"4|2|7|", "2:RESNSAT"}, {"4|2|8|", "2:RESNNET"}, {"4|2|9|", "2:RESNSON"},
                        {"4|2|11|", "2:RESNKO"}, {"4|2|-1|", "2:RESNKO"}, {"4|7|abc|", "7:RESNERR"}};
    for (const Row& r : rows) {
        f.lines_.words.clear();
        f.dispatch(279, QString::fromLatin1(r.payload));
        EXPECT_EQ(f.lines_.words, QStringList{QString::fromLatin1(r.word)}) << r.payload;
    }
    EXPECT_TRUE(f.decoders.got.empty());
}

TEST(SimulatedLineResults, ACreatedCallIsKeptInItsSlotAndDecodedAsEvent19)
{
    IdentificationFixture f;
    // The bar is put there on purpose. Left in, it would split the number into two fields of the
    // event built from it.
    f.lines_.dial = QStringLiteral("06|12");
    // Slot 3 keeps the reference 1234 and gives back "06|12". The event is then the agent's
    // mailbox 101, the event number 19, the reference and the number without its bar:
    // "101|19|1234|0612|".
    f.dispatch(279, QStringLiteral("4|3|10|1234|"));
    EXPECT_EQ(f.lines_.refs[3], 1234);
    ASSERT_EQ(f.decoders.got.size(), 1u);
    EXPECT_EQ(f.decoders.got[0].opcode, 9999);
    EXPECT_EQ(f.decoders.got[0].data, QStringLiteral("101|19|1234|0612|")) << "a bar of the number adds no field";
    EXPECT_TRUE(f.lines_.words.isEmpty());

    // Slot 11 does not exist, so the result is dropped: no event is decoded and no word is sent to
    // the client. The count stays at 1 from the first message.
    f.dispatch(279, QStringLiteral("4|11|10|99|"));
    EXPECT_EQ(f.decoders.got.size(), 1u) << "no slot 11";
    EXPECT_TRUE(f.lines_.words.isEmpty());
}

TEST(SimulatedLineResults, OtherKindsAreTracedAsUnknown)
{
    IdentificationFixture f;
    f.dispatch(279, QStringLiteral("5|2|4|"));
    f.dispatch(279, QString());
    // The payload is traced before it is judged, so each message leaves two lines, even an empty
    // one.
    EXPECT_EQ(f.simulatedLineTrace(), (QStringList{" Réception from Csta : 5|2|4|", " Réception from Csta : Inconnu",
                                       " Réception from Csta : ", " Réception from Csta : Inconnu"}));
    EXPECT_TRUE(f.lines_.words.isEmpty());
}
