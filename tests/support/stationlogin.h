#pragma once
// The station of the end-to-end tests (agent 101 on extension 201, code 8642, the fake server on
// 127.0.0.1) and the bytes of its log-in as the server sees them.
#include <QByteArray>

namespace dalvora::test { class FakeCtiServer; }

namespace dalvora::test {

// The station file gestion.txt, with more lines appended to its last section.
QByteArray stationFile(quint16 port, const QByteArray& more = {});
// The agent's own file from an earlier log-in (file/101.txt), with more lines appended to its
// last section.
QByteArray agentFile(const QByteArray& more = {});
// What the program sends once connected: version, then identification; on another extension
// when the agent's was changed.
QByteArray loginBurst(const QByteArray& tel = "201");
// The text style's log-in of the same station, once the server has announced that style.
QByteArray textLogin(const QByteArray& tel = "201");
// The answer to the login acceptance "1|0|1|2|1|555|0|0|0|0|0|" (opcode 3).
QByteArray acceptanceAnswer();
// The session set-up after the acceptance: the subscriber list request, then its end.
QByteArray sessionSetUp();
// The acceptance frame payload that the tests send.
inline constexpr const char* kAcceptance = "1|0|1|2|1|555|0|0|0|0|0|";

// Call 4711 from 0102030405 rings on the agent's set 2001.
inline constexpr const char* kRinging4711 = "2001|09|4711|0102030405|2001|2001||||||||||";
// With identification requests allowed, call 4711 rings and its caller, unnamed, is asked for.
void ringUnnamedCall(FakeCtiServer& server);
// The error log without the lines of a connection attempt that finds no server.
QByteArray errorsBesidesTheLink(const QByteArray& errors);

} // namespace dalvora::test
