// The dial hand-off through the program: what the poll does with each value of the file,
// and a telephony application dialling and hanging up through the provider while the
// program is logged in on the scripted CTI server.
#include "loggedinprogram.h"

#include "common/dialhandoff.h"
#include "cti/tabcom.h"
#include "platform/folders.h"
#include "platform/profilestore.h"
#include "tsp/host/telephonyhost.h"

#include <QFile>
#include <QSaveFile>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

const QByteArray kMakeCall = "999800001401|00612345678";
const QByteArray kClear77 = "999800000505|77";

QString handOffFile()
{
    return platform::windowsFolder() + QStringLiteral("/MakeVyl.dat");
}

// As a writer of the file does it: whole, under the hand-off lock, so that no poll resets it
// unread or reads it before its mode is set.
void writeHandOff(const QByteArray& value, QFile::Permissions permissions = QFileDevice::ReadOwner
                                                                                | QFileDevice::WriteOwner)
{
    const handoff::Lock lock(QFile::encodeName(handOffFile()).toStdString());
    ASSERT_TRUE(lock.held());
    QSaveFile f(handOffFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[DIALER]\r\nAction= " + value + "\r\n");
    ASSERT_TRUE(f.commit());
    ASSERT_TRUE(QFile::setPermissions(handOffFile(), permissions));
}

QString action()
{
    const platform::ProfileStore store;
    return store.read(handOffFile(), QStringLiteral("DIALER"), QStringLiteral("Action")).value;
}

// The program's outgoing call 77 as the server reports it: set up, then ringing at the far end.
void reportOutgoingCall(test::FakeCtiServer& server)
{
    server.sendFrame(9999, "2001|01|77|");
    server.sendFrame(9999, "2001|04|77|00612345678||");
}

TEST(ProgramTelephonyHandOff, EachValueOfTheFileIsCarriedOutOnceThroughTheProgram)
{
    const QFile::Permissions groupWritable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteGroup;
    const struct {
        QByteArray value;
        QFile::Permissions permissions;
        QByteArray sent; // empty: nothing goes to the server
    } cases[] = {
        {"0612345678", groupWritable, {}}, // anyone of the group could have written it
        {"", {}, {}},
        {"   ", {}, {}},
        {"X", {}, {}},
        {"BREAK", {}, {}}, // no call yet
        {"0612345678", {}, kMakeCall},
        {"x", {}, {}},
        {" BREAK ", {}, kClear77},
    };
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        for (const auto& c : cases) {
            if (c.permissions)
                writeHandOff(c.value, c.permissions);
            else
                writeHandOff(c.value);
            if (c.sent.isEmpty())
                EXPECT_TRUE(s.server.expectSilence(400)) << c.value.constData() << ": " << s.server.received().constData();
            else
                EXPECT_TRUE(s.server.expect(c.sent, 5000)) << c.value.constData() << ": " << qPrintable(s.server.lastError());
            EXPECT_TRUE(p.waitFor([] { return action() == QLatin1String("X"); })) << c.value.constData();
            EXPECT_TRUE(handoff::isTrustedFile(QFile::encodeName(handOffFile()).toStdString()));
            if (c.sent == kMakeCall) {
                reportOutgoingCall(s.server);
                ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.ChercherComActive() != 0; }));
            }
        }
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramTelephonyHandOff, BreakAlsoHangsUpACallTheFarEndAnswered)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        writeHandOff("0612345678");
        ASSERT_TRUE(s.server.expect(kMakeCall, 5000)) << qPrintable(s.server.lastError());
        reportOutgoingCall(s.server);
        s.server.sendFrame(9999, "2001|06|77|00612345678||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.ChercherComEnCours() != 0; }));
        writeHandOff("BREAK");
        EXPECT_TRUE(s.server.expect(kClear77, 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramTelephonyHandOff, TelephonyApplicationDialsAndHangsUpThroughTheProvider)
{
    qputenv("DALVORA_PROVIDER_WAIT_MS", "0");
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        qavtsp::TelephonyHost host;
        ASSERT_TRUE(host.load(QAVTSP_LIBRARY)) << host.error();
        ASSERT_EQ(host.initialised(), 0);
        ASSERT_EQ(host.open(0), 0);
        ASSERT_EQ(host.makeCall(u"06 12-34.56 78"), 0);
        EXPECT_TRUE(s.server.expect(kMakeCall, 5000)) << qPrintable(s.server.lastError());
        reportOutgoingCall(s.server);
        ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.ChercherComActive() != 0; }));
        ASSERT_EQ(host.drop(), 0);
        EXPECT_TRUE(s.server.expect(kClear77, 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([] { return action() == QLatin1String("X"); }));
        host.close();
        host.shutdown();
        EXPECT_TRUE(p.close());
    });
    qunsetenv("DALVORA_PROVIDER_WAIT_MS");
}

} // namespace
