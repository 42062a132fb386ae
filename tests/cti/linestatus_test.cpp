// The line-status decoder against fakes: what each code does to the forwarding slots, the
// PBX model, do-not-disturb, the call menu, the dial pad's pictures, the agent state, the
// Nortel status bar and the application events, per PBX model.
#include "cti/forwardingprofile.h"
#include "cti/linestatusdecoder.h"
#include "cti/menumodel.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "session/acdpeers.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"
#include "session/linksession.h"
#include "session/loginsequence.h"
#include "tests/support/foundationfixture.h"
#include "tests/cti/nortelfakes.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>
#include <map>

using namespace dalvora;

namespace {
using test::kTelephone;
using test::kVyl;


// The maps keep the last value per picture, not the history. Reading a missing name with the index
// operator creates it as false, so a check for false also passes for a picture that was never
// touched; where the difference matters, a test has to use count.
class Pictures final : public cti::DialPadPictures {
public:
    void setPictureVisible(const QString& name, bool visible) override { shown[name] = visible; }
    void setPictureTip(const QString& name, const QString& tip) override { tips[name] = tip; }
    std::map<QString, bool> shown;
    std::map<QString, QString> tips;
};

// Clicks are noted but do not move etat, so the state the decoder reads stays what the test set,
// even after a pause has been asked for.
class Agent final : public cti::LineStatusAgent {
public:
    qint32 AgentACD() const override { return etat; }
    void MnuPauseCafe_Click() override { clicks << QStringLiteral("pause"); }
    void MnuPostTraitement_Click() override { clicks << QStringLiteral("post"); }
    void Mnudisponible_Click() override { clicks << QStringLiteral("disponible"); }
    qint32 etat = 1;
    QStringList clicks;
};

class CallIcon final : public cti::CallNotificationIcon {
public:
    void remove() override { ++removed; }
    int removed = 0;
};

// Sending succeeds every time here, and frames are kept as opcode, colon, text, a form distinct
// from that of RecordingSender.
class ConnectionWindow final : public session::ConnectionWindowSender {
public:
    bool EnvoyerData(int opcode, const QString& text) override
    {
        frames << QString::number(opcode) + QLatin1Char(':') + text;
        return true;
    }
    QStringList frames;
};

class Identification final : public session::IdentificationWindow {
public:
    std::optional<session::IdentificationAnswer> ask() override
    {
        ++asked;
        return answer;
    }
    // Empty until a test fills it, so by default the window comes back without an answer.
    std::optional<session::IdentificationAnswer> answer;
    int asked = 0;
};

class ProfileFlags final : public cti::ForwardingProfile {
public:
    // Keeps a reference, so a change a test or the decoder makes to the profile's flag shows at
    // the next query. The profile has to be declared before this object and outlive it.
    explicit ProfileFlags(const session::AgentProfile& p) : m_p(p) {}
    bool FlagRenvoi() const override { return m_p.Flag_Renvoi; }

private:
    const session::AgentProfile& m_p;
};

std::map<int, QString> forwardingTexts()
{
    std::map<int, QString> t;
    // Slot k has its text at 540 + k: slot 3 reads entry 543, "Renvoi 3", and that prefix is what
    // the caption checks below look for.
    for (int k = 1; k <= 9; ++k)
        t[540 + k] = QStringLiteral("Renvoi %1").arg(k);
    return t;
}

// Members are built in the order they are declared, and the decoder takes nearly all the others,
// so it stays last. A new collaborator has to be declared above the object that receives it.
class LineStatus : public ::testing::Test {
protected:
    LineStatus()
    {
        // Tests start with both rights granted and on PBX 100; a test about another model sets it
        // itself or sends the model's code.
        profile.Flag_Renvoi = true;
        profile.Flag_Redirection = true;
        pabx.setTypePABX(100);
    }

    void decode(const QString& message)
    {
        // The decoder gets a copy of its own, so the caller's text stays intact whatever decoding
        // does to it.
        QString data = message;
        decoder.DecoderEtatLigne(data);
    }
    bool menuShown(const QString& name) const { return menu.entry(name).visible; }
    void param(const QString& key, const QString& value) { f.settings.EcrireParam(kVyl, key, value); }
    QString param(const QString& key) const { return f.settings.LireParam(kVyl, key); }
    void setSlots(std::initializer_list<std::pair<int, const char*>> entries)
    {
        // Fills the slots directly, without a decoded message, so none of the decoder's effects on
        // the agent come with the setup.
        for (const auto& [k, v] : entries)
            forwardings.SetForwarding(k, QString::fromLatin1(v));
    }
    int slotsSet() const
    {
        int n = 0;
        // Slots are numbered from 1 to 9; there is no use of slot 0 here.
        for (int k = 1; k <= 9; ++k)
            n += forwardings.slot(k).Actif ? 1 : 0;
        return n;
    }

    test::FoundationFixture f{forwardingTexts()};
    test::RecordingSender sender;
    session::AgentProfile profile;
    link::LinkFlags flags;
    session::LinkSession session;
    ProfileFlags forwarding{profile};
    cti::MenuModel menu;
    cti::Pabx pabx;
    cti::TabRenvoi forwardings{f.settings, sender, f.texts, forwarding, menu};
    Pictures pictures;
    Agent agent;
    test::NortelBar bar;
    test::NortelEvents events;
    CallIcon callIcon;
    ConnectionWindow window;
    Identification identification;
    cti::LineStatusDecoder decoder{{pabx, forwardings, profile, flags, session, f.identity},
                                   {f.settings, sender, f.texts, f.logs, window, identification},
                                   {menu, pictures, agent, bar, events, callIcon}};
};

TEST_F(LineStatus, ForwardingSetFillsItsSlotWhateverTheFirstFieldExceptOnThePbxThatForwardsTheWholeSet)
{
    // The first field is skipped: the second is the code, here 3 for slot 3, and the third is the
    // number to forward to.
    decode(QStringLiteral("garbage|3|1234|"));
    EXPECT_TRUE(forwardings.slot(3).Actif);
    EXPECT_EQ(forwardings.slot(3).Valeur, QStringLiteral("1234"));
    EXPECT_EQ(menu.entry(QStringLiteral("MnuAnnulerRenvoi")).caption, QStringLiteral("Renvoi 3 1234"));
    EXPECT_TRUE(menuShown(QStringLiteral("MnuAnnulerRenvoi")));
    EXPECT_FALSE(menuShown(QStringLiteral("MnuRenvoi")));
    EXPECT_TRUE(pictures.shown[QStringLiteral("ImgCancelRenvoi")]);
    EXPECT_EQ(pictures.tips[QStringLiteral("ImgCancelRenvoi")], QStringLiteral("Renvoi 3 1234"));
    // An outside number does not fit the slot's 16 bits: kept as received.
    decode(QStringLiteral("x|7|0612345678|"));
    EXPECT_EQ(forwardings.slot(7).Valeur, QStringLiteral("0612345678"));

    // The slots are emptied first, so the zero count below shows that code 3 stored nothing on PBX
    // 102 and is not upset by slots 3 and 7 filled above.
    forwardings.EffacerTousRenvois();
    pabx.setTypePABX(102);
    decode(QStringLiteral("x|3|1234|"));
    EXPECT_EQ(slotsSet(), 0);
}

// Runs code 23, the cancellation of slot 3, against different models and starting slots. The
// expected frame "999500000212" reads as opcode 9995 on four digits, length 000002 on six, then
// the text "12".
TEST_F(LineStatus, CancellationPerPbxModel)
{
    struct Case {
        qint16 pabx;
        std::vector<std::pair<int, const char*>> before;
        const char* message;
        // The value of the setting FreeFinRenvoi: "Non" keeps the agent's state as it is after the
        // cancellation, while an empty value lets the agent be made ready.
        const char* freeFinRenvoi;
        int slotsLeft;
        QStringList frames;
        QStringList clicks;
        // Tells whether the program's own two forwarding settings, RenvoiVYLExt and RenvoiVYLInt,
        // must be empty afterwards; both are checked against this one flag.
        bool clientSettingsBlanked;
    };
    const std::vector<Case> cases = {
        // The last slot of PBX 104 goes: the PBX is told, then the agent is ready.
        {104, {{3, "300"}}, "x|23|", "", 0, {"999500000212"}, {"disponible"}, false},
        {104, {{3, "300"}}, "x|23|", "Non", 0, {"999500000212"}, {}, false},
        // One slot on no answer is left: the immediate ones are all gone, ready.
        {104, {{3, "300"}, {7, "700"}}, "x|23|", "", 1, {}, {"disponible"}, false},
        // An immediate one is left: no change of state.
        {104, {{1, "100"}, {3, "300"}}, "x|23|", "", 1, {}, {}, false},
        // Any other PBX clears every slot and the program's own forwarding, and sends no "12".
        {100, {{1, "100"}, {3, "300"}, {7, "700"}}, "x|23|", "", 0, {}, {"disponible"}, true},
        {102, {{3, "300"}}, "x|23|", "", 1, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.pabx).arg(QLatin1String(c.message)).toStdString());
        // A case may leave slots behind, as the third does with slot 7, so they are cleared before
        // the next one fills its own.
        forwardings.EffacerTousRenvois();
        pabx.setTypePABX(c.pabx);
        for (const auto& [k, v] : c.before)
            forwardings.SetForwarding(k, QString::fromLatin1(v));
        param(QStringLiteral("FreeFinRenvoi"), QString::fromLatin1(c.freeFinRenvoi));
        // Written again for each case because the cancellation on PBX 100 blanks them, and a later
        // case expects to find them filled.
        param(QStringLiteral("RenvoiVYLExt"), QStringLiteral("0601"));
        param(QStringLiteral("RenvoiVYLInt"), QStringLiteral("600"));
        // Cleared after the setup and just before decoding, so the frames and clicks compared
        // below come from the message alone.
        sender.clear();
        agent.clicks.clear();

        decode(QString::fromLatin1(c.message));
        EXPECT_EQ(slotsSet(), c.slotsLeft);
        EXPECT_EQ(sender.frames(), c.frames);
        EXPECT_EQ(agent.clicks, c.clicks);
        EXPECT_EQ(param(QStringLiteral("RenvoiVYLExt")).isEmpty(), c.clientSettingsBlanked);
        EXPECT_EQ(param(QStringLiteral("RenvoiVYLInt")).isEmpty(), c.clientSettingsBlanked);
    }
}

TEST_F(LineStatus, NoPbxForwardingStillOffersToCancelTheProgramsOwn)
{
    setSlots({{1, "100"}, {5, "500"}});
    param(QStringLiteral("RenvoiVYLExt"), QStringLiteral("0612345678"));
    // Code 0 empties both PBX slots. The cancel entry then falls back on the program's own
    // external forwarding, shown with text 542, hence "Renvoi 2".
    decode(QStringLiteral("x|0|"));
    EXPECT_EQ(slotsSet(), 0);
    EXPECT_EQ(menu.entry(QStringLiteral("MnuAnnulerRenvoi")).caption, QStringLiteral("Renvoi 2 0612345678"));
    EXPECT_TRUE(menuShown(QStringLiteral("MnuAnnulerRenvoi")));
    EXPECT_FALSE(menuShown(QStringLiteral("MnuRenvoi")));
    EXPECT_TRUE(pictures.shown[QStringLiteral("ImgCancelRenvoi")]);

    // With the external setting gone, the internal one takes over the caption, this time with text
    // 543, hence "Renvoi 3 600".
    param(QStringLiteral("RenvoiVYLExt"), QString());
    param(QStringLiteral("RenvoiVYLInt"), QStringLiteral("600"));
    decode(QStringLiteral("x|0|"));
    EXPECT_EQ(menu.entry(QStringLiteral("MnuAnnulerRenvoi")).caption, QStringLiteral("Renvoi 3 600"));

    // With neither PBX slots nor own settings left, the cancel entry gives way to the one that
    // sets a forwarding, and the tip is emptied along with the picture.
    param(QStringLiteral("RenvoiVYLInt"), QString());
    decode(QStringLiteral("x|0|"));
    EXPECT_FALSE(menuShown(QStringLiteral("MnuAnnulerRenvoi")));
    EXPECT_TRUE(menuShown(QStringLiteral("MnuRenvoi")));
    EXPECT_FALSE(pictures.shown[QStringLiteral("ImgCancelRenvoi")]);
    EXPECT_TRUE(pictures.tips[QStringLiteral("ImgCancelRenvoi")].isEmpty());
    EXPECT_TRUE(pictures.shown[QStringLiteral("ImgRenvoi2")]);
}

// Code 10 starts do-not-disturb and code 11 ends it. The flag, menu entries and pictures follow in
// every case; the click on the agent depends on the connection flag and on RenvoiAdministratif.
TEST_F(LineStatus, DoNotDisturbMovesTheAgentOnlyWhileTheServerMonitorsIt)
{
    struct Case {
        bool initConnexion;
        const char* renvoiAdministratif;
        QStringList clicks;
    };
    // The setting is compared with its case: "Oui" leads to post-processing, while "oui" counts
    // like an empty value and leads to a pause. Without the connection flag even "Oui" gives no
    // click.
    const Case cases[] = {
        {false, "Oui", {}},
        {true, "", {"pause"}},
        {true, "oui", {"pause"}},
        {true, "Oui", {"post"}},
    };
    for (const Case& c : cases) {
        flags.setFlag_InitConnexion(c.initConnexion);
        param(QStringLiteral("RenvoiAdministratif"), QString::fromLatin1(c.renvoiAdministratif));
        agent.clicks.clear();
        decode(QStringLiteral("x|10|"));
        EXPECT_TRUE(forwardings.Flag_RenvoiAdministratif());
        EXPECT_FALSE(menuShown(QStringLiteral("MnuDndOn")));
        EXPECT_TRUE(menuShown(QStringLiteral("MnuDndOff")));
        EXPECT_TRUE(pictures.shown[QStringLiteral("ImgNotDnd")]);
        EXPECT_FALSE(pictures.shown[QStringLiteral("ImgDnd")]);
        EXPECT_EQ(agent.clicks, c.clicks);

        // The clicks are not cleared before code 11, so finding the same list again proves that
        // ending do-not-disturb added none. It also puts the flag back down for the next case.
        decode(QStringLiteral("x|11|"));
        EXPECT_FALSE(forwardings.Flag_RenvoiAdministratif());
        EXPECT_TRUE(menuShown(QStringLiteral("MnuDndOn")));
        EXPECT_FALSE(menuShown(QStringLiteral("MnuDndOff")));
        EXPECT_TRUE(pictures.shown[QStringLiteral("ImgDnd")]);
        EXPECT_EQ(agent.clicks, c.clicks) << "the end of do-not-disturb leaves the state alone";
    }
}

TEST_F(LineStatus, InternalForwardingPausesTheAgentUnlessTheProfileForwardsWhileAlreadyAway)
{
    // The connection flag is raised so that a missing click in the cases below cannot be put down
    // to an unmonitored agent.
    flags.setFlag_InitConnexion(true);
    struct Case {
        bool renvPause;
        qint32 etat;
        const char* message;
        QStringList clicks;
    };
    // With Flag_RenvPause on, states 7 and 8 are left alone, but state 1 is still paused. With it
    // off, state 7 is paused as well, so both the flag and the state are needed to spare the
    // agent.
    const Case cases[] = {
        {true, 7, "x|3|300|", {}},
        {true, 8, "x|1|300|", {}},
        {true, 1, "x|3|300|", {"pause"}},
        {false, 7, "x|3|300|", {"pause"}},
        {false, 1, "x|2|300|", {}}, // external calls only
    };
    for (const Case& c : cases) {
        forwardings.EffacerTousRenvois();
        profile.Flag_RenvPause = c.renvPause;
        agent.etat = c.etat;
        agent.clicks.clear();
        decode(QString::fromLatin1(c.message));
        EXPECT_EQ(agent.clicks, c.clicks) << c.message << " state " << c.etat;
    }
}

TEST_F(LineStatus, PbxModelSetsTheModelAndItsEntries)
{
    // A code such as 106 is the PBX model itself, not an offset. This one also withdraws both
    // rights from the profile, which is why the entries stay hidden when model 100 comes next.
    decode(QStringLiteral("x|106|"));
    EXPECT_EQ(pabx.TypePABX(), 106);
    EXPECT_FALSE(profile.Flag_Renvoi);
    EXPECT_FALSE(profile.Flag_Redirection);
    EXPECT_FALSE(menuShown(QStringLiteral("MnuFiltrage")));
    EXPECT_FALSE(menuShown(QStringLiteral("MnuRedirection")));
    EXPECT_FALSE(pictures.shown[QStringLiteral("ImgRedirection")]);
    EXPECT_TRUE(menuShown(QStringLiteral("MnuConfigAppel")));
    EXPECT_EQ(callIcon.removed, 1);

    // Only the next login gives the redirection back.
    decode(QStringLiteral("x|100|"));
    EXPECT_EQ(pabx.TypePABX(), 100);
    EXPECT_FALSE(menuShown(QStringLiteral("MnuFiltrage")));
    // Stands in for that login by granting the rights directly; the same code 100 then shows the
    // filter entry it left hidden a moment ago.
    profile.Flag_Redirection = true;
    profile.Flag_Renvoi = true;
    decode(QStringLiteral("x|100|"));
    EXPECT_TRUE(menuShown(QStringLiteral("MnuFiltrage")));
    EXPECT_TRUE(pictures.shown[QStringLiteral("ImgRenvoi2")]);
    // Code 100 hides these four even though the forwarding right is granted, so showing MnuRenvoi
    // is left to other messages.
    for (const char* hidden : {"MnuAnnulerRenvoi", "MnuDndOff", "MnuDndOn", "MnuRenvoi"})
        EXPECT_FALSE(menuShown(QString::fromLatin1(hidden))) << hidden;

    // 109 hides its four entries, then offers forwarding again.
    decode(QStringLiteral("x|109|"));
    EXPECT_TRUE(menuShown(QStringLiteral("MnuRenvoi")));
    EXPECT_FALSE(menuShown(QStringLiteral("MnuDndOn")));

    // 102 forgets the forwarding right; its picture follows the away forwarding.
    pictures.shown.clear();
    decode(QStringLiteral("x|102|"));
    EXPECT_FALSE(profile.Flag_Renvoi);
    // The map was cleared above, so a count of zero means the picture was not touched at all;
    // reading it by index could not tell that from hidden.
    EXPECT_FALSE(pictures.shown.count(QStringLiteral("ImgRenvoi2")));
    profile.Flag_RenvPause = true;
    decode(QStringLiteral("x|102|"));
    EXPECT_TRUE(pictures.shown[QStringLiteral("ImgRenvoi2")]);
    // The entry was shown by code 109 earlier in this test, so the result depends on the order of
    // the messages.
    EXPECT_TRUE(menuShown(QStringLiteral("MnuRenvoi"))) << "102 leaves the forwarding entries alone";
}

// These codes are handled on PBX 106. Each of the eight messages gives one event, but the bar
// receives five states, so the two lists do not run in step.
TEST_F(LineStatus, NortelLineStatesGoToTheApplicationsAndTheBar)
{
    pabx.setTypePABX(106);
    for (const char* m : {"x|80|", "x|82|", "x|83|", "x|84|", "x|85|", "x|86|", "x|87|lineOpen|-5|Ligne absente|",
                          "x|87|makeCall|"})
        decode(QString::fromLatin1(m));
    // Code 87 passes on its three fields; those missing from "x|87|makeCall|" become empty, which
    // gives "23|makeCall|||".
    EXPECT_EQ(events.sent, (QStringList{"15", "18", "19", "20", "21", "22", "23|lineOpen|-5|Ligne absente|",
                                        "23|makeCall|||"}));
    EXPECT_EQ(bar.states, (std::vector<qint32>{84, 83, 84, 85, 86}));
    // Of the line states tried in these tests, 81 is the one that opens the identification window.
    EXPECT_EQ(identification.asked, 0);
}

TEST_F(LineStatus, NortelLineNotInitialisedAsksForTheLineNameAndSendsIt)
{
    pabx.setTypePABX(106);
    f.identity.setNameBv(QStringLiteral("101"));
    // The first field is the new identifier and the last the line name; the two in between stay
    // empty.
    identification.answer = session::IdentificationAnswer{QStringLiteral("205"), QString(), QString(),
                                                        QStringLiteral("LigneA")};
    decode(QStringLiteral("x|81|"));
    EXPECT_EQ(events.sent, QStringList{"16"});
    EXPECT_EQ(bar.states, std::vector<qint32>{84});
    EXPECT_EQ(identification.asked, 1);
    EXPECT_EQ(f.identity.nameBv(), QStringLiteral("205"));
    // The line name is stored twice, once among the parameters and once through LireGestion's
    // store, so a change must keep both in line.
    EXPECT_EQ(f.settings.LireParam(kTelephone, QStringLiteral("LineName")), "LigneA");
    EXPECT_EQ(f.settings.LireGestion(kTelephone, QStringLiteral("LineName")), "LigneA");
    // The answer goes out through the connection window, not through the server sender: opcode 602
    // with identifier and line name, each closed by a bar.
    EXPECT_EQ(window.frames, QStringList{"602:205|LigneA|"});

    // An identifier that would leave the program's folders is refused.
    identification.answer->NameBv = QStringLiteral("../x");
    decode(QStringLiteral("x|81|"));
    EXPECT_EQ(f.identity.nameBv(), QStringLiteral("205"));
    EXPECT_EQ(window.frames.last(), QStringLiteral("602:205|LigneA|"));
}

TEST_F(LineStatus, BadOrForeignMessagesChangeNothing)
{
    setSlots({{2, "200"}});
    // Nine messages of three kinds: four without a readable code, three with a number that means
    // nothing here (55, 110, -3), and two Nortel states that do not apply because the model is
    // still 100.
    const char* const messages[] = {"x|abc|", "x||", "x|", "", "x|55|", "x|110|", "x|-3|", "x|83|", "x|87|f|e|t|"};
    for (const char* m : messages) {
        decode(QString::fromLatin1(m));
        EXPECT_EQ(slotsSet(), 1) << m;
        EXPECT_EQ(forwardings.slot(2).Valeur, QStringLiteral("200")) << m;
        EXPECT_EQ(pabx.TypePABX(), 100) << m;
    }
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_TRUE(agent.clicks.isEmpty());
    EXPECT_TRUE(events.sent.isEmpty()) << "Nortel states on another PBX are dropped";
    EXPECT_TRUE(bar.states.empty());
    const QStringList trace = f.traceLines();
    // One trace for each of the four messages whose code is not a number, the empty message
    // included. The three unknown numbers are readable and so are not counted here.
    EXPECT_EQ(trace.filter(QStringLiteral("DecoderEtatLigne : code illisible, message ignoré")).size(), 4)
        << qPrintable(trace.join(u'\n'));
    EXPECT_EQ(trace.filter(QStringLiteral("hors PABX Nortel")).size(), 2);
}

} // namespace
