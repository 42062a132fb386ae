/*
 * Sends login acceptance (opcode 3) and the small link messages through the dispatcher and checks
 * what they leave behind. A test builds a fixture, presets the flags, version or station text that
 * matter, dispatches a payload of fields ended by bars, then reads the profile, the session and
 * the recorders for sent frames, clock, notice box and application. Presets come before the
 * dispatch, because the handler reads them while it runs. Many of them hold the opposite of the
 * expected result, so that a value written by the handler can be told from one left alone.
 */
#include "tests/support/dispatchfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using test::DispatchFixture;

namespace {

// Horloge=Oui is what lets the server's time reach the clock. InitConfig and SetupConfig start at
// 1 and Oui because acceptance has to turn them to 0 and Non, and NAMESERVEUR comes back as the
// text of reply 20.
const QByteArray kStation = "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nHorloge=Oui\r\nInitConfig=1\r\nSetupConfig=Oui\r\n";

// Drops the texts and keeps the sending order, so one comparison checks both which replies went
// out and in what sequence.
std::vector<int> opcodes(const test::RecordingSink& sink)
{
    std::vector<int> out;
    for (const auto& frame : sink.frames)
        out.push_back(frame.first);
    return out;
}

} // namespace

TEST(Acceptance, FullProfileWithANewServer)
{
    DispatchFixture f(kStation);
    // Has to be set before the dispatch: the version decides whether field 12 is a flag or is
    // passed over.
    f.session.VersionZOR = QStringLiteral("7.00.00");
    f.identity.setNameBv(QStringLiteral("101"));
    f.settings.EcrireGestion(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("201"));
    f.subscribers.names[QStringLiteral("101")] = QStringList{QStringLiteral("DUPONT"), QStringLiteral("MARTIN")};
    // The group, Flag_Vorka and the agent's count are set to show what acceptance resets: the
    // first two must be gone afterwards, the count must still be 2.
    f.acd.add({3, false, QStringLiteral("Ventes"), 3000});
    f.profile.Flag_Vorka = true;
    f.session.NbACDAgent = 2; // the agent's groups belong to the login, not to its acceptance
    QSignalSpy menu(&f.acceptance, &session::LoginAcceptance::supervisionMenuVisible);
    QSignalSpy tray(&f.acceptance, &session::LoginAcceptance::supervisionTrayRequested);
    QSignalSpy copy(&f.acceptance, &session::LoginAcceptance::copyCodeClientVisible);

    // Twelve fields, then the time. Field 4 is the level 3, the blanks around 0123 in field 6 are
    // trimmed, and fields 11 and 12 set Flag_HideCancelRappel and Flag_HideSupAgent.
    f.dispatch(3, QStringLiteral("1|1|0|3|0| 0123 |1|0|0|1|1|1|14:05:30|"));

    // The order of the four replies is part of the contract. 210 and 208 carry no text.
    EXPECT_EQ(opcodes(f.sink), (std::vector<int>{210, 208, 14, 20}));
    EXPECT_EQ(f.sink.frames[0].second, QString());
    EXPECT_EQ(f.sink.frames[1].second, QString());
    EXPECT_EQ(f.sink.frames[2].second, QStringLiteral("19.6"));
    EXPECT_EQ(f.sink.frames[3].second, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(f.window.etat, 2);
    EXPECT_TRUE(f.flags.Flag_CnxAcceptee());
    EXPECT_EQ(f.session.NbACDAgent, 2);
    EXPECT_EQ(f.station(QStringLiteral("CONNEXION"), QStringLiteral("InitConfig")), QStringLiteral("0"));
    EXPECT_EQ(f.station(QStringLiteral("CONNEXION"), QStringLiteral("SetupConfig")), QStringLiteral("Non"));
    // The error log also receives this entry on a login that succeeds. Its doubled and trailing
    // blanks belong to the compared text.
    EXPECT_TRUE(f.errors().contains(QStringLiteral("Dataarrival : OPWS_Accepte  - Err=  Init Connection ")));

    const session::AgentProfile& p = f.profile;
    EXPECT_TRUE(p.Flag_Renvoi);
    EXPECT_TRUE(p.Flag_Redirection);
    EXPECT_FALSE(p.Flag_Stat);
    EXPECT_EQ(p.Niveau_Configuration, 3);
    // Field 5 works the other way round from the flags before it: 0 grants supervision, and a 1
    // there, as in the test of field eleven, withholds it.
    EXPECT_TRUE(p.Flag_Supervision);
    EXPECT_EQ(p.NumeroMessagerie, QStringLiteral("0123"));
    EXPECT_FALSE(p.Flag_HideBV);
    EXPECT_FALSE(p.Flag_HideTel);
    EXPECT_TRUE(p.Flag_RenvPause);
    EXPECT_TRUE(p.Flag_RenvoiPause);
    EXPECT_TRUE(p.Flag_HideCancelRappel);
    EXPECT_TRUE(p.Flag_HideSupAgent);
    EXPECT_FALSE(p.Flag_Vorka);
    EXPECT_EQ(f.acd.NbACD(), 0);
    // An ASSERT rather than an EXPECT, since the next line indexes the vector and must not run
    // when it is empty.
    ASSERT_EQ(f.clock.set.size(), 1u);
    EXPECT_EQ(f.clock.set[0], QTime(14, 5, 30));
    EXPECT_EQ(menu.count(), 1);
    EXPECT_TRUE(menu.at(0).at(0).toBool());
    EXPECT_EQ(tray.count(), 1);
    ASSERT_EQ(copy.count(), 1);
    EXPECT_FALSE(copy.at(0).at(0).toBool());
    EXPECT_EQ(p.Tel, QStringLiteral("201"));
    EXPECT_EQ(p.NomAgent, QStringLiteral("MARTIN"));
    // Each name of mailbox 101 gets its own logon, in list order, with the same mailbox and
    // telephone. NomAgent ends up holding the last of them, MARTIN.
    EXPECT_EQ(f.application.logons, (QStringList{QStringLiteral("DUPONT|101|201"), QStringLiteral("MARTIN|101|201")}));
}

TEST(Acceptance, FieldTwelveAndTheTimeFollowTheServerVersion)
{
    // hideSupAgent is the value expected after the dispatch. As the flag starts true, true means
    // that field 12 was not read, and false that the time text was taken for it and did not count
    // as 1.
    struct Case {
        const char* version;
        bool timeSet;
        bool hideSupAgent;
    };
    // 6.62.00 has no field 12: the time follows field 11. From 6.63.01 on, field 12 is
    // read, here the time text, so no time remains. 10.00.00 is newer, not older.
    const Case cases[] = {{"6.62.00", true, true}, {"7.00.00", false, false}, {"10.00.00", false, false}};
    for (const Case& c : cases) {
        DispatchFixture f(kStation);
        f.session.VersionZOR = QString::fromLatin1(c.version);
        f.profile.Flag_HideSupAgent = true;
        // Eleven fields and then the time in twelfth place. A version that reads field 12 uses the
        // time up as a flag and finds nothing after it, so the clock is not touched.
        f.dispatch(3, QStringLiteral("1|1|0|3|0|0123|1|0|0|1|1|14:05:30|"));
        EXPECT_EQ(f.clock.set.size(), c.timeSet ? 1u : 0u) << c.version;
        EXPECT_EQ(f.profile.Flag_HideSupAgent, c.hideSupAgent) << c.version;
        EXPECT_TRUE(f.profile.Flag_HideCancelRappel);
    }
}

TEST(Acceptance, FieldElevenHoldingTheTime)
{
    DispatchFixture f(kStation);
    // Starts true because the time stands where this flag would be read. Taking 14:05:30 for the
    // flag would turn it to false.
    f.profile.Flag_HideCancelRappel = true;
    // Ten fields, the sixth of them empty, then the time as the eleventh. The time must be
    // recognised by its form, not by its position alone.
    f.dispatch(3, QStringLiteral("0|0|0|2|1||0|1|1|1|14:05:30|"));
    ASSERT_EQ(f.clock.set.size(), 1u);
    EXPECT_EQ(f.clock.set[0], QTime(14, 5, 30));
    EXPECT_TRUE(f.profile.Flag_HideCancelRappel);
    EXPECT_TRUE(f.profile.Flag_RenvoiPause);
    EXPECT_FALSE(f.profile.Flag_RenvPause) << "no voice-mail number";
    EXPECT_FALSE(f.profile.Flag_Supervision);
    EXPECT_TRUE(f.profile.Flag_HideBV);
    EXPECT_TRUE(f.profile.Flag_HideTel);
}

TEST(Acceptance, EmptyPayloadShowsTheNoticeAndStillAnswers)
{
    DispatchFixture f(kStation);
    f.profile.Flag_Renvoi = true;
    f.profile.Niveau_Configuration = 5;
    f.profile.Flag_HideBV = true;
    QSignalSpy info(&f.acceptance, &session::LoginAcceptance::infoRequested);
    // Blanks alone count as an empty payload. Forwarding falls back to false and the level to 2,
    // while the hide flags are not reset and the four replies still go out.
    f.dispatch(3, QStringLiteral("   "));
    EXPECT_EQ(opcodes(f.sink), (std::vector<int>{210, 208, 14, 20}));
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(0).toString(), f.texts.ReadString(195) + QStringLiteral("\r\n") + f.texts.ReadString(196)
                                               + QStringLiteral("\r\n") + f.texts.ReadString(197));
    // The comparison above reads both sides from the same dictionary, so it would also pass if the
    // texts were missing. The search for # covers that case.
    EXPECT_FALSE(info.at(0).at(0).toString().contains(QLatin1Char('#'))) << "texts 195 to 197 are in the dictionary";
    EXPECT_FALSE(f.profile.Flag_Renvoi);
    EXPECT_EQ(f.profile.Niveau_Configuration, 2);
    EXPECT_TRUE(f.profile.Flag_HideBV) << "hide flags keep their value";
    EXPECT_TRUE(f.clock.set.empty());
}

TEST(Acceptance, BadFieldsGiveTheDefaultsAndATrace)
{
    DispatchFixture f(kStation);
    // One bad value per kind of field. 99999 does not fit in 16 bits, so the level becomes the
    // default 2, and 25:61:00 has the form of a time but is out of range. A bad field does not
    // stop the reading of those after it.
    f.dispatch(3, QStringLiteral("abc|1x|-7|99999|zz|\t|2|1|1|0|0|25:61:00|"));
    const session::AgentProfile& p = f.profile;
    EXPECT_FALSE(p.Flag_Renvoi);
    EXPECT_TRUE(p.Flag_Redirection) << "the leading number of 1x is 1";
    EXPECT_FALSE(p.Flag_Stat);
    EXPECT_EQ(p.Niveau_Configuration, 2) << "a level beyond 16 bits is refused";
    EXPECT_TRUE(p.Flag_Supervision) << "text counts as 0";
    EXPECT_TRUE(f.clock.set.empty()) << "25:61:00 is not a time of day";
    EXPECT_EQ(opcodes(f.sink), (std::vector<int>{210, 208, 14, 20}));
    // A refused value is quoted at the end of its trace line, so the log shows what the server
    // sent.
    const QStringList trace = f.trace();
    EXPECT_TRUE(trace.contains(QStringLiteral(" OPWS_Accepte : niveau de configuration hors limites : 99999")));
    EXPECT_TRUE(trace.contains(QStringLiteral(" OPWS_Accepte : heure refusée : 25:61:00")));
    EXPECT_TRUE(trace.contains(QStringLiteral(" OPWS_Accepte : renvoi n'est pas un nombre : abc")));
}

TEST(Acceptance, ClockOnlyWithHorlogeAndARefusalIsNotFatal)
{
    // Built without station text, so Horloge=Oui is absent and a valid time must be ignored.
    DispatchFixture off;
    off.dispatch(3, QStringLiteral("0|0|0|2|0||0|0|0|0|14:05:30|"));
    EXPECT_TRUE(off.clock.set.empty());

    DispatchFixture refused(kStation);
    // The fake clock notes the attempt even when it refuses. One entry therefore means that the
    // time was tried once, and the replies must follow regardless.
    refused.clock.allow = false;
    refused.dispatch(3, QStringLiteral("0|0|0|2|0||0|0|0|0|14:05:30|"));
    EXPECT_EQ(refused.clock.set.size(), 1u);
    EXPECT_EQ(opcodes(refused.sink), (std::vector<int>{210, 208, 14, 20}));
}

TEST(Acceptance, RepliesAreSkippedWithoutAConnectionObject)
{
    DispatchFixture f(kStation);
    // With no sink there is nowhere to send the four replies or the echo of opcode 9. The state
    // changes must be made all the same, so the flags are checked instead of frames.
    f.holder.sink = nullptr;
    f.dispatch(3, QStringLiteral("1|"));
    f.dispatch(9, QString());
    EXPECT_TRUE(f.flags.Flag_CnxAcceptee());
    EXPECT_TRUE(f.profile.Flag_Renvoi);
}

TEST(Acceptance, NoticesThatArriveWhileOneIsOpenWaitTheirTurn)
{
    DispatchFixture f;
    // Runs while the first notice is still open, so these dispatches are nested inside the one
    // that shows "un|". The two notices have to queue and appear in order of arrival, with never
    // more than one open.
    f.box.whileOpen = [&] {
        f.dispatch(2, QStringLiteral("deux|"));
        f.dispatch(9, QString());
        f.dispatch(2, QStringLiteral("trois|"));
    };
    f.dispatch(2, QStringLiteral("un|"));
    EXPECT_EQ(f.box.maxOpen, 1);
    ASSERT_EQ(f.box.shown.size(), 3u);
    EXPECT_EQ(f.box.shown[0].first, QStringLiteral("un|"));
    EXPECT_EQ(f.box.shown[1].first, QStringLiteral("deux|"));
    EXPECT_EQ(f.box.shown[2].first, QStringLiteral("trois|"));
    // The echo between them did not wait.
    EXPECT_EQ(f.sink.frames.size(), 1u);
}

TEST(Acceptance, LinkNotices)
{
    DispatchFixture f;
    QSignalSpy menu(&f.acceptance, &session::LoginAcceptance::supervisionMenuVisible);
    QSignalSpy messageMenu(&f.acceptance, &session::LoginAcceptance::messageMenuHidden);

    f.dispatch(2, QStringLiteral("Maintenance à 18h|x|"));
    ASSERT_EQ(f.box.shown.size(), 1u);
    // The notice shows the whole payload, bars included. It is not split into fields.
    EXPECT_EQ(f.box.shown[0].first, QStringLiteral("Maintenance à 18h|x|"));
    EXPECT_EQ(f.box.shown[0].second, f.texts.ReadString(169));

    f.dispatch(9, QStringLiteral("ignored"));
    ASSERT_EQ(f.sink.frames.size(), 1u);
    // The echo answers with the same opcode and an empty text, whatever came in.
    EXPECT_EQ(f.sink.frames[0], std::make_pair(9, QString()));

    // Opcode 5 takes effect only while the text style is off. The menu signal is counted over both
    // dispatches, so a count of 1 also proves that the first one emitted nothing.
    f.flags.setFlag_ProtocoleTexte(true);
    f.dispatch(5, QString());
    EXPECT_FALSE(f.profile.Flag_Binaire5);
    f.flags.setFlag_ProtocoleTexte(false);
    f.dispatch(5, QString());
    EXPECT_TRUE(f.profile.Flag_Binaire5);
    EXPECT_EQ(messageMenu.count(), 1);

    f.dispatch(8, QString());
    EXPECT_EQ(f.application.webServices, 1);

    f.dispatch(23, QStringLiteral("1|"));
    f.dispatch(23, QStringLiteral("0|"));
    ASSERT_EQ(menu.count(), 2);
    EXPECT_TRUE(menu.at(0).at(0).toBool());
    EXPECT_FALSE(menu.at(1).at(0).toBool());

    // Both flags are raised first so that the stop message can be seen to clear them.
    f.flags.setFlag_InitConnexion(true);
    f.flags.setFlag_DemandeDeconnexion(true);
    f.dispatch(15, QString());
    EXPECT_EQ(f.application.disconnections, 1);
    EXPECT_FALSE(f.flags.Flag_InitConnexion());
    EXPECT_FALSE(f.flags.Flag_DemandeDeconnexion());
    EXPECT_TRUE(f.errors().contains(QStringLiteral("VYL : Reception socket  - Err=  CSTA_VYL_STOP")));
}
