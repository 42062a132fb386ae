// The first-run station set-up in the running program: a station without a mailbox is set up
// before its first connection, then logged in as a newly configured station; cancelling ends
// the program.
#include "loggedinprogram.h"

#include "foundation/windows/frminstallationwindow.h"
#include "platform/folders.h"
#include "tests/support/ctiframes.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Only where the fake server listens: the rest is the set-up's.
QByteArray bareStation(quint16 port)
{
    return "[CONNEXION]\r\nNUMSOCKET=" + QByteArray::number(port) + "\r\n";
}

// The program starts on a station that knows only its server's port, and shows the set-up.
bool setUpShown(test::ProgramHarness& harness, test::ProgramScript& p, const test::FakeCtiServer& server)
{
    harness.folder().write(QStringLiteral("file/gestion.txt"), bareStation(server.port()));
    if (!p.start() || !p.waitFor([&] { return p.windows().installation.shown() != nullptr; }, 15000)) {
        ADD_FAILURE() << "no set-up window";
        return false;
    }
    return true;
}

QLineEdit* box(QDialog& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

} // namespace

TEST(ProgramStationSetUp, ANewStationIsSetUpThenLogsInAsNewlyConfigured)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::FakeCtiServer server;
        ASSERT_TRUE(setUpShown(harness, p, server));
        EXPECT_EQ(server.connectionCount(), 0) << "the set-up comes before the first connection";
        p.post([&] {
            QDialog& d = *p.windows().installation.shown();
            QTest::keyClicks(box(d, "NumAbonneTxt"), "303");
            QTest::keyClicks(box(d, "PrenomTxt"), "jEAN");
            QTest::keyClicks(box(d, "NomTxt"), "dupont");
            QTest::keyClicks(box(d, "IPServeur"), "127.0.0.1");
            QTest::keyClick(box(d, "IPServeur"), Qt::Key_Return);
        });
        ASSERT_TRUE(server.waitForConnection(15000));
        const QByteArray burst = "0007000003303"
            + test::ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName())
            + "0006000015303@DUPONT Jean";
        EXPECT_TRUE(server.expect(burst, 15000)) << qPrintable(server.lastError());
        const QByteArray station = harness.folder().read(QStringLiteral("file/gestion.txt"));
        for (const char* line : {"NAMESERVEUR=127.0.0.1", "NAMEBV=303", "Tel=303", "Nom=DUPONT", "Prenom=Jean",
                                 "IDENTIFICATION=Oui", "Config=Oui", "InitConfig=1", "SetupConfig=Oui"})
            EXPECT_TRUE(station.contains(line)) << line << "\n" << station.constData();
    });
}

TEST(ProgramStationSetUp, CancellingTheSetUpEndsTheProgram)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::FakeCtiServer server;
        ASSERT_TRUE(setUpShown(harness, p, server));
        p.post([&] { p.windows().installation.shown()->reject(); });
        EXPECT_TRUE(p.waitFor([&] { return p.ended(); }, 5000));
        EXPECT_EQ(server.connectionCount(), 0);
        EXPECT_FALSE(harness.folder().read(QStringLiteral("file/gestion.txt")).contains("NAMEBV=3"));
    });
}
