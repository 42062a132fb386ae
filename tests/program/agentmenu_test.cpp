// The agent menu and the link's notices in the running program: what the server's messages
// make of the menu's entries, the configuration dialog it opens, the language
// switch, the information box and the lost-link window after the server drops the link.
#include "loggedinprogram.h"
#include "tests/support/ctiframes.h"

#include "agent/agentmenu.h"
#include "agent/connectfrm.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/frmclosesocket.h"
#include "app/wiring/callwindowswiring.h"
#include "app/wiring/calltraywiring.h"
#include "app/wiring/configurationwiring.h"
#include "app/wiring/voicemailwiring.h"
#include "agent/windows/formlogvyl.h"
#include "calls/windows/appelform.h"
#include "calls/windows/formclavier.h"
#include "cti/windows/menuview.h"
#include "voicemail/messagewindow.h"
#include "voicemail/windows/messagetray.h"
#include "voicemail/windows/voicemailviews.h"
#include "calls/windows/formappelsortantcsta.h"
#include "foundation/texts.h"
#include "tests/support/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;
namespace menu = dalvora::agent::menu;

namespace {

// The acceptance with the supervision right (field 7).
constexpr const char* kAcceptanceSupervisor = "1|0|1|2|1|555|1|0|0|0|0|";

QAction* entry(test::ProgramScript& p, const QString& name)
{
    QAction* a = p.read<QAction*>([&] { return p.windows().connectWindow.action(name); });
    if (!a)
        ADD_FAILURE() << "no entry " << qPrintable(name) << " in the agent menu";
    return a;
}

// On the main thread (inside waitFor): the entry is shown.
bool shownHere(test::ProgramScript& p, const QString& name)
{
    const QAction* a = p.windows().connectWindow.action(name);
    return a && a->isVisible();
}

bool shown(test::ProgramScript& p, const QString& name)
{
    return p.read<bool>([&] { return shownHere(p, name); });
}

bool enabled(test::ProgramScript& p, const QString& name)
{
    QAction* a = entry(p, name);
    return a && p.read<bool>([a] { return a->isEnabled(); });
}

// The agent shown disconnected has the connect command and none of the session's entries
// named, and the command logs in again.
void expectTheConnectCommandLogsInAgain(test::ProgramScript& p, test::LoggedInProgram& s,
                                        std::initializer_list<QString> disabled)
{
    EXPECT_TRUE(enabled(p, menu::kMnuConnexion));
    for (const QString& off : disabled)
        EXPECT_FALSE(enabled(p, off)) << qPrintable(off);
    QAction* connect = entry(p, menu::kMnuConnexion);
    ASSERT_NE(connect, nullptr);
    p.post([connect] { connect->trigger(); });
    EXPECT_TRUE(s.server.waitForConnection(15000)) << qPrintable(s.server.lastError());
    EXPECT_TRUE(s.server.expect(test::loginBurst(), 15000)) << qPrintable(s.server.lastError());
}

TEST(ProgramAgentMenu, SupervisionFollowsTheProfileAndTheAcdGroupsEntryComesWithTheFirstGroup)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn(kAcceptanceSupervisor));
        EXPECT_TRUE(p.waitFor([&] { return shownHere(p, menu::kMnuSupervision); }));
        EXPECT_FALSE(shown(p, menu::kMnuReceptionAppelsACD));

        // Opcode 23 takes the right away again, then gives it back.
        s.server.sendFrame(23, "0|");
        EXPECT_TRUE(p.waitFor([&] { return !shownHere(p, menu::kMnuSupervision); }));
        s.server.sendFrame(23, "1|");
        EXPECT_TRUE(p.waitFor([&] { return shownHere(p, menu::kMnuSupervision); }));

        s.server.sendFrame(538, "3|F|Ventes|");
        EXPECT_TRUE(p.waitFor([&] { return shownHere(p, menu::kMnuReceptionAppelsACD); }));
    });
}

TEST(ProgramAgentMenu, TheConfigurationEntryOpensOneDialogAndShowsItAgain)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn(kAcceptanceSupervisor));
        QAction* a = entry(p, menu::kMnuConfiguration);
        ASSERT_NE(a, nullptr);
        const auto dialog = [&p] { return p.windows().configuration.window(); };
        p.post([a] { a->trigger(); });
        ASSERT_TRUE(p.waitFor([&] { return dialog() != nullptr && dialog()->isVisible(); }));
        const foundation::ConfigVylWindow* first = p.read<foundation::ConfigVylWindow*>(dialog);

        // Hidden behind other windows, the entry brings the same dialog back with its edits.
        p.gui([&] {
            p.windows().configuration.logic()->controls.NameServeur = QStringLiteral("autre");
            dialog()->hide();
        });
        p.post([a] { a->trigger(); });
        EXPECT_TRUE(p.waitFor([&] { return dialog() != nullptr && dialog()->isVisible(); }));
        EXPECT_EQ(p.read<foundation::ConfigVylWindow*>(dialog), first);
        EXPECT_EQ(p.read<QString>([&] { return p.windows().configuration.logic()->controls.NameServeur; }), "autre");
        EXPECT_TRUE(s.server.expectSilence(200)) << "nothing goes to the server";
    });
}

TEST(ProgramAgentMenu, ALanguageSwitchResetsTheTrayTooltipAndClosesTheCommunicationWindow)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().formAppelSortantCsta.isVisible(); }));

        QAction* english = entry(p, menu::kMnuEnglish);
        ASSERT_NE(english, nullptr);
        p.post([english] { english->trigger(); });
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().formAppelSortantCsta.isVisible(); }));
        EXPECT_TRUE(p.waitFor([&] {
            return p.windows().agent.trayTip() == p.windows().texts.ReadString(1423).left(63);
        })) << qPrintable(p.read<QString>([&] { return p.windows().agent.trayTip(); }));
        EXPECT_EQ(QString::fromLatin1(harness.folder().read(QStringLiteral("file/101.txt"))).contains("Langue=2"), true);
        // The start reads the station's language, before the agent is known: the choice is kept there too.
        EXPECT_EQ(QString::fromLatin1(harness.folder().read(QStringLiteral("file/gestion.txt"))).contains("Langue=2"), true);
    });
}

// The language switch reaches every menu the tray shows and the dial pad: the call tray's
// entries and tooltip, the message menu and its tooltip, the pad's title and tooltips; the
// pad stays where it was.
TEST(ProgramAgentMenu, ALanguageSwitchReachesTheCallAndMessageMenusAndTheDialPad)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        calls::CallTray& tray = p.windows().callTray.tray();
        voicemail::MessageWindow& messages = p.windows().voiceMail.messages();
        ASSERT_TRUE(p.waitFor([&] { return tray.loaded() && messages.isLoaded(); }));
        cti::MenuView& callMenu = p.windows().callWindows.appelForm().view();
        voicemail::MessageTray& messageMenu = p.windows().voiceMail.windowGroup()->tray;
        calls::FormClavier& pad = p.windows().formClavier;
        const foundation::Texts& texts = p.windows().texts;
        p.post([&pad] { pad.show(); });
        ASSERT_TRUE(p.waitFor([&] { return pad.isVisible(); }));
        // Each shown text with the number it shows, read again after the switch.
        const struct {
            const char* what;
            int text;
            std::function<QString()> shown;
        } shown[] = {
            {"MnuJournal", 669, [&] { return callMenu.action(QStringLiteral("MnuJournal"))->text(); }},
            {"MnuRépertoire", 200, [&] { return callMenu.action(QStringLiteral("MnuRépertoire"))->text(); }},
            {"MnuDndOff", 219, [&] { return callMenu.action(QStringLiteral("MnuDndOff"))->text(); }},
            {"NidAppel", 1430, [&] { return tray.tip(); }},
            {"MnuMessage", 1410, [&] { return messageMenu.MnuMessage()->text(); }},
            {"MnuEnrAccueil", 1441, [&] { return messageMenu.MnuEnrAccueil()->text(); }},
            {"MnuConfiguration", 1412, [&] { return messageMenu.MnuConfiguration()->text(); }},
            {"NidMessage", 1420, [&] { return messages.toolTipText(); }},
            {"lab_form", 1055, [&] { return pad.findChild<QLabel*>(QStringLiteral("lab_form"))->text(); }},
            {"ImgBis", 253, [&] { return pad.toolButton(QStringLiteral("ImgBis"))->toolTip(); }},
            {"CdeGoAppel", 262, [&] { return pad.toolButton(QStringLiteral("CdeGoAppel"))->text(); }},
        };
        QStringList before;
        for (const auto& t : shown)
            before << p.read<QString>(t.shown);

        QAction* english = entry(p, menu::kMnuEnglish);
        ASSERT_NE(english, nullptr);
        p.post([english] { english->trigger(); });
        ASSERT_TRUE(p.waitFor([&] { return texts.language() == 2; }));
        for (std::size_t i = 0; i < std::size(shown); ++i) {
            const auto& t = shown[i];
            EXPECT_TRUE(p.waitFor([&] { return t.shown() == texts.ReadString(t.text); }))
                << t.what << ": " << qPrintable(p.read<QString>(t.shown));
            if (t.text != 1420 && t.text != 1055) {
                EXPECT_NE(p.read<QString>(t.shown), before[qsizetype(i)]) << t.what << " was already in English";
            }
        }
        EXPECT_TRUE(p.read<bool>([&] { return pad.isVisible(); }));
    });
}

// Without a notification area the message indication is a picture beside the status bar: it
// blinks with new messages, shows their count and opens the message menu.
TEST(ProgramAgentMenu, WithoutATrayTheMessagesShowOnTheStatusBar)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        ASSERT_FALSE(p.read<bool>([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
            << "the tests' desktop has no notification area";
        voicemail::MessageTray& tray = p.windows().voiceMail.windowGroup()->tray;
        voicemail::MessageWindow& messages = p.windows().voiceMail.messages();
        ASSERT_TRUE(p.waitFor([&] { return messages.isLoaded(); }));
        QLabel* picture = p.read<QLabel*>([&] { return tray.fallback(); });
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(p.read<QWidget*>([&] { return picture->parentWidget(); }),
                  static_cast<QWidget*>(&p.windows().formLogVYL));
        EXPECT_TRUE(p.waitFor([&] { return picture->isVisible(); })) << "the status bar shows from the start";
        EXPECT_EQ(p.read<QString>([&] { return picture->toolTip(); }), p.windows().texts.ReadString(1420));

        // Two new messages: the count in the tooltip, the picture blinking.
        s.server.sendFrame(225, "30" "10001" "2026-12-15" "09:00:00" "0611111"
                                "30" "10002" "2026-12-15" "09:05:00" "0622222");
        const QString count = p.windows().texts.ReadString(1421) + QStringLiteral(" 2 ") + p.windows().texts.ReadString(1422);
        EXPECT_TRUE(p.waitFor([&] { return picture->toolTip() == count; }))
            << qPrintable(p.read<QString>([&] { return picture->toolTip(); }));
        // The picture as it draws itself beside the bar, in its colours in its lit phase.
        QImage drawnPicture;
        const bool drawn = p.waitFor([&] {
            drawnPicture = picture->grab().toImage();
            return test::coloursIn(drawnPicture, drawnPicture.rect()).size() > 3;
        });
        test::saveScreenshot(drawnPicture, QStringLiteral("status-bar-messages"));
        EXPECT_TRUE(drawn) << "the picture is drawn";
        EXPECT_FALSE(p.read<bool>([&] { return picture->geometry().intersects(p.windows().formLogVYL.geometry()); }))
            << "the picture covers the bar";
        const QImage first = p.read<QImage>([&] { return picture->pixmap().toImage(); });
        EXPECT_TRUE(p.waitFor([&] { return picture->pixmap().toImage() != first; })) << "the picture does not blink";

        // The right button opens the message menu.
        p.post([picture] { QTest::mouseClick(picture, Qt::RightButton); });
        EXPECT_TRUE(p.waitFor([&] { return tray.MnuGenerale().isVisible(); }));
        p.post([&] { tray.MnuGenerale().hide(); });
    });
}

// The server's message 5 (the mail client takes the voice messages) takes the voice
// messages entry out of the message menu already on the status bar; its other entries stay.
TEST(ProgramAgentMenu, TheServersMessageFiveHidesTheMessagesEntryOfTheMessageMenu)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        voicemail::MessageTray& tray = p.windows().voiceMail.windowGroup()->tray;
        ASSERT_TRUE(p.waitFor([&] { return p.windows().voiceMail.messages().isLoaded(); }));
        QLabel* picture = p.read<QLabel*>([&] { return tray.fallback(); });
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(p.waitFor([&] { return picture->isVisible(); }));
        // The menu as the agent opens it with the right button: which of its entries show.
        const auto shownEntries = [&] {
            p.post([picture] { QTest::mouseClick(picture, Qt::RightButton); });
            EXPECT_TRUE(p.waitFor([&] { return tray.MnuGenerale().isVisible(); }));
            const QList<bool> shown = p.read<QList<bool>>([&] {
                return QList<bool>{tray.MnuMessage()->isVisible(), tray.MnuSelectAccueil()->isVisible(),
                                   tray.MnuConfiguration()->isVisible()};
            });
            p.post([&] { tray.MnuGenerale().hide(); });
            EXPECT_TRUE(p.waitFor([&] { return !tray.MnuGenerale().isVisible(); }));
            return shown;
        };
        EXPECT_EQ(shownEntries(), QList<bool>({true, true, true}));

        s.server.sendFrame(5);
        EXPECT_TRUE(p.waitFor([&] { return !tray.MnuMessage()->isVisible(); })) << "the entry stays";
        EXPECT_EQ(shownEntries(), QList<bool>({false, true, true}));
    });
}

TEST(ProgramLinkNotices, TheServersInformationShowsWithTheInformationIcon)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(2, "Maintenance ce soir");
        EXPECT_TRUE(p.waitFor([&] {
            const QStringList shown = harness.recordedQuestions().informationBoxes();
            return !shown.isEmpty() && shown.last().endsWith(QStringLiteral("|Maintenance ce soir"));
        })) << qPrintable(harness.recordedQuestions().shown().join(u'\n'));
    });
}

TEST(ProgramLinkNotices, ALostLinkDisablesTheSessionEntriesAndItsWindowLogsInAgain)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.closeGracefully();

        agent::FrmCloseSocket& window = p.windows().frmCloseSocket;
        ASSERT_TRUE(p.waitFor([&] { return window.isVisible(); })) << "no lost-link window";
        EXPECT_EQ(p.read<QString>([&] { return window.Label1()->text(); }), p.windows().texts.ReadString(509));
        EXPECT_EQ(p.read<QString>([&] { return window.Label2()->text(); }), p.windows().texts.ReadString(510));
        EXPECT_EQ(p.read<QString>([&] { return window.CdeOk()->text(); }), p.windows().texts.ReadString(1094));
        EXPECT_FALSE(p.read<QString>([&] { return window.Label1()->text(); }).isEmpty());

        EXPECT_TRUE(enabled(p, menu::kMnuConnexion));
        for (const QString& off : {menu::kMnuDeconnexion, menu::kMnuDisponible, menu::kMnuPauseCafe,
                                   menu::kMnuPostTraitement})
            EXPECT_FALSE(enabled(p, off)) << qPrintable(off);
        for (const QString& on : {menu::kMnuQuitter, menu::kMnuConfiguration, menu::kMnuStat})
            EXPECT_TRUE(enabled(p, on)) << qPrintable(on);

        // Its first button logs in again, the log-in being no longer accepted.
        QPushButton* ok = window.CdeOk();
        p.post([ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] { return !window.isVisible(); }));
        EXPECT_TRUE(s.server.waitForConnection(15000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.expect(test::loginBurst(), 15000)) << qPrintable(s.server.lastError());
    });
}

// The caller's identification and the server's refusal in one write: the refusal closes the
// link while the identification's state report lets events run, and the agent keeps the
// connect command to log in again.
TEST(ProgramLinkNotices, ARefusalReadWhileACallerIsAnnouncedLeavesTheConnectCommand)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.send(test::ctiFrame(10, "Dupont@2001") + test::ctiFrame(0, "cnx_refused|"));
        ASSERT_TRUE(s.server.waitForClose()) << qPrintable(s.server.lastError());
        // Whatever the identification's handler still does once the close is over.
        EXPECT_TRUE(s.server.expectSilence(300));
        expectTheConnectCommandLogsInAgain(p, s, {menu::kMnuDeconnexion, menu::kMnuDisponible});
    });
}

} // namespace

namespace {

// The agent's Debug setting keeps the connection window on screen with the link's status.
TEST(ProgramLinkNotices, TheDebugSettingShowsTheConnectionWindow)
{
    const auto window = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmWinsock"))
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "Debug=Oui" : "no Debug");
        test::ProgramHarness harness;
        harness.execute([&](test::ProgramScript& p) {
            test::LoggedInProgram s(harness, p);
            // Before the log-in the active settings file is the station's.
            if (debug)
                harness.folder().write(QStringLiteral("file/gestion.txt"),
                                       "[CONNEXION]\r\nDebug=Oui\r\n" + test::stationFile(s.server.port()).mid(13));
            ASSERT_TRUE(s.logIn());
            ASSERT_NE(p.read<QWidget*>(window), nullptr);
            if (debug) {
                EXPECT_TRUE(p.waitFor([&] { return window()->isVisible(); }));
                EXPECT_EQ(p.read<QString>([&] { return window()->windowTitle(); }), QStringLiteral("Connection Réseau"));
            } else {
                EXPECT_FALSE(p.read<bool>([&] { return window()->isVisible(); }));
            }
        });
    }
}

} // namespace

namespace {

// A state message whose report lets events run, with the server's log-off (501) in the same
// write: the log-off runs inside the message's first state report, and the agent is left
// disconnected with the connect command, which logs in again.
struct StateThenLogOff {
    const char* name;
    int opcode;
    const char* payload;
};

class ProgramStateThenLogOff : public testing::TestWithParam<StateThenLogOff> {};

TEST_P(ProgramStateThenLogOff, LeavesTheConnectCommand)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.send(test::ctiFrame(GetParam().opcode, GetParam().payload) + test::ctiFrame(501, ""));
        ASSERT_TRUE(s.server.waitForClose()) << qPrintable(s.server.lastError());
        // The log-off's own timer shows the agent disconnected.
        EXPECT_TRUE(s.server.expectSilence(300));
        expectTheConnectCommandLogsInAgain(p, s, {menu::kMnuDeconnexion, menu::kMnuDisponible,
                                                  menu::kMnuPauseCafe, menu::kMnuPostTraitement});
    });
}

INSTANTIATE_TEST_SUITE_P(Messages, ProgramStateThenLogOff,
                         testing::Values(StateThenLogOff{"DiallerWrapUp", 525, "45|"},
                                         StateThenLogOff{"CallEnd", 504, ""},
                                         StateThenLogOff{"Busy", 502, ""}),
                         [](const testing::TestParamInfo<StateThenLogOff>& test) { return test.param.name; });

} // namespace
