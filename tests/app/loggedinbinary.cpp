/*
 * Takes the real program through its log-in against a scripted CTI server, awaiting each step in
 * turn.
 */
#include "loggedinbinary.h"

#include "tests/support/stationlogin.h"

#include <gtest/gtest.h>

namespace dalvora::test {

// The station file needs the server's port, so server must stay declared before folder.
LoggedIn::LoggedIn(const QByteArray& stationMore, const QByteArray& agentMore)
    : folder(stationFile(server.port(), stationMore))
{
    folder.write(QStringLiteral("file/101.txt"), agentFile(agentMore));
}

// A failed assertion leaves only this method; the calling test has to check for it.
void LoggedIn::logIn(const QByteArray& acceptance, const QString& platform)
{
    ASSERT_TRUE(program.start(folder.path(), {}, platform));
    ASSERT_TRUE(server.waitForConnection(15000)) << program.output().constData();
    ASSERT_TRUE(server.expect(loginBurst(), 15000)) << qPrintable(server.lastError());
    server.sendFrame(3, acceptance);
    ASSERT_TRUE(server.expect(acceptanceAnswer(), 5000)) << qPrintable(server.lastError());
    ASSERT_TRUE(server.expect(sessionSetUp(), 5000)) << qPrintable(server.lastError());
}

} // namespace dalvora::test
