// The real program on a new station, on an X server: the first-run set-up is typed into its
// window before any connection, the identification validates itself from the start flag, and
// the log-in reaches the fake CTI server; the next start connects with the station file left.
#include "dalvoraprocess.h"

#include "platform/folders.h"
#include "tests/support/ctiframes.h"
#include "tests/support/eventwait.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/stationlogin.h"
#include "tests/support/tempprogramfolder.h"
#include "tests/support/xkeyboard.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Text 340 in French, the language of a new station.
const QString kSetUpCaption = QStringLiteral("Installation du poste");

QByteArray versionFrame()
{
    return test::ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName());
}

} // namespace

TEST(DalvoraFirstRun, ANewStationIsSetUpIdentifiedAndLoggedIn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const test::XKeyboard keys;
    ASSERT_TRUE(keys.available());
    test::FakeCtiServer server;
    // Nothing of the station but where the fake server listens.
    test::TempProgramFolder folder("[CONNEXION]\r\nNUMSOCKET=" + QByteArray::number(server.port()) + "\r\n");
    {
        test::DalvoraProcess program;
        ASSERT_TRUE(program.start(folder.path(), {"303", "303", "9911", "start"}, QStringLiteral("xcb")));
        quint32 window = 0;
        ASSERT_TRUE(test::runEventsUntil([&] { return (window = keys.findWindow(kSetUpCaption)) != 0; }, 15000))
            << program.output().constData();
        EXPECT_EQ(server.connectionCount(), 0) << "the set-up comes before the first connection";
        // Mailbox, an empty extension, first name, name, server, then Enter in the server box.
        ASSERT_TRUE(keys.type(window, QStringLiteral("303\t\tjean\tdupont\t127.0.0.1\r")));
        ASSERT_TRUE(server.waitForConnection(15000)) << program.output().constData();
        EXPECT_TRUE(server.expect("0007000003303" + versionFrame() + "0001000008303@9911", 15000))
            << qPrintable(server.lastError());
        // The server's acceptance ends the pending set-up.
        server.sendFrame(3, test::kAcceptance);
        EXPECT_TRUE(server.expect(test::acceptanceAnswer(), 5000)) << qPrintable(server.lastError());
        EXPECT_TRUE(program.terminate()) << program.output().constData();
    }
    const QByteArray station = folder.read(QStringLiteral("file/gestion.txt"));
    for (const char* line : {"NAMESERVEUR=127.0.0.1", "NAMEBV=303", "Tel=303", "Nom=DUPONT", "Prenom=Jean",
                             "IDENTIFICATION=Oui", "Config=Oui", "InitConfig=0", "SetupConfig=Non"})
        EXPECT_TRUE(station.contains(line)) << line << "\n" << station.constData();
    EXPECT_FALSE(station.contains("9911"));

    // The next start needs neither set-up nor identification: it logs in with the station file.
    test::DalvoraProcess again;
    ASSERT_TRUE(again.start(folder.path(), {}, QStringLiteral("xcb")));
    ASSERT_TRUE(server.waitForConnection(15000)) << again.output().constData();
    EXPECT_TRUE(server.expect("0007000003303" + versionFrame() + "0001", 15000)) << qPrintable(server.lastError());
    EXPECT_EQ(keys.findWindow(kSetUpCaption), 0u);
    EXPECT_TRUE(again.terminate()) << again.output().constData();
}
