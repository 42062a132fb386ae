/*
 * Builds the settings files of one test station and the bytes its log-in should produce. The
 * agent, extension and code recur as literals in several functions, so a change to one of them
 * must be made in each.
 */
#include "stationlogin.h"

#include "ctiframes.h"
#include "fakectiserver.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

namespace dalvora::test {

QByteArray stationFile(quint16 port, const QByteArray& more)
{
    return "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=" + QByteArray::number(port)
           + "\r\nIDENTIFICATION=Oui\r\nNAMEBV=101\r\nAZT=8642\r\nSetupConfig=Non\r\nConfig=Oui\r\n"
             "[TELEPHONE]\r\nTel=201\r\n"
             "[SOFTWARE\\Velmor\\VYL]\r\nJournalAppellant=Oui\r\n"
           + more;
}

QByteArray agentFile(const QByteArray& more)
{
    return "[TELEPHONE]\r\nTel=201\r\n[SOFTWARE\\Velmor\\VYL]\r\nJournalAppellant=Oui\r\n" + more;
}

QByteArray loginBurst(const QByteArray& tel)
{
    // The last frame is written out: opcode 0001, length 000008, then the 8 bytes "101@8642".
    return ctiFrame(7, tel) + ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName())
           + "0001000008101@8642";
}

QByteArray textLogin(const QByteArray& tel)
{
    return ctiFrameText(9991, QStringLiteral("cnx_vyl|101|") + QString::fromLatin1(tel) + QStringLiteral("|8642|V 19.6 - ")
                                  + platform::computerName() + QStringLiteral("|127.0.0.1|19.6|"));
}

QByteArray acceptanceAnswer()
{
    // Four frames, one per literal; the third is opcode 0014, length 000004 and "19.6".
    return "0210000000" "0208000000" "001400000419.6" "0020000009127.0.0.1";
}

QByteArray sessionSetUp()
{
    return "0206000000" "0224000000";
}

void ringUnnamedCall(FakeCtiServer& server)
{
    server.sendFrame(9993, "ON|");
    server.sendFrame(9999, kRinging4711);
    // The expected frame is opcode 9994 with 22 bytes of text. A miss fails the test but does not
    // stop it.
    EXPECT_TRUE(server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(server.lastError());
}

QByteArray errorsBesidesTheLink(const QByteArray& errors)
{
    QByteArray out;
    // Empty parts, such as the one after the final newline, are dropped, so an empty result means
    // that no other error was logged.
    for (const QByteArray& line : errors.split('\n'))
        if (!line.isEmpty() && !line.contains("Winsock_Error") && !line.contains("EtablirConnexion"))
            out += line + '\n';
    return out;
}

} // namespace dalvora::test
