// The server's session and agent-state messages in the running program: what they do to the
// calls, the windows of the previous call and the applications.
#include "loggedinprogram.h"

#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "cti/tabcom.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

const QByteArray kRinging = "2001|09|4711|0102030405|2001|2001||||||||||";

TEST(ProgramSessionMessages, ReadyPutsAwayThePreviousCallsWindowsAndCalls)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\nFenetreGestionCom=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, kRinging);
        ASSERT_TRUE(p.waitFor([&] {
            return p.windows().frmCall.isVisible() && p.windows().formAppelSortantCsta.isVisible();
        }));
        s.server.sendFrame(506);
        EXPECT_TRUE(p.waitFor([&] {
            return !p.windows().frmCall.isVisible() && !p.windows().formAppelSortantCsta.isVisible()
                   && !p.windows().calls.ExisteCom();
        }));
    });
}

TEST(ProgramSessionMessages, TheNortelSessionStartEmptiesTheCallTable)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        harness.folder().write(QStringLiteral("file/101.txt"),
                               "[TELEPHONE]\r\nTel=201\r\nLineName=L1\r\n[SOFTWARE\\Velmor\\VYL]\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, kRinging);
        ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.ExisteCom(); }));
        s.server.sendFrame(521);
        EXPECT_TRUE(s.server.expect("0602000007101|L1|", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().calls.ExisteCom(); }));
    });
}

TEST(ProgramSessionMessages, TheDiallerMessagesTellTheApplications)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(523);
        s.server.sendFrame(524);
        s.server.sendFrame(525, "45|");
        const QString trace = harness.folder().filePath(QStringLiteral("InfoVyl_101.log"));
        const auto events = [&] {
            QFile f(trace);
            QStringList found;
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& line : f.readAll().split('\n'))
                    if (line.contains(" Evenement application 10 : "))
                        found << QString::fromLatin1(line.mid(line.lastIndexOf(' ') + 1).trimmed());
            return found;
        };
        // Beside the agent's states (2 and 4), the dialler's 9, 10 and 11. The state changes let
        // the next message run inside them, so the three may come in any order.
        const QStringList dialler{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")};
        const auto diallerEvents = [&] {
            QStringList found = events();
            found.removeIf([&](const QString& code) { return !dialler.contains(code); });
            std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
            return found;
        };
        EXPECT_TRUE(p.waitFor([&] { return diallerEvents() == dialler; })) << events().join(u' ').toStdString();
    });
}

} // namespace
