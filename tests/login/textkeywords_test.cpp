// The text style's connection keywords: the login's three answers, the profile that comes with
// the acceptance, and the session's switches and rights.
#include "tests/support/dispatchfixture.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace dalvora;
using test::DispatchFixture;

namespace {

// Horloge=Oui lets the server's hour set the clock. InitConfig and SetupConfig start at values the
// acceptance must change, to 0 and Non.
const QByteArray kStation = "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nHorloge=Oui\r\nInitConfig=1\r\nSetupConfig=Oui\r\n";

// Joins each frame's opcode and text with a colon, so a whole exchange compares as one list, for
// example 9991:ask_config_vyl|101|.
QStringList frames(const test::RecordingSink& sink)
{
    QStringList out;
    for (const auto& [opcode, text] : sink.frames)
        out << QString::number(opcode) + QLatin1Char(':') + text;
    return out;
}

// The state just before the server's answer: the agent's number is known and the login fields are
// stored, because a take-over sends them again unchanged. The third field, 8642, is the one that
// must not show in the error log.
struct Logged : DispatchFixture {
    explicit Logged(const QByteArray& station = kStation) : DispatchFixture(station)
    {
        identity.setNameBv(QStringLiteral("101"));
        session.LOGINFIELDS = QStringLiteral("101|201|8642|V 19.6 - poste|127.0.0.1|19.6|");
    }
};

} // namespace

TEST(TextLogin, CnxOkLogsInAppliesTheProfileAndAsksTheConfigurationAndTheInbox)
{
    Logged f;
    // The acceptance takes the telephone number from the station file and the name from the
    // subscriber list under 101; both end up in the logon line checked below.
    f.settings.EcrireGestion(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QStringLiteral("201"));
    f.subscribers.names[QStringLiteral("101")] = QStringList{QStringLiteral("DUPONT")};
    // These flags and the ACD entry are set against what the acceptance should leave, so the
    // checks below prove a reset and not just an initial value.
    f.session.Flag_FctPark = true;
    f.profile.Flag_Enr = true;
    f.profile.Flag_Vorka = true;
    f.flags.setFlag_InitConnexion(true);
    f.flags.setFlag_SessionACD(true);
    f.acd.add({3, false, QStringLiteral("Ventes"), 3000});
    QSignalSpy copy(&f.acceptance, &session::LoginAcceptance::copyCodeClientVisible);

    f.dispatch(0, QStringLiteral("cnx_ok|"));

    EXPECT_EQ(f.window.etat, 2);
    EXPECT_TRUE(f.flags.Flag_CnxAcceptee());
    EXPECT_FALSE(f.flags.Flag_InitConnexion());
    EXPECT_FALSE(f.flags.Flag_SessionACD());
    EXPECT_FALSE(f.profile.Flag_Enr);
    EXPECT_FALSE(f.session.Flag_FctPark);
    EXPECT_EQ(f.acd.NbACD(), 0);
    ASSERT_EQ(copy.count(), 1);
    EXPECT_FALSE(copy[0][0].toBool());
    EXPECT_EQ(f.station(QStringLiteral("CONNEXION"), QStringLiteral("InitConfig")), QStringLiteral("0"));
    EXPECT_EQ(f.station(QStringLiteral("CONNEXION"), QStringLiteral("SetupConfig")), QStringLiteral("Non"));
    // The order counts: the configuration is asked for before the inbox count, and nothing else is
    // sent.
    EXPECT_EQ(frames(f.sink), (QStringList{"9991:ask_config_vyl|101|", "9997:vm_request_nbmsg|101|Inbox|"}));
    EXPECT_EQ(f.profile.Tel, QStringLiteral("201"));
    EXPECT_EQ(f.profile.NomAgent, QStringLiteral("DUPONT"));
    EXPECT_EQ(f.application.logons, QStringList{"DUPONT|101|201"});
    EXPECT_TRUE(f.trace().contains(QStringLiteral("Acceptation_cnx : cnx_ok  Init Connection ")));
}

TEST(TextLogin, CnxOkWithoutAConnectionObjectSendsNothingAndStillLogsIn)
{
    Logged f;
    // Only the holder loses its pointer; the fixture's sink still exists, so the test can see that
    // it received nothing.
    f.holder.sink = nullptr;
    f.dispatch(0, QStringLiteral("cnx_ok|flg_stat|T|"));
    EXPECT_TRUE(f.sink.frames.empty());
    EXPECT_EQ(f.window.etat, 2);
    EXPECT_TRUE(f.profile.Flag_Stat);
}

TEST(TextLogin, CnxOkAsksForTheSoftphoneAndTheAssetCardWhenTheAgentsFileSaysSo)
{
    Logged f;
    QSignalSpy softphone(&f.connection, &session::ConnectionKeywords::softphoneRequested);
    QSignalSpy asset(&f.acceptance, &session::LoginAcceptance::assetCardRequested);
    // The first acceptance runs before the two settings exist and must raise neither signal. The
    // second, on the same fixture, shows that the settings are read at each acceptance and not
    // kept from the first.
    f.dispatch(0, QStringLiteral("cnx_ok|"));
    EXPECT_EQ(softphone.count(), 0);
    EXPECT_EQ(asset.count(), 0);
    f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL"), QStringLiteral("Zoiper"), QStringLiteral("Oui"));
    f.settings.EcrireParam(QStringLiteral("ASSET_MANAGER"), QStringLiteral("CleAsset"), QStringLiteral("K1"));
    f.dispatch(0, QStringLiteral("cnx_ok|"));
    EXPECT_EQ(softphone.count(), 1);
    EXPECT_EQ(asset.count(), 1);
}

// Each row: the pairs after "cnx_ok", and what the profile then holds.
TEST(ProfileFlags, EachKeyAndItsEdges)
{
    // The pairs are the raw text after the keyword, and holds looks at the whole fixture, so one
    // row can check several fields together.
    struct Row {
        const char* pairs;
        std::function<bool(const DispatchFixture&)> holds;
    };
    // The number rows fix the conversion: 3.6 becomes 4, 2.5 becomes 2 because a half goes to the
    // even neighbour, abc becomes 0, and 70000 is out of range and leaves the default 2.
    const Row rows[] = {
        {"", [](const DispatchFixture& f) {
             const session::AgentProfile& p = f.profile;
             return !p.Flag_Renvoi && !p.Flag_Redirection && !p.Flag_Stat && !p.Flag_Supervision && !p.Flag_RenvPause
                    && p.Niveau_Configuration == 2 && p.NumeroMessagerie.isEmpty();
         }},
        {"flg_renvoi|T|flg_redirection|T|", [](const DispatchFixture& f) {
             return f.profile.Flag_Renvoi && f.profile.Flag_Redirection;
         }},
        {"flg_renvoi|t|flg_redirection|1|", [](const DispatchFixture& f) {
             // Only a capital T switches a flag on; a small t or a 1 counts as off. Spaces around
             // the key or the value are trimmed, as the next row shows.
             return !f.profile.Flag_Renvoi && !f.profile.Flag_Redirection;
         }},
        {" flg_stat | T |", [](const DispatchFixture& f) { return f.profile.Flag_Stat; }},
        {"flg_stat|", [](const DispatchFixture& f) { return !f.profile.Flag_Stat; }},
        {"niveau_configuration|3.6|", [](const DispatchFixture& f) { return f.profile.Niveau_Configuration == 4; }},
        {"niveau_configuration|2.5|", [](const DispatchFixture& f) { return f.profile.Niveau_Configuration == 2; }},
        {"niveau_configuration|abc|", [](const DispatchFixture& f) { return f.profile.Niveau_Configuration == 0; }},
        {"niveau_configuration|70000|", [](const DispatchFixture& f) { return f.profile.Niveau_Configuration == 2; }},
        {"flg_hide_bv|T|flg_hide_tel|T|flg_hide_cancel_rappel|T|flg_hide_sup_agent|T|flg_enr|T|",
         [](const DispatchFixture& f) {
             const session::AgentProfile& p = f.profile;
             return p.Flag_HideBV && p.Flag_HideTel && p.Flag_HideCancelRappel && p.Flag_HideSupAgent && p.Flag_Enr;
         }},
        {"flg_renv_pause|T|", [](const DispatchFixture& f) {
             // One key sets two flags, and they part ways at the next login: only Flag_RenvPause
             // is reset then.
             return f.profile.Flag_RenvPause && f.profile.Flag_RenvoiPause;
         }},
        {"poste_secretaire||", [](const DispatchFixture& f) {
             // The presence of the key is enough to set Flag_Secretaire, even with an empty value.
             return f.profile.Flag_Secretaire && f.profile.Poste_Secretaire.isEmpty();
         }},
        {"poste_secretaire| 2100 |voicemail| 555 |", [](const DispatchFixture& f) {
             return f.profile.Poste_Secretaire == QLatin1String("2100") && f.profile.NumeroMessagerie == QLatin1String("555");
         }},
        {"email|a@b|flg_inconnu|T|flg_stat|T|", [](const DispatchFixture& f) { return f.profile.Flag_Stat; }},
        {"flg_renvoi|T||x|flg_stat|T|", [](const DispatchFixture& f) {
             // An empty key ends the reading: flg_renvoi is applied, then the pair with no key and
             // x stops the loop, so flg_stat is never reached. An unknown key, as in the row
             // above, is merely skipped with its value.
             return f.profile.Flag_Renvoi && !f.profile.Flag_Stat;
         }},
    };
    for (const Row& r : rows) {
        // A new fixture for each row, because some profile fields survive a second login and would
        // leak into the next row.
        Logged f;
        f.dispatch(0, QStringLiteral("cnx_ok|") + QString::fromLatin1(r.pairs));
        EXPECT_TRUE(r.holds(f)) << r.pairs;
        // Odd or malformed pairs never hold up the login itself.
        EXPECT_EQ(f.window.etat, 2) << r.pairs;
    }
}

TEST(ProfileFlags, FlagsWithoutADefaultKeepTheirValueAndTheOthersAreReset)
{
    Logged f;
    f.dispatch(0, QStringLiteral("cnx_ok|flg_hide_bv|T|poste_secretaire|2100|flg_renv_pause|T|flg_renvoi|T|"));
    // A second acceptance without pairs separates the two kinds of field: what it leaves alone has
    // no default, what it clears has one.
    f.dispatch(0, QStringLiteral("cnx_ok|"));
    EXPECT_TRUE(f.profile.Flag_HideBV);
    EXPECT_EQ(f.profile.Poste_Secretaire, QStringLiteral("2100"));
    EXPECT_TRUE(f.profile.Flag_Secretaire);
    EXPECT_FALSE(f.profile.Flag_RenvPause);
    EXPECT_TRUE(f.profile.Flag_RenvoiPause) << "only the key sets it";
    EXPECT_FALSE(f.profile.Flag_Renvoi);
}

TEST(ProfileFlags, SupervisionTheClockAndTheWebServices)
{
    Logged f;
    QSignalSpy menu(&f.acceptance, &session::LoginAcceptance::supervisionMenuVisible);
    QSignalSpy tray(&f.acceptance, &session::LoginAcceptance::supervisionTrayRequested);
    // The supervision key acts through the two signals alone; the profile flag of the same name
    // stays false.
    f.dispatch(0, QStringLiteral("cnx_ok|flg_supervision|T|datetime|14:05:30|cti|x|"));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_TRUE(menu[0][0].toBool());
    EXPECT_EQ(tray.count(), 1);
    EXPECT_FALSE(f.profile.Flag_Supervision) << "no text key sets it";
    ASSERT_EQ(f.clock.set.size(), 1u);
    EXPECT_EQ(f.clock.set[0], QTime(14, 5, 30));
    EXPECT_EQ(f.application.webServices, 1);

    // Switching off hides the menu without a second tray request. Neither 25:99:00 nor an empty
    // hour is valid, so the clock still has its single setting from before.
    f.dispatch(0, QStringLiteral("cnx_ok|flg_supervision|F|datetime|25:99:00|datetime||"));
    ASSERT_EQ(menu.count(), 2);
    EXPECT_FALSE(menu[1][0].toBool());
    EXPECT_EQ(tray.count(), 1);
    EXPECT_EQ(f.clock.set.size(), 1u) << "an hour that is none leaves the clock alone";
}

TEST(ProfileFlags, TheClockStaysWhenTheStationDoesNotAllowIt)
{
    // The same station without the Horloge line: a valid hour is then ignored.
    Logged f("[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n");
    f.dispatch(0, QStringLiteral("cnx_ok|datetime|14:05:30|"));
    EXPECT_TRUE(f.clock.set.empty());
}

TEST(TextLogin, CnxRefusedClosesTheLinkThenShowsTheReason)
{
    struct Row {
        const char* message;
        QString body;
    };
    Logged probe;
    // Bound to the probe's texts, which must outlive the loop, since the expected bodies and the
    // title are read through it.
    const foundation::Texts& t = probe.texts;
    const QString crlf = QStringLiteral("\r\n");
    // Unknown and password add an indented reason under text 1359; another word, or none, gives
    // text 1350 alone.
    const Row rows[] = {
        {"cnx_refused|unknown|", t.ReadString(1359) + crlf + QStringLiteral("    ° ") + t.ReadString(1360) + crlf},
        {"cnx_refused|password|", t.ReadString(1359) + crlf + QStringLiteral("    ° ") + t.ReadString(1361) + crlf},
        {"cnx_refused|locked|", t.ReadString(1350) + crlf},
        {"cnx_refused|", t.ReadString(1350) + crlf},
    };
    for (const Row& r : rows) {
        Logged f;
        f.dispatch(0, QString::fromLatin1(r.message));
        EXPECT_EQ(f.closer.closes, 1) << r.message;
        // The disconnection is marked as requested, so the closed link counts as intended.
        EXPECT_TRUE(f.flags.Flag_DemandeDeconnexion());
        // The recorder joins title and body with a slash; here the title is always text 1350.
        EXPECT_EQ(f.questions.asked, QStringList{t.ReadString(1350) + QLatin1Char('/') + r.body}) << r.message;
        EXPECT_TRUE(f.sink.frames.empty());
        EXPECT_NE(f.window.etat, 2);
    }
}

TEST(TextLogin, CnxWarningAsksToTakeOverAndSendsTheStoredLoginOnYes)
{
    Logged f;
    // Yes to the take-over question; the next test covers the refusal.
    f.questions.answer = true;
    f.dispatch(0, QStringLiteral("cnx_warning|user_already_used|Dupont|PC-12|"));
    const foundation::Texts& t = f.texts;
    // The two fields after the reason fill the gaps in the sentence: the user's name between texts
    // 766 and 767, the station between 767 and 770.
    EXPECT_EQ(f.questions.asked, QStringList{t.ReadString(1350) + QLatin1Char('/') + t.ReadString(766)
                                             + QStringLiteral(" Dupont ") + t.ReadString(767)
                                             + QStringLiteral(" PC-12    ") + t.ReadString(770) + QStringLiteral("\r\n")});
    // The answer is the stored login behind a new keyword, with nothing typed again and the code
    // intact.
    EXPECT_EQ(frames(f.sink), QStringList{"9991:cnx_vyl_ack|101|201|8642|V 19.6 - poste|127.0.0.1|19.6|"});
    EXPECT_EQ(f.closer.closes, 0);
    EXPECT_FALSE(f.flags.Flag_DemandeDeconnexion());
    const QStringList errors = f.errors();
    ASSERT_EQ(errors.size(), 1);
    // The log line keeps the first two login fields and masks the third, which the frame above
    // carries in full.
    EXPECT_TRUE(errors[0].contains(QStringLiteral(" cnx_warning: user_already_used - 101|201|****|"))) << qPrintable(errors[0]);
    EXPECT_FALSE(errors[0].contains(QStringLiteral("8642")));
}

TEST(TextLogin, CnxWarningAnsweredNoOrWithAnotherWordGivesUp)
{
    struct Row {
        const char* message;
        // The text number tells the two questions apart: 766 when the user is already connected,
        // 768 when the station is.
        int question; // 0: no question
    };
    for (const Row r : {Row{"cnx_warning|user_already_used|a|b|", 766}, Row{"cnx_warning|station_already_used|a|b|", 768},
                        Row{"cnx_warning|other|a|b|", 0}, Row{"cnx_warning|", 0}}) {
        Logged f;
        f.questions.answer = false;
        f.dispatch(0, QString::fromLatin1(r.message));
        EXPECT_EQ(f.closer.closes, 1) << r.message;
        EXPECT_TRUE(f.flags.Flag_DemandeDeconnexion()) << r.message;
        EXPECT_TRUE(f.sink.frames.empty()) << r.message;
        // An unknown or missing reason is not put to the agent: the link is closed at once, with
        // the same result as a No.
        if (r.question == 0) {
            EXPECT_TRUE(f.questions.asked.isEmpty()) << r.message;
        } else {
            ASSERT_EQ(f.questions.asked.size(), 1) << r.message;
            EXPECT_TRUE(f.questions.asked[0].contains(f.texts.ReadString(r.question))) << r.message;
        }
    }
}

TEST(TextSession, ServerInfoVersionAndTheAcdList)
{
    Logged f;
    f.dispatch(0, QStringLiteral("serveur_info|T|"));
    EXPECT_TRUE(f.sender.Flag_9993());
    for (const char* off : {"serveur_info|t|", "serveur_info|", "serveur_info|ON|"}) {
        // Switched on again before each word, so that every pass shows a real change to off and
        // not a leftover from the previous one.
        f.dispatch(0, QStringLiteral("serveur_info|T|"));
        f.dispatch(0, QString::fromLatin1(off));
        EXPECT_FALSE(f.sender.Flag_9993()) << off;
    }
    f.dispatch(0, QStringLiteral("zor_version|1.00.00|"));
    EXPECT_EQ(f.session.VersionZOR, QStringLiteral("1.00.00"));
    EXPECT_TRUE(f.session.Flag_ZOR662) << "the text style's version is not compared";
    EXPECT_TRUE(f.trace().contains(QStringLiteral(" Version ZOR : 1.00.00")));

    f.acd.add({3, false, QStringLiteral("Ventes"), 3000});
    // The keyword leaves the ACD list as it was and sends no reply.
    f.dispatch(0, QStringLiteral("liste_acd|3|Ventes|"));
    EXPECT_EQ(f.acd.NbACD(), 1);
    EXPECT_TRUE(f.sink.frames.empty());
}

TEST(TextSession, ConfigurationSetsTheFeatureRightsAndTheDirectory)
{
    Logged f;
    QSignalSpy unpark(&f.connection, &session::ConnectionKeywords::unparkButtonVisible);
    QSignalSpy directory(&f.connection, &session::ConnectionKeywords::directoryVisible);
    // A value no message here carries, so that the 2 below can only come from 2.5, rounded to the
    // even neighbour.
    f.session.Transfert_GC = 9;
    f.dispatch(0, QStringLiteral("config_vyl| fct_pick |T|fct_chat|T|fct_park|T|fct_hide_annuaire|T|transfert_gc|2.5|"));
    EXPECT_TRUE(f.session.Flag_FctPick);
    EXPECT_TRUE(f.session.Flag_FctChat);
    EXPECT_TRUE(f.session.Flag_FctPark);
    // This key works the other way round from the rights: T clears the flag and hides the
    // directory, F sets it.
    EXPECT_FALSE(f.session.Flag_HideAnnuaire);
    EXPECT_EQ(f.session.Transfert_GC, 2);
    ASSERT_EQ(unpark.count(), 1);
    EXPECT_TRUE(unpark[0][0].toBool());
    ASSERT_EQ(directory.count(), 1);
    EXPECT_FALSE(directory[0][0].toBool());

    // 9999999999 exceeds the 32-bit limit of 2147483647, so the count stays at the 0 it was reset
    // to and the trace says so. fct_pick is not named and keeps its earlier value.
    f.dispatch(0, QStringLiteral("config_vyl|fct_park|F|fct_hide_annuaire|F|transfert_gc|9999999999|"));
    EXPECT_FALSE(f.session.Flag_FctPark);
    EXPECT_TRUE(f.session.Flag_HideAnnuaire);
    EXPECT_EQ(f.session.Transfert_GC, 0) << "reset first; a count past 32 bits is refused";
    EXPECT_TRUE(f.trace().join('\n').contains(QStringLiteral("transfert_gc hors limites")));

    // The empty first key stops the reading before fct_pick|F, so the right granted by the first
    // message remains.
    f.dispatch(0, QStringLiteral("config_vyl||fct_pick|F|"));
    EXPECT_TRUE(f.session.Flag_FctPick) << "an empty key ends the pairs";
    EXPECT_TRUE(f.sink.frames.empty());
}
