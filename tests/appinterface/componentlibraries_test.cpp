// Each of the five component libraries loaded by a C host (dlopen, the README's entry points)
// against the program's classes on a private bus: every member of the interface, found by its
// name and called by its DISPID, sends its command, and every event text comes back as its
// event. The tables are those of the interface's documentation, not the library's own.
#include "tests/appinterface/applicationprocess.h"
#include "tests/appinterface/busfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace dalvora::test {
namespace {

struct Library {
    const char* file;
    bool control; // the control build, else the class
    const char* progId;
    const char* clsid;
};

void PrintTo(const Library& l, std::ostream* os) { *os << l.file; }

const Library kLibraries[] = {
    {"libVylActx_safe.so", false, "VylActx.VYLInterface", "{6b1f3c2e-52a4-4d8e-9a10-3f0c7e5d2a01}"},
    {"libVylActx.so", false, "VylActx.VYLInterface", "{6b1f3c2e-52a4-4d8e-9a10-3f0c7e5d2a02}"},
    {"libVyl.so", true, "VYl.ControlVYL", "{6b1f3c2e-52a4-4d8e-9a10-3f0c7e5d2a03}"},
    {"libVYL_safe.so", true, "VYl.ControlVYL", "{6b1f3c2e-52a4-4d8e-9a10-3f0c7e5d2a03}"},
    {"libVYL_unsafe.so", true, "VYl.ControlVYL", "{6b1f3c2e-52a4-4d8e-9a10-3f0c7e5d2a04}"},
};

// A member: its number n in each build (DISPID 0x60030000 + n, 0 where the build lacks it),
// the arguments of the call, its result and the command that reaches the program, as the
// interface trace writes it (an agent's code masked). The class adds one "|" to every text.
struct MemberRow {
    const char* name;
    int dll;
    int control;
    QStringList arguments;
    int result;
    const char* command; // nullptr: the member sends none
};

const MemberRow kMembers[] = {
    {"AppelUnClient", 6, 6, {"01 23.45-67"}, -1, "1|01234567|"},
    {"SendIdentificationVYL", 7, 7, {"12", "Martin", "Paul", "Velmor"}, 0, "2|12|Martin|Paul|Velmor|"},
    {"FctCstaMakeCall", 12, 12, {"0612345678"}, -1, "4|0612345678|"},
    {"FctCstaConsultCall", 13, 13, {"2001"}, -1, "5|2001|"},
    {"FctCstaReconnectCall", 14, 14, {"5"}, -1, "6|5|"},
    {"FctCstaAnswerCall", 15, 15, {"5"}, -1, "9|5|"},
    {"FctCstaClearCall", 16, 16, {"5"}, -1, "7|5|"},
    {"FctCstaTransfertCall", 17, 17, {"5"}, -1, "8|5|"},
    {"FctPrivateTransfertData", 18, 18, {"données"}, -1, "10|données|"},
    {"FctCstaRedirectCall", 19, 19, {"5", "2001"}, -1, "14|5|2001|"},
    {"FctAgentEtatACD", 20, 20, {"9"}, -1, "11|9|"},
    {"FctCstaHoldCall", 22, 22, {"5"}, -1, "12|5|"},
    {"FctCstaRetrieveCall", 23, 23, {"5"}, -1, "13|5|"},
    {"FctAckAppelOut", 24, 24, {}, -1, "15|"},
    {"FctFinFicheCRM", 25, 31, {"T42"}, -1, "28|T42|"},
    {"FctFinCallCRM", 26, 32, {}, -1, "31|"},
    {"FctAckFichePreview", 27, 33, {"12", "0"}, -1, "29|12|0|"},
    {"FctLogOnCampagne", 28, 34, {"7"}, -1, "32|7|"},
    {"FctLogOffCampagne", 29, 35, {}, -1, "33|"},
    {"FctFinWrapUp", 30, 25, {}, -1, "16|"},
    {"FctAbortAppelOut", 31, 26, {}, -1, "17|"},
    {"FctRappelAppelOut", 32, 27, {"Lundi", "09:00", "10:00"}, -1, "18|Lundi|09:00|10:00|"},
    {"FctQualifieAppelOut", 33, 28, {"Vente"}, -1, "19|Vente|"},
    {"FctRelanceAppelOut", 34, 29, {"", "", "", "", ""}, -1, "20||||||"},
    {"FctAskSupervisionVYL", 35, 30, {}, -1, "27|"},
    {"FctNortel_LogOn", 36, 0, {}, -1, "22"},
    {"FctNortel_LogOff", 37, 0, {}, -1, "23"},
    {"FctNortel_SetReady", 38, 0, {}, -1, "24"},
    {"FctNortel_SetNotReady", 39, 0, {}, -1, "25"},
    {"Fct_Initialize", 40, 0, {"303", "Wx4826", "304", "Ligne 1"}, -1, "26|303|******|304|Ligne 1|"},
    {"FctLogin_Agent", 42, 36, {"303", "Wx4826", "304"}, -1, "30|303|******|304|"},
    {"TraceFileDebug", 44, 38, {""}, -1, nullptr},
    {"Fct_BreakVYL", 43, 37, {}, -1, "98|"},
    {"Fct_StopVYL", 41, 0, {}, -1, "98"},
};

// An event text of the program and the event it raises: name, DISPID in each build (0: none)
// and its arguments. Numbers come as decimal texts.
struct EventRow {
    const char* text;
    const char* name;
    int dll;
    int control;
    QStringList arguments;
};

const EventRow kEvents[] = {
    {"1|3105|2001|", "AppelTelephonique", 1, 1, {"3105", "2001"}},
    {"6|3105|2001|", "CommunicationTelephonique", 2, 2, {"3105", "2001"}},
    {"8|3105|2001|", "FinCommunicationTelephonique", 3, 3, {"3105", "2001"}},
    {"2|C42|2001|", "AppelIdClientEntrant", 4, 4, {"C42", "2001"}},
    {"7|C42|2001|", "CommunicationIdClientEntrant", 5, 5, {"C42", "2001"}},
    {"4|2001|2|", "ResultatAppel", 6, 6, {"2", "2001"}},
    {"3|1234|3105|2001|", "RequestIdentification", 7, 7, {"1234", "3105", "2001"}},
    {"5|3105|", "JournalAppelant", 9, 9, {"3105", ""}},
    {"9|01|1234|", "CstaServiceInitiated", 10, 10, {"1234"}},
    {"9|02|1234|", "CstaFailed", 11, 11, {"1234"}},
    {"9|03|1234|", "CstaConnectionClear", 12, 12, {"1234"}},
    {"9|04|1234|3105|", "CstaOriginated", 13, 13, {"1234", "3105"}},
    {"9|05|1234|3105|", "CstaDelivered", 14, 14, {"1234", "3105"}},
    {"9|06|1234|3105|2001|", "CstaEstablished", 15, 15, {"1234", "3105", "2001"}},
    {"9|07|1234|3105|", "CstaQueue", 16, 16, {"1234", "3105"}},
    {"9|08|1234|3105|", "CstaDiverted", 17, 17, {"1234", "3105"}},
    {"9|09|1234|3105|2001|", "CstaAlerting", 18, 18, {"1234", "3105", "2001"}},
    {"9|10|1234|3105|", "CstaClearCall", 19, 19, {"1234", "3105"}},
    {"9|11|1234|3105|3106|", "CstaConference", 20, 20, {"1234", "3105", "3106"}},
    {"9|12|1234|3105|", "CstaHoldMe", 21, 21, {"1234", "3105"}},
    {"9|13|1234|3105|", "CstaNetworkReached", 22, 22, {"1234", "3105"}},
    {"9|14|1234|3105|", "CstaRetrieved", 23, 23, {"1234", "3105"}},
    {"9|15|1234|", "CstaConnectionClear", 12, 12, {"1234"}},
    {"9|16|1234|3105|", "CstaHoldOther", 24, 24, {"1234", "3105"}},
    {"9|17|1234|3105|1240|", "CstaTransferred", 25, 25, {"1234", "3105", "1240"}},
    {"9|18|1234|données|", "TransferedData", 26, 26, {"1234", "données"}},
    {"11|Preview|Camp3|0601020306|1|K|V|", "AutomateAppel", 27, 27, {"Preview", "Camp3", "0601020306", "1|K|V|"}},
    {"10|7|", "EvtAgentACD", 28, 28, {"7"}},
    {"12|55|0601|2001|", "ViewDataCTI", 29, 29, {"55", "0601", "2001"}},
    {"24|0042|012|1|", "EvtSupervisionAgent", 30, 30, {"42", "12", "1"}},
    {"25|12|34|free text|more|", "EvtDataFromAutomateCrm", 31, 31, {"12", "34", "free text|more|"}},
    {"26|12|34|x|", "EvtDataPreviewFromAutomateCrm", 32, 32, {"12", "34", "x|"}},
    {"27|1|2|0099|", "EvtResultPreviewFromAutomateCrm", 33, 33, {"1", "2", "99"}},
    {"28|2|3|7|Hotline|", "EvtScriptACD", 34, 34, {"2", "3", "7", "Hotline"}},
    {"28|0|3|7|Hotline|", nullptr, 0, 0, {}},
    {"13|Agent|1234|3105|", "EvtLogonAgent", 35, 35, {"Agent", "1234", "3105"}},
    {"29|55|Hotline|12|", "EvtCallACD", 36, 37, {"55", "Hotline", "12"}},
    {"17|", "EvtVYLQuit", 37, 36, {}},
    {"15|", "EvtNortelVYLInitialized", 38, 0, {}},
    {"16|", "EvtNortelVYLNotInitialized", 39, 0, {}},
    {"18|", "EvtNortelVYLShutDown", 40, 0, {}},
    {"19|", "EvtNortelLogOn", 41, 0, {}},
    {"20|", "EvtNortelLogOff", 42, 0, {}},
    {"21|", "EvtNortelReady", 43, 0, {}},
    {"22|", "EvtNortelNotReady", 44, 0, {}},
    {"14|", nullptr, 0, 0, {}},
    {"9|1|1234|", nullptr, 0, 0, {}},
};

constexpr int kMemberBase = 0x60030000;

QString eventLine(int dispid, const QString& name, const QStringList& arguments)
{
    QStringList fields{QStringLiteral("EVT"), QString::number(dispid), name};
    return (fields + arguments).join(u'\t');
}

class ComponentLibraries : public ApplicationBus, public ::testing::WithParamInterface<Library> {
protected:
    QProcessEnvironment hostEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    QString library() const { return QStringLiteral(VYL_LIBRARY_DIR "/") + QString::fromLatin1(GetParam().file); }
    // The commands that reached the program since the last call, as the interface trace has them.
    QStringList commands()
    {
        QStringList out;
        for (const QString& l : std::as_const(f.trace.lines))
            // The control's keep-alive runs on its own time.
            if (l.startsWith(QLatin1String("CDE(")) && !l.contains(QLatin1String(") 0|")))
                out << l.mid(l.indexOf(u' ') + 1);
        f.trace.lines.clear();
        return out;
    }
    // What the build hands over: the class adds one separator.
    QString reaching(const QString& command) const { return GetParam().control ? command : command + u'|'; }
};

TEST_P(ComponentLibraries, ACHostRegistersCallsEveryMemberAndHearsEveryEvent)
{
    const Library& l = GetParam();
    ApplicationProcess host(QStringLiteral(VYLHOST_PATH), {library()}, hostEnvironment());
    ASSERT_TRUE(host.waitFor(QStringLiteral("READY\t%1\t%2").arg(l.progId, l.clsid))) << qPrintable(host.lines().join(u'\n'));

    // Registration within the call; the level's answer, the agent and its state, once it has
    // returned, however early the program's events come.
    f.agent.etat = 1;
    host.send(QStringLiteral("CALL\tStartMode\t1"));
    ASSERT_EQ(host.linesSinceLastWait(QStringLiteral("RESULT\t1\t0")), QStringList{QStringLiteral("EVT\t8\tEtatConnectionVYL\t-1")})
        << qPrintable(host.lines().join(u'\n'));
    ASSERT_EQ(host.linesSinceLastWait(QStringLiteral("EVT\t28\tEvtAgentACD\t1")),
              QStringList{QStringLiteral("EVT\t35\tEvtLogonAgent\tAgent\t1234\t3105")})
        << qPrintable(host.lines().join(u'\n'));
    EXPECT_EQ(commands(), QStringList{reaching(QStringLiteral("3|2|1|"))});

    for (const MemberRow& m : kMembers) {
        const int n = l.control ? m.control : m.dll;
        SCOPED_TRACE(m.name);
        host.send(QStringLiteral("DISPID\t%1").arg(QLatin1String(m.name)));
        ASSERT_TRUE(host.waitFor(QStringLiteral("DISPID\t%1\t%2").arg(QLatin1String(m.name)).arg(n ? kMemberBase + n : 0)));
        if (n == 0)
            continue;
        host.send((QStringList{QStringLiteral("INVOKE"), QString::number(kMemberBase + n)} + m.arguments).join(u'\t'));
        ASSERT_TRUE(host.waitFor(QStringLiteral("RESULT\t1\t%1").arg(m.result))) << qPrintable(host.lines().join(u'\n'));
        EXPECT_EQ(commands(), m.command ? QStringList{reaching(QString::fromUtf8(m.command))} : QStringList{});
    }
    // A DISPID of no member of this build runs nothing.
    host.send(QStringLiteral("INVOKE\t%1").arg(kMemberBase + (l.control ? 41 : 45)));
    ASSERT_TRUE(host.waitFor(QStringLiteral("RESULT\t0\t0")));

    // Each event, then a known one: what comes between is the event the text raised, if any.
    for (const EventRow& e : kEvents) {
        SCOPED_TRACE(e.text);
        const QString text = QString::fromUtf8(e.text);
        f.events.WriteVYLOCX(text, text.startsWith(QLatin1String("9|")) ? 1 : 0);
        f.events.WriteVYLOCX(QStringLiteral("5|fin|"), 0);
        const int dispid = l.control ? e.control : e.dll;
        const QStringList expected = dispid ? QStringList{eventLine(dispid, QString::fromLatin1(e.name), e.arguments)} : QStringList{};
        EXPECT_EQ(host.linesSinceLastWait(QStringLiteral("EVT\t9\tJournalAppelant\tfin\t")), expected);
    }

    // A host that calls ReceptionMsg itself gets the same events.
    host.send(QStringLiteral("CALL\tReceptionMsg\t4|2001|2|"));
    EXPECT_EQ(host.linesSinceLastWait(QStringLiteral("RESULT\t1\t0")), QStringList{QStringLiteral("EVT\t6\tResultatAppel\t2\t2001")});

    // Quit leaves the program: the slot is free, later members send nothing.
    host.send(QStringLiteral("CALL\tQuit"));
    ASSERT_TRUE(host.waitFor(QStringLiteral("RESULT\t1\t0")));
    EXPECT_TRUE(runEventsUntil([&] { return !f.clients.isTaken(2); }, 5000));
    host.send(QStringLiteral("CALL\tFctAckAppelOut"));
    ASSERT_TRUE(host.waitFor(QStringLiteral("RESULT\t1\t0")));
    EXPECT_EQ(commands(), QStringList{});
    host.send(QStringLiteral("QUIT"));
    EXPECT_EQ(host.waitForEnd(), 0);
}

INSTANTIATE_TEST_SUITE_P(Deliverables, ComponentLibraries, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& i) {
                             std::string name = i.param.file;
                             std::erase_if(name, [](char c) { return c == '.' || c == '_'; });
                             return name;
                         });

} // namespace
} // namespace dalvora::test
