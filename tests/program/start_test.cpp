// The program's start on a station file of its own: the defaults it writes and the dictionary
// it copies.
#include "programharness.h"
#include "tests/support/stationlogin.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Runs the program with that command line on the harness's folder until it has tried to
// connect, then closes it as the desktop does: true when it ended with 0.
bool startUntilTheConnection(test::ProgramHarness& harness, const QString& commandLine)
{
    bool closed = false;
    harness.execute(
        [&](test::ProgramScript& p) {
            if (!p.start())
                return;
            const auto connecting = [&] {
                return harness.folder().read(QStringLiteral("InfoVyl_.log")).contains("Winsock.Connect");
            };
            if (p.waitFor(connecting, 20000))
                closed = p.close();
        },
        commandLine);
    return closed;
}

TEST(ProgramStart, StartWritesEveryMissingDefault)
{
    // The station names its agent: the start goes on to the connection, not the set-up window.
    const QByteArray gestion = "; poste 12 \xe9t\xe9\r\n"
                               "[CONNEXION]\r\n"
                               "NAMESERVEUR = 10.1.2.3 \r\n"
                               "NUMSOCKET=4242\r\n"
                               "NAMEBV=101\r\n"
                               "\r\n"
                               "[SOFTWARE\\Velmor\\VYL]\r\n"
                               "PrefixeCountry=41\r\n"
                               "LenNumeroLocal=0\r\n"
                               "Langue=2\r\n"
                               "[DDE]\r\n"
                               "Champ=Tel\r\n";
    test::ProgramHarness harness;
    const test::TempProgramFolder& home = harness.folder();
    home.write(QStringLiteral("file/gestion.txt"), gestion);
    ASSERT_TRUE(startUntilTheConnection(harness, QStringLiteral("101 201")));

    EXPECT_EQ(home.read(QStringLiteral("file/gestion.txt")),
              "; poste 12 \xe9t\xe9\r\n"
              "[CONNEXION]\r\n"
              "NAMESERVEUR = 10.1.2.3 \r\n"
              "NUMSOCKET=4242\r\n"
              "NAMEBV=101\r\n"
              "\r\n"
              "[SOFTWARE\\Velmor\\VYL]\r\n"
              "PrefixeCountry=41\r\n"
              "LenNumeroLocal=10\r\n"
              "Langue=2\r\n"
              "TraceCTI=Non\r\n"
              "Evt=ReceiveProblem\r\n"
              "PrefixeZone=0\r\n"
              "PrefixePABX=0\r\n"
              "PrefixeMasque=3651\r\n"
              "[DDE]\r\n"
              "Champ=Tel\r\n"
              "[section_fictif]\r\n"
              "PortTCP=2505\r\n");

    const QByteArray trace = home.read(QStringLiteral("InfoVyl_.log"));
    EXPECT_TRUE(trace.contains("  Dalvora : 101-201--\r\n")) << trace.constData();
    // The shipped dictionary files were copied into the program folder and loaded cleanly.
    QFile shipped(test::shareDir() + "/VYL.lg");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(home.read(QStringLiteral("VYL.lg")), shipped.readAll());
    EXPECT_FALSE(home.read(QStringLiteral("language.txt")).isEmpty());
    EXPECT_EQ(test::errorsBesidesTheLink(home.read(QStringLiteral("vylErr_.log"))), QByteArray());
}

} // namespace
