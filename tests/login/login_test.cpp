/*
 * Runs the login from the opening of the link to the server's answer, against a test server, and
 * compares the exact bytes that arrive there. A test seeds the station file and, where needed, the
 * per-user file or the answer of the identification window before it calls connect(), because the
 * login reads them from then on. waitLogin() marks the end of the login run, after which the
 * settings files, the session and the log are examined. Binary frames go out as separate opcodes,
 * while the text style packs the login into one frame.
 */
#include "tests/support/loginharness.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora;
using test::ctiFrame;
using test::LoginHarness;

namespace {

// Mailbox 101, code 8642 and extension 201. With IDENTIFICATION=Oui the login goes through on
// these without an answer from the window.
const QByteArray kStored = "IDENTIFICATION=Oui\r\nNAMEBV=101\r\nAZT=8642\r\n[TELEPHONE]\r\nTel=201\r\n";
// A frame is four digits of opcode, six of text length, then the text. So 0007 000003 201 carries
// the extension, and 0001 000008 101@8642 the mailbox and the code.
const QByteArray kStoredBurst = "0007000003201" + test::computerFrame() + "0001000008101@8642";

// The agent's own file from an earlier login, with the extension 201.
void earlierLogin(const LoginHarness& h)
{
    h.folder.write(QStringLiteral("file/101.txt"), "[TELEPHONE]\r\nTel=201\r\n");
}

// Sends "V7|" as soon as the server has the connection: the login's pause is running then.
void announceTextStyle(LoginHarness& h)
{
    // The helper is called before connect(), when there is no client yet, so a timer looks for one
    // every 5 ms. As a child of the link, it goes away with it if the test ends first.
    auto* timer = new QTimer(&h.link);
    QObject::connect(timer, &QTimer::timeout, timer, [&h, timer] {
        if (!h.server.isClientConnected())
            return;
        h.server.sendFrame(0, "V7|");
        timer->deleteLater();
    });
    timer->start(5);
}

} // namespace

TEST(Login, StoredIdentityBinaryIsOneBurst)
{
    LoginHarness h(kStored);
    earlierLogin(h);
    ASSERT_TRUE(h.connect());
    EXPECT_TRUE(h.expect(kStoredBurst)) << qPrintable(h.server.lastError());
    ASSERT_TRUE(h.waitLogin());
    // Nothing may follow the burst, not even a repeated frame.
    EXPECT_TRUE(h.server.expectSilence(50));
    EXPECT_EQ(h.identity.nameBv(), QStringLiteral("101"));
    EXPECT_EQ(h.settings.CheminConfig(), QStringLiteral("\\file\\101.txt"));
    const QByteArray file = h.folder.read(QStringLiteral("file/101.txt"));
    // The code stands in clear in the station file but must reach the per-user file in its
    // protected form. readParamCode() still gives back 8642, so the protection can be undone by
    // the program itself.
    EXPECT_TRUE(file.contains("AZT=enc1:")) << file.constData();
    EXPECT_FALSE(file.contains("8642"));
    EXPECT_EQ(h.settings.readParamCode(), QStringLiteral("8642"));
    EXPECT_FALSE(h.folder.read(QStringLiteral("InfoVyl_101.log")).contains("8642"));
    EXPECT_TRUE(QString::fromLatin1(h.folder.read(QStringLiteral("InfoVyl_101.log"))).contains(QStringLiteral(" VYL 21 CheminReseau : ")));
    EXPECT_EQ(h.etat(), 0) << "only the server's acceptance logs in";
}

TEST(Login, StoredIdentityCreatesThePerUserFile)
{
    // There is no file/101.txt yet. The station file says Tel=201, yet 101 is sent and stored,
    // because the mailbox number is written over the copied extension.
    LoginHarness h(kStored);
    ASSERT_TRUE(h.connect());
    EXPECT_TRUE(h.expect("0007000003101" + test::computerFrame() + "0001000008101@8642"))
        << "a new per-user file gets the mailbox as its extension: " << qPrintable(h.server.lastError());
    ASSERT_TRUE(h.waitLogin());
    // The per-user file is a copy of the station file.
    EXPECT_EQ(h.param(QStringLiteral("file/101.txt"), QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR")),
              QStringLiteral("127.0.0.1"));
    EXPECT_EQ(h.param(QStringLiteral("file/101.txt"), QStringLiteral("TELEPHONE"), QStringLiteral("Tel")), QStringLiteral("101"));
}

TEST(Login, ExistingPerUserFileKeepsItsExtension)
{
    LoginHarness h(kStored);
    // This file has no NAMESERVEUR, while the station file has one. If the key turned up here
    // after the login, the file would have been overwritten by a copy.
    h.folder.write(QStringLiteral("file/101.txt"), "[TELEPHONE]\r\nTel=  \r\n[CONNEXION]\r\nNAMEBV=101\r\n");
    ASSERT_TRUE(h.connect());
    EXPECT_TRUE(h.expect("0007000003101" + test::computerFrame() + "0001000008101@8642"))
        << "a blank extension sends the mailbox: " << qPrintable(h.server.lastError());
    ASSERT_TRUE(h.waitLogin());
    EXPECT_EQ(h.param(QStringLiteral("file/101.txt"), QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR")), QString())
        << "an existing per-user file is not copied over";
}

TEST(Login, FirstConnectionSendsSiteAndDisplayName)
{
    struct Case {
        const char* site;
        QByteArray frame17;
    };
    // Frame 17 is sent for a site number above zero, and 2.6 is rounded to 3. Empty, zero,
    // negative or partly numeric values such as "7b" send no frame at all, rather than a frame
    // with a zero.
    const Case cases[] = {{"7", "0017000001" "7"}, {"", ""},    {"0", ""},
                          {"abc", ""},              {"7b", ""}, {"-4", ""},
                          {"2.6", "0017000001" "3"}};
    for (const Case& c : cases) {
        // InitConfig=1 selects the first connection: frame 6 with the display name takes the place
        // of frame 1 with the code. Its length counts the mailbox too: "101@" and "Dupont Jean"
        // make 4 + 11 = 15.
        LoginHarness h("IDENTIFICATION=Oui\r\nInitConfig=1\r\nNAMEBV=101\r\nAZT=8642\r\nNom=Dupont\r\nPrenom=Jean\r\nSitePabx="
                       + QByteArray(c.site) + "\r\n");
        QSignalSpy keypad(&h.login, &session::LoginSequence::keypadReloadRequested);
        ASSERT_TRUE(h.connect());
        EXPECT_TRUE(h.expect("0007000003101" + c.frame17 + test::computerFrame() + "0006000015101@Dupont Jean"))
            << c.site << ": " << qPrintable(h.server.lastError());
        ASSERT_TRUE(h.waitLogin());
        EXPECT_EQ(h.settings.readParamCode(), QString()) << "the first connection erases the code";
        // Sending the login does not end the first connection: the mark is still there, as the
        // server has accepted nothing yet.
        EXPECT_EQ(h.settings.LireGestion(QStringLiteral("CONNEXION"), QStringLiteral("InitConfig")), QStringLiteral("1"));
        EXPECT_EQ(h.param(QStringLiteral("file/101.txt"), QStringLiteral("TELEPHONE"), QStringLiteral("Tel")), QString())
            << "the first connection writes no extension";
        EXPECT_EQ(keypad.count(), 1);
        EXPECT_TRUE(QString::fromLatin1(h.folder.read(QStringLiteral("InfoVyl_101.log"))).contains(QStringLiteral(" VYL 19 CheminReseau : ")));
    }
}

TEST(Login, IdentificationWindowAnswer)
{
    LoginHarness h("IDENTIFICATION=Non\r\n");
    // The fields are mailbox, code, extension and line name. The extension is left blank, so the
    // mailbox 102 is sent in its place and stored as Tel.
    h.identification.answer = session::IdentificationAnswer{QStringLiteral("102"), QStringLiteral("555"), QString(), QStringLiteral("L1")};
    ASSERT_TRUE(h.connect());
    EXPECT_TRUE(h.expect("0007000003102" + test::computerFrame() + "0001000007102@555")) << qPrintable(h.server.lastError());
    ASSERT_TRUE(h.waitLogin());
    EXPECT_EQ(h.identification.asked, 1);
    // The answer is kept twice, for the agent and for the station.
    for (const QString& file : {QStringLiteral("file/102.txt"), QStringLiteral("file/gestion.txt")}) {
        EXPECT_EQ(h.param(file, QStringLiteral("TELEPHONE"), QStringLiteral("Tel")), QStringLiteral("102")) << qPrintable(file);
        EXPECT_EQ(h.param(file, QStringLiteral("TELEPHONE"), QStringLiteral("LineName")), QStringLiteral("L1")) << qPrintable(file);
    }
    EXPECT_EQ(h.session.LineName, QStringLiteral("L1"));
}

TEST(Login, StartParametersWithMailboxAndExtensionAskTheWindow)
{
    LoginHarness h(kStored);
    // Mailbox and extension given together at the start take precedence over the stored identity:
    // the window is asked although IDENTIFICATION is Oui.
    h.start.ParamLigneCde1 = QStringLiteral("104");
    h.start.ParamLigneCde2 = QStringLiteral("204");
    h.identification.answer = session::IdentificationAnswer{QStringLiteral("104"), QStringLiteral("1"), QStringLiteral("204"), QString()};
    ASSERT_TRUE(h.connect());
    EXPECT_TRUE(h.expect("0007000003204" + test::computerFrame() + "0001000005104@1")) << qPrintable(h.server.lastError());
    EXPECT_EQ(h.identification.asked, 1);
}

TEST(Login, WindowLeftWithoutConfirmingClosesTheLink)
{
    LoginHarness h("IDENTIFICATION=Non\r\n");
    // No answer has been set, which is how the harness plays a window left without confirming.
    ASSERT_TRUE(h.connect());
    ASSERT_TRUE(h.waitLogin());
    EXPECT_TRUE(link::testing::waitFor([&] { return !h.server.isClientConnected(); }, 3000));
    // The link closes without a single byte sent, so the server never learns of a mailbox.
    EXPECT_EQ(h.server.received(), QByteArray());
    EXPECT_EQ(h.etat(), 1);
    EXPECT_TRUE(h.identity.nameBv().isEmpty());
}

TEST(Login, ApplicationLoginDuringTheWindowEndsThisRun)
{
    LoginHarness h("IDENTIFICATION=Non\r\n");
    // Runs while the window is open, as if the application had logged in behind it. The window
    // still returns an answer afterwards, and that answer must not be used.
    h.identification.whileOpen = [&] {
        h.session.LoginOCX_ = {QStringLiteral("103"), QStringLiteral("77"), QStringLiteral("203"), QStringLiteral("L2")};
        h.session.Flag_LoginOCX = true;
    };
    h.identification.answer = session::IdentificationAnswer{QStringLiteral("102"), QStringLiteral("555"), QString(), QString()};
    ASSERT_TRUE(h.connect());
    ASSERT_TRUE(h.waitLogin());
    // Neither identity goes out: 102 has been overtaken, and 103 is left for a later login, which
    // is why its flag has to stay up.
    EXPECT_TRUE(h.server.expectSilence(100));
    EXPECT_TRUE(h.session.Flag_LoginOCX) << "the application's login data wait for its own login";
}

TEST(Login, ApplicationLoginDataOnEachPath)
{
    {
        // With IDENTIFICATION=Non the application's data replace the window: extension 203 is sent
        // as given, and the flag drops because the data have been used.
        LoginHarness h("IDENTIFICATION=Non\r\n");
        h.session.LoginOCX_ = {QStringLiteral("103"), QStringLiteral("77"), QStringLiteral("203"), QStringLiteral("L2")};
        h.session.Flag_LoginOCX = true;
        ASSERT_TRUE(h.connect());
        EXPECT_TRUE(h.expect("0007000003203" + test::computerFrame() + "0001000006103@77")) << qPrintable(h.server.lastError());
        ASSERT_TRUE(h.waitLogin());
        EXPECT_EQ(h.identification.asked, 0);
        EXPECT_FALSE(h.session.Flag_LoginOCX);
    }
    {
        // The stored path takes the identity but sends the extension of the per-user file.
        LoginHarness h(kStored);
        h.session.LoginOCX_ = {QStringLiteral("103"), QStringLiteral("77"), QStringLiteral("203"), QStringLiteral("L2")};
        h.session.Flag_LoginOCX = true;
        ASSERT_TRUE(h.connect());
        // Extension 203 does not appear. There is no file/103.txt yet, so the new file gets the
        // mailbox as its extension, and 103 is sent.
        EXPECT_TRUE(h.expect("0007000003103" + test::computerFrame() + "0001000006103@77")) << qPrintable(h.server.lastError());
        ASSERT_TRUE(h.waitLogin());
        EXPECT_EQ(h.param(QStringLiteral("file/103.txt"), QStringLiteral("TELEPHONE"), QStringLiteral("LineName")), QStringLiteral("L2"));
        EXPECT_EQ(h.param(QStringLiteral("file/gestion.txt"), QStringLiteral("TELEPHONE"), QStringLiteral("LineName")), QStringLiteral("L2"));
    }
}

TEST(Login, UnsafeIdentifierLogsNobodyIn)
{
    LoginHarness h("IDENTIFICATION=Non\r\n");
    // Used as a file name this would climb out of the file folder and give etc.txt in the program
    // folder, which is where the last check looks.
    h.identification.answer = session::IdentificationAnswer{QStringLiteral("../etc"), QStringLiteral("1"), QString(), QString()};
    ASSERT_TRUE(h.connect());
    ASSERT_TRUE(h.waitLogin());
    EXPECT_TRUE(link::testing::waitFor([&] { return !h.server.isClientConnected(); }, 3000));
    EXPECT_EQ(h.server.received(), QByteArray());
    EXPECT_FALSE(QFile::exists(h.folder.filePath(QStringLiteral("etc.txt"))));
}

TEST(Login, TextStyleAnnouncedDuringThePause)
{
    LoginHarness h(kStored);
    earlierLogin(h);
    announceTextStyle(h);
    ASSERT_TRUE(h.connect());
    // The order is mailbox, extension, code, version with computer name, address and version
    // again, with a bar after each field.
    const QString fields = QStringLiteral("101|201|8642|V 19.6 - ") + platform::computerName() + QStringLiteral("|127.0.0.1|19.6|");
    // The announcement comes before anything is sent, so this single frame replaces the whole
    // binary burst.
    EXPECT_TRUE(h.expect(test::ctiFrameText(9991, QStringLiteral("cnx_vyl|") + fields))) << qPrintable(h.server.lastError());
    ASSERT_TRUE(h.waitLogin());
    // The session keeps the fields without the leading command.
    EXPECT_EQ(h.session.LOGINFIELDS, fields);
    EXPECT_FALSE(h.folder.read(QStringLiteral("InfoVyl_101.log")).contains("8642"));
}

TEST(Login, TextStyleFirstConnection)
{
    // No code is stored, so its field stays empty and two bars meet. The extension 201 passes from
    // the station file unchanged, because a first connection does not write the mailbox over it.
    LoginHarness h("IDENTIFICATION=Oui\r\nInitConfig=1\r\nNAMEBV=101\r\nNom=Dupont\r\nPrenom=Jean\r\n[TELEPHONE]\r\nTel=201\r\n");
    announceTextStyle(h);
    ASSERT_TRUE(h.connect());
    const QString fields = QStringLiteral("101|201||V 19.6 - ") + platform::computerName() + QStringLiteral("|127.0.0.1|19.6|");
    EXPECT_TRUE(h.expect(test::ctiFrameText(9991, QStringLiteral("cnx_vylnew|") + fields + QStringLiteral("Dupont|Jean|"))))
        << qPrintable(h.server.lastError());
}

TEST(Login, V7AfterThePauseLeavesTheBinaryLogin)
{
    LoginHarness h(kStored);
    earlierLogin(h);
    ASSERT_TRUE(h.connect());
    EXPECT_TRUE(h.expect(kStoredBurst)) << qPrintable(h.server.lastError());
    // The burst has already arrived, so the announcement still switches the protocol flag of the
    // link but comes too late to change the login.
    h.server.sendFrame(0, "V7|");
    EXPECT_TRUE(link::testing::waitFor([&] { return h.link.flags().Flag_ProtocoleTexte(); }, 2000));
}

TEST(Login, AcceptanceOnTheWire)
{
    // The section header is repeated because kStored ends inside [TELEPHONE], and the two keys
    // would otherwise land there.
    LoginHarness h(kStored + "[CONNEXION]\r\nInitConfig=0\r\nSetupConfig=Oui\r\n");
    earlierLogin(h);
    ASSERT_TRUE(h.connect());
    ASSERT_TRUE(h.expect(kStoredBurst)) << qPrintable(h.server.lastError());
    ASSERT_TRUE(h.waitLogin());
    h.server.sendFrame(3, "1|0|1|2|1|555|0|0|0|0|0|");
    // The acceptance is answered by four frames in a fixed order: 210 and 208 without text, then
    // 14 with the version and 20 with the address.
    EXPECT_TRUE(h.expect("0210000000" "0208000000" "001400000419.6" "0020000009127.0.0.1")) << qPrintable(h.server.lastError());
    // The state moves to 2 with the server's acceptance. After the burst alone it is 0, and after
    // an abandoned window 1.
    EXPECT_EQ(h.etat(), 2);
    EXPECT_TRUE(h.link.flags().Flag_CnxAcceptee());
    EXPECT_TRUE(h.profile.Flag_Renvoi);
    EXPECT_EQ(h.profile.Tel, QStringLiteral("201"));
    EXPECT_EQ(h.settings.LireGestion(QStringLiteral("CONNEXION"), QStringLiteral("InitConfig")), QStringLiteral("0"));
    // The acceptance turns SetupConfig off, while InitConfig keeps the value it had.
    EXPECT_EQ(h.settings.LireGestion(QStringLiteral("CONNEXION"), QStringLiteral("SetupConfig")), QStringLiteral("Non"));
    // An empty frame 9 is answered by the same frame.
    h.server.sendFrame(9);
    EXPECT_TRUE(h.expect("0009000000")) << qPrintable(h.server.lastError());
    h.server.sendFrame(16, "0|");
    // The log is written as the frame is handled, some time after it was sent, so the test waits
    // for the line instead of reading once.
    EXPECT_TRUE(link::testing::waitFor([&] {
        return QString::fromLatin1(h.folder.read(QStringLiteral("InfoVyl_101.log"))).contains(QStringLiteral(" Reception Opcode 16 - Data : 0|"));
    }, 2000));
}
