// The CRM link through the program: a ringing call named from the site's ODBC data source,
// a ringing call's card opened by the configured command line, and the customer export file
// written on the server's messages.
#include "loggedinprogram.h"
#include "cti/tabcom.h"
#include "tests/support/foundationstack.h"
#include "tests/support/ddepartner.h"
#include "tests/support/odbcsource.h"
#include "tests/support/readmetext.h"
#include "fakemaximizer.h"
#include "common/automation.h"

#include <QDBusMessage>

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The display text of the call, once the program has it: read on the main thread.
std::optional<QString> callText(const cti::TabCom& calls, qint32 refCom)
{
    const qint32 i = calls.ChercherComParRefCom(refCom);
    return i > 0 ? std::optional(calls[i].Texte) : std::nullopt;
}

// The program logged in with the GoldMine link (kind 2) and GoldMine's DDE topic up, for the
// calls of the test: the lookup opens that link first, even when it reads the data source.
void withGoldMineUp(test::ProgramHarness& harness,
                    const std::function<void(test::ProgramScript&, test::LoggedInProgram&)>& calls)
{
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=2\r\n");
        ASSERT_TRUE(s.logIn());
        std::unique_ptr<test::DdePartner> goldmine;
        p.gui([&] { goldmine = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "GoldMine", "Data"); });
        calls(p, s);
        p.gui([&] { goldmine.reset(); });
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramCrm, ARingingCallIsNamedFromTheOdbcDataSource)
{
    test::OdbcSource odbc;
    odbc.exec(QStringLiteral("INSERT INTO contact1 VALUES ('A77', 'Velmor', 'Jean Dupont', '0102030405')"));
    test::ProgramHarness harness;
    harness.folder().write(QStringLiteral("file/Client.ini"),
                           "[GOLDMINE]\r\nODBC=Oui\r\nDNS=" + test::OdbcSource::kDsn.toLatin1() + "\r\nTABLE="
                               + odbc.databasePath().toUtf8()
                               + "\r\nREQ_SQL=SELECT accountno, company, contact FROM contact1 WHERE phone1 = '%1'\r\n"
                                 "FIELD_COMPAGNY=company\r\nFIELD_CONTACT=contact\r\nFIELD_ACCOUNTNO=accountno\r\n");
    withGoldMineUp(harness, [](test::ProgramScript& p, test::LoggedInProgram& s) {
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        // The record exists from the event's start; its name comes once the lookup has answered.
        EXPECT_TRUE(p.waitFor([&] { return callText(p.windows().calls, 4711) == u"Velmor - Jean Dupont"; }));
        EXPECT_EQ(p.read<QString>([&] { return callText(p.windows().calls, 4711).value_or(QString()); }),
                  "Velmor - Jean Dupont");
        // A number with quotes is bound as data: no row, and the call rings on unnamed.
        s.server.sendFrame(9999, "2001|09|4712|01' OR '1'='1|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] { return callText(p.windows().calls, 4712).has_value(); }));
        EXPECT_NE(p.read<QString>([&] { return callText(p.windows().calls, 4712).value_or(QString()); }),
                  "Velmor - Jean Dupont");
    });
}

// The README's ODBC example as written: its data source, filled and read with isql, and its
// Client.ini name a ringing call.
TEST(ProgramCrm, TheReadmesOdbcExampleNamesARingingCall)
{
    const QStringList source = test::readmeBlock(QStringLiteral("[goldmine]"));
    const QStringList isql = test::readmeBlock(QStringLiteral("isql "));
    const QStringList client = test::readmeBlock(QStringLiteral("[GOLDMINE]"));
    ASSERT_FALSE(source.isEmpty() || isql.isEmpty() || client.isEmpty());
    // The source's file goes into the test's folder, and unixODBC takes the user's sources from
    // ODBCINI: it reads ~/.odbc.ini from the password database's home, not from HOME.
    QTemporaryDir dir;
    const QString database = QStringLiteral("Database=") + dir.filePath(QStringLiteral("goldmine.db"));
    QByteArray ini;
    for (const QString& line : source)
        ini += (line.startsWith(QLatin1String("Database=")) ? database : line).toUtf8() + '\n';
    QFile iniFile(dir.filePath(QStringLiteral("odbc.ini")));
    ASSERT_TRUE(iniFile.open(QIODevice::WriteOnly));
    iniFile.write(ini);
    iniFile.close();
    // The drivers are the system's, as the package declared them. Both values are put back,
    // set or not, after the test.
    const auto restoreLater = [](const char* name) {
        return qScopeGuard([name, set = qEnvironmentVariableIsSet(name), value = qgetenv(name)] {
            set ? qputenv(name, value) : qunsetenv(name);
        });
    };
    const auto restoreIni = restoreLater("ODBCINI");
    const auto restoreSys = restoreLater("ODBCSYSINI");
    qputenv("ODBCINI", iniFile.fileName().toUtf8());
    qunsetenv("ODBCSYSINI");
    test::keepUnixOdbcLoaded();

    QProcess shell;
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), isql.join(u'\n') + u'\n'});
    ASSERT_TRUE(shell.waitForFinished(15000));
    const QString printed = QString::fromUtf8(shell.readAllStandardOutput());
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().constData() << qPrintable(printed);
    const QString row = test::readmeCode(QStringLiteral("A77,"));
    ASSERT_FALSE(row.isEmpty());
    EXPECT_TRUE(printed.split(u'\n').contains(row)) << qPrintable(printed);

    test::ProgramHarness harness;
    harness.folder().write(QStringLiteral("file/Client.ini"), client.join(u'\n').toUtf8() + '\n');
    withGoldMineUp(harness, [](test::ProgramScript& p, test::LoggedInProgram& s) {
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] { return callText(p.windows().calls, 4711) == u"Velmor - Jean Dupont"; }))
            << qPrintable(p.read<QString>([&] { return callText(p.windows().calls, 4711).value_or(QString()); }));
    });
}

TEST(ProgramCrm, ARingingCallsCardOpensThroughTheCommandLine)
{
    test::ProgramHarness harness;
    const QString recorder = harness.folder().filePath(QStringLiteral("crm-recorder"));
    const QString out = harness.folder().filePath(QStringLiteral("crm-args.txt"));
    harness.folder().write(QStringLiteral("crm-recorder"),
                           "#!/bin/sh\nout=\"$1\"; shift\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\""
                           " && mv \"$out.tmp\" \"$out\"\n");
    QFile::setPermissions(recorder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {},
                                "AppliInformatique=6\r\nFicheOutlookRING=Oui\r\nAPPLI_CMDE=" + recorder.toUtf8() + " "
                                    + out.toUtf8() + " --numero=%1 \"appele %3\"\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] { return QFile::exists(out); }));
        EXPECT_EQ(test::readAll(out), "--numero=0102030405\nappele 2001\n");
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramCrm, MaximizerIdentifiesTheCallerAndItsCardOpensWhenTheIdsArrive)
{
    test::ProgramHarness harness;
    QDBusConnection bus = QDBusConnection::connectToBus(harness.applicationBusAddress(), QStringLiteral("fake-crm"));
    test::FakeMaximizer crm;
    ASSERT_TRUE(crm.publish(bus)) << qPrintable(bus.lastError().message());
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "AppliInformatique=4\r\nFicheOutlookRING=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(p.waitFor([&] { return !crm.requests.isEmpty(); }));
        // The screen-pop came before the ids: only the CRM's answer opens the card.
        EXPECT_EQ(p.read<QStringList>([&] { return crm.requests; }),
                  QStringList{QStringLiteral("Identification 4711 0102030405")});
        namespace a = common::automation;
        QDBusMessage answer = QDBusMessage::createMethodCall(QLatin1String(a::kBusName), QLatin1String(a::kDialPath),
                                                             QLatin1String(a::kDialInterface),
                                                             QStringLiteral("CRM_Identification"));
        answer.setArguments({4711, QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("Velmor"),
                             QStringLiteral("M1"), QStringLiteral("M2"), QString()});
        EXPECT_EQ(bus.call(answer).type(), QDBusMessage::ReplyMessage);
        EXPECT_TRUE(p.waitFor([&] { return crm.requests.size() == 2; }));
        EXPECT_EQ(p.read<QString>([&] { return crm.requests.value(1); }), "ViewFicheContact M1 M2");
        EXPECT_TRUE(p.close());
    });
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-crm"));
}

TEST(ProgramCrm, TheExportFileFollowsTheCustomerCodeAndTheEndOfTheAcdCall)
{
    test::ProgramHarness harness;
    const QString targetPath = harness.folder().filePath(QStringLiteral("insee-copie.txt"));
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, "FileInseeQ7N=" + targetPath.toUtf8() + "\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(11, "C-42|2001|x|");
        EXPECT_TRUE(p.waitFor([&] { return test::readAll(targetPath).contains("file2[4]=\"C-42\""); }));
        s.server.sendFrame(504);
        EXPECT_TRUE(p.waitFor([&] { return test::readAll(targetPath).contains("file2[4]=\"1111\""); }));
        EXPECT_TRUE(p.close());
    });
    EXPECT_EQ(test::readAll(targetPath),
              "file2[0]=\"0\"\r\nfile2[1]=\"0\"\r\nfile2[2]=\"0\"\r\nfile2[3]=\"C1\"\r\n"
              "file2[4]=\"1111\"\r\nfile2[5]=\"1111\"\r\nfile2[6]=\"0tronq_code\"\r\nfile2[7]=\"00\"\r\n");
    EXPECT_EQ(test::readAll(targetPath), harness.folder().read(QStringLiteral("insee.txt")));
}

} // namespace
