// The component's methods, link and trace against a recording program.
#include "component/componentvyl.h"
#include "fakeapi.h"

#include <QHash>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace dalvora;
using namespace dalvora::component;

namespace {

// One component wired to a recording program and a module of its own. The api and the module must
// stay declared before the component: it is constructed with both, and members are built in
// declaration order and destroyed in reverse.
struct Bench {
    // The flag set to true asks for the build that offers object safety. Tests that wait for the
    // component's ticks pass a short duration.
    explicit Bench(Host host, DurationsVYL durations = {}) : component(BuildVYL{host, true}, module, api, durations) {}
    test::FakeApiVYL api;
    ModuleVYL module;
    ComponentVYL component;
    QVariant call(Member m, const QVariantList& args = {})
    {
        // Goes through the dispatch id, as a host would, and not through the C++ method. The id
        // depends on the host build and is dereferenced unchecked, so ask just for members that
        // this build has.
        return component.invoke(*memberDispid(m, component.build().host), args);
    }
    // The link-state events raised so far.
    QList<bool> linkStates(QSignalSpy& spy)
    {
        QList<bool> out;
        // A recorded signal holds the dispatch id and then the argument list. Event 8 has the link
        // state as its first argument; if that were absent, value(0) would give an invalid
        // QVariant, which reads as false.
        for (const QList<QVariant>& e : spy)
            if (e.at(0).toInt() == 8)
                out << e.at(1).toList().value(0).toBool();
        return out;
    }
};

} // namespace

TEST(ComponentMethods, EachMethodSendsItsCommandText)
{
    struct Row {
        Member member;
        QVariantList args;
        const char* text; // as the control build hands it over
        QVariant result;
    };
    // A text is the command code and then the arguments, with a bar after each. A bar inside an
    // argument is removed ("se|cr" goes out as "secr"), and empty arguments keep their place: five
    // of them after code 20 give six bars in a row. AppelUnClient also drops the separators of a
    // number and answers -1 where the others answer true.
    const Row rows[] = {
        {Member::AppelUnClient, {QStringLiteral("01 23.45-67")}, "1|01234567|", qint16(-1)},
        {Member::FctCstaMakeCall, {QStringLiteral("2001")}, "4|2001|", true},
        {Member::FctCstaConsultCall, {QStringLiteral("2002")}, "5|2002|", true},
        {Member::FctCstaReconnectCall, {4}, "6|4|", true},
        {Member::FctCstaClearCall, {4}, "7|4|", true},
        {Member::FctCstaTransfertCall, {4}, "8|4|", true},
        {Member::FctCstaAnswerCall, {1234}, "9|1234|", true},
        {Member::FctPrivateTransfertData, {QStringLiteral("abc")}, "10|abc|", true},
        {Member::FctAgentEtatACD, {9}, "11|9|", true},
        {Member::FctCstaHoldCall, {4}, "12|4|", true},
        {Member::FctCstaRetrieveCall, {4}, "13|4|", true},
        {Member::FctCstaRedirectCall, {5, QStringLiteral("2001")}, "14|5|2001|", true},
        {Member::FctAckAppelOut, {}, "15|", true},
        {Member::FctFinWrapUp, {}, "16|", true},
        {Member::FctAbortAppelOut, {}, "17|", true},
        {Member::FctRappelAppelOut, {QStringLiteral("J"), QStringLiteral("D"), QStringLiteral("F")}, "18|J|D|F|", true},
        {Member::FctQualifieAppelOut, {QStringLiteral("Q")}, "19|Q|", true},
        {Member::FctRelanceAppelOut, {QString(), QString(), QString(), QString(), QString()}, "20||||||", true},
        {Member::FctAskSupervisionVYL, {}, "27|", true},
        {Member::FctFinFicheCRM, {QStringLiteral("T1")}, "28|T1|", true},
        {Member::FctAckFichePreview, {12, 0}, "29|12|0|", true},
        {Member::FctLogin_Agent, {QStringLiteral("101"), QStringLiteral("se|cr"), QStringLiteral("2001")},
         "30|101|secr|2001|", true},
        {Member::FctFinCallCRM, {}, "31|", true},
        {Member::FctLogOnCampagne, {3}, "32|3|", true},
        {Member::FctLogOffCampagne, {}, "33|", true},
        {Member::Fct_BreakVYL, {}, "98|", true},
    };
    for (Host host : {Host::Control, Host::Dll}) {
        Bench b(host);
        // Commands are refused without a link, so the component has to register first.
        b.component.StartMode(1);
        // Code 3 asks for the level: 7 is the client number the fake program gave out, 1 the mode
        // passed to StartMode.
        ASSERT_EQ(b.api.state.texts.value(0), host == Host::Dll ? QStringLiteral("3|7|1||") : QStringLiteral("3|7|1|"));
        for (const Row& r : rows) {
            // Emptied for each row, so that the comparison below also fails if a call sends a
            // second text.
            b.api.state.texts.clear();
            EXPECT_EQ(b.call(r.member, r.args), r.result) << r.text;
            // The DLL build closes the same text with one more bar: "31|" becomes "31||".
            const QString expected = QString::fromUtf8(r.text) + (host == Host::Dll ? QStringLiteral("|") : QString());
            EXPECT_EQ(b.api.state.texts, QStringList{expected});
        }
    }
}

TEST(ComponentMethods, TheDllBuildsOwnMembers)
{
    Bench dll(Host::Dll);
    dll.component.StartMode(0);
    // Drops the text that StartMode itself sent.
    dll.api.state.texts.clear();
    EXPECT_TRUE(dll.call(Member::FctNortel_LogOn).toBool());
    EXPECT_TRUE(dll.call(Member::FctNortel_SetNotReady).toBool());
    EXPECT_TRUE(dll.call(Member::Fct_Initialize, {QStringLiteral("101"), QStringLiteral("42"), QStringLiteral("2001"),
                                                   QStringLiteral("L")})
                    .toBool());
    EXPECT_EQ(dll.call(Member::Fct_StopVYL), QVariant(true));
    // These members do not all follow the extra-bar rule of the shared ones: "22|", "25|" and the
    // "98|" of Fct_StopVYL end in one bar, while Fct_Initialize ends in two.
    EXPECT_EQ(dll.api.state.texts,
              (QStringList{QStringLiteral("22|"), QStringLiteral("25|"), QStringLiteral("26|101|42|2001|L||"),
                           QStringLiteral("98|")}));
    Bench control(Host::Control);
    // The raw id is used here, with no arguments and before StartMode: the answer must be false
    // all the same.
    EXPECT_FALSE(control.component.invoke(0x60030000 + 36, {}).toBool()); // FctLogin_Agent with no link
    EXPECT_FALSE(control.component.FctNortel_LogOn());
}

TEST(ComponentMethods, RefusedArgumentsAndAMissingLinkSendNothing)
{
    // Two causes of refusal are checked, no link and bad arguments, both before and after a Quit.
    // The list of texts is what proves that nothing left the component.
    Bench b(Host::Control);
    EXPECT_FALSE(b.component.FctCstaMakeCall(QStringLiteral("2001"))); // before StartMode
    EXPECT_EQ(b.component.AppelUnClient(QStringLiteral("2001")), 0);
    b.component.StartMode(1);
    b.api.state.texts.clear();
    // The same call with 0 as second argument is accepted in the command table; 2 is refused
    // before anything is sent.
    EXPECT_FALSE(b.component.FctAckFichePreview(12, 2));
    // No digit is left once the number is cleaned, so there is nothing to dial.
    EXPECT_EQ(b.component.AppelUnClient(QStringLiteral("abc")), 0);
    EXPECT_TRUE(b.api.state.texts.isEmpty());
    b.component.Quit();
    // Quit gives back the client number received at registration.
    EXPECT_EQ(b.api.state.disconnections, QList<qint32>{7});
    EXPECT_FALSE(b.component.FctCstaAnswerCall(1));
    b.component.Quit(); // a second Quit does nothing
    EXPECT_EQ(b.api.state.disconnections, QList<qint32>{7});
    EXPECT_TRUE(b.api.state.texts.isEmpty());
}

TEST(ComponentLink, KeepAliveTextPerBuild)
{
    // The two builds differ here by the closing bar, as they do for the commands.
    for (auto [host, text] : {std::pair{Host::Dll, "0|7||"}, std::pair{Host::Control, "0|7|"}}) {
        Bench b(host);
        b.component.StartMode(1);
        b.api.state.texts.clear();
        b.component.StartMode(1); // registered: the step checks the link
        EXPECT_EQ(b.api.state.texts.value(0), QString::fromLatin1(text));
        // Still one: the second StartMode kept the existing registration.
        EXPECT_EQ(b.api.state.creations, 1);
    }
}

TEST(ComponentLink, ProgramAbsentRaisesNothingTracesAndTheControlRetries)
{
    QTemporaryDir dir;
    // The short tick lets the retry come well within the three seconds waited below.
    Bench b(Host::Control, DurationsVYL{20});
    b.api.state.present = false;
    b.component.TraceFileDebug(dir.filePath(QStringLiteral("vyl.log")));
    QSignalSpy spy(&b.component, &ComponentVYL::evenement);
    b.component.StartMode(1);
    // A link that never came up is not reported as lost: no event is raised, not even a false link
    // state.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(b.component.AppelUnClient(QStringLiteral("2001")), 0);
    EXPECT_FALSE(b.component.FctCstaMakeCall(QStringLiteral("2001")));
    // The program comes up: the next tick registers and asks for the level again.
    b.api.state.present = true;
    // qWaitFor runs the event loop, without which the component's timer could not fire.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.linkStates(spy).isEmpty(); }, 3000));
    EXPECT_EQ(b.linkStates(spy), QList<bool>{true});
    // Mode 1 was kept from the StartMode that failed, since nobody calls it again.
    EXPECT_EQ(b.api.state.texts.value(0), QStringLiteral("3|7|1|"));
    // The file must hold both outcomes, the failed attempt and the later success.
    QFile f(dir.filePath(QStringLiteral("vyl.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromLocal8Bit(f.readAll());
    EXPECT_TRUE(trace.contains(QStringLiteral("  Synchronisation VYL : KO !!!! Err : VYLCTI.API absent\n"))) << qPrintable(trace);
    EXPECT_TRUE(trace.contains(QStringLiteral("  Synchronisation VYL : OK\n"))) << qPrintable(trace);
}

TEST(ComponentLink, AFullTableIsAFailedRegistration)
{
    Bench b(Host::Control);
    // Client number 0 means that the program had no place left. It must not be taken for a valid
    // number: no level request goes out, no link event is raised and the module's flag stays down.
    b.api.state.client = 0;
    QSignalSpy spy(&b.component, &ComponentVYL::evenement);
    b.component.StartMode(1);
    EXPECT_TRUE(b.linkStates(spy).isEmpty());
    EXPECT_TRUE(b.api.state.texts.isEmpty());
    EXPECT_FALSE(b.module.Flag_LiaisonVYL);
}

TEST(ComponentLink, AReleasedClientIsALostLinkAndRegistersAgainWithItsLevel)
{
    Bench b(Host::Control, DurationsVYL{20});
    QSignalSpy spy(&b.component, &ComponentVYL::evenement);
    b.component.StartMode(1);
    // Makes sure there is a callback to release below.
    ASSERT_EQ(b.api.state.callbacks.size(), 1);
    // The program drops the client (a failed push) and releases its callback.
    b.api.state.callbacks.at(0)->Release();
    // A different number shows in the next level request that the component registered anew and
    // did not reuse 7.
    b.api.state.client = 8;
    b.api.state.texts.clear();
    // Three states are expected: up from StartMode, down once the release is noticed, up again
    // after the new registration.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.linkStates(spy).size() >= 3; }, 3000));
    EXPECT_EQ(b.linkStates(spy), (QList<bool>{true, false, true}));
    EXPECT_EQ(b.api.state.texts.value(0), QStringLiteral("3|8|1|"));
    // Events reach the object through the new callback.
    spy.clear();
    // The last callback is the one from the new registration; the first has been released.
    b.api.state.callbacks.last()->SendOCX(QStringLiteral("10|1|"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 28); // EvtAgentACD
}

TEST(ComponentLink, AFailedCallSendReportsTheLostLink)
{
    Bench b(Host::Control);
    QSignalSpy spy(&b.component, &ComponentVYL::evenement);
    b.component.StartMode(1);
    // From here the fake program refuses messages while the registration itself stays in place.
    b.api.state.messagesGetThrough = false;
    // The failed send is enough to report the loss: the false state is there when the call
    // returns, with no tick in between.
    EXPECT_EQ(b.component.AppelUnClient(QStringLiteral("2001")), 0);
    EXPECT_EQ(b.linkStates(spy), (QList<bool>{true, false}));
    EXPECT_FALSE(b.module.Flag_LiaisonVYL);
}

TEST(ComponentLink, EventsGoToTheLastStartedObjectAndStopAfterQuit)
{
    test::FakeApiVYL api;
    // Both objects share this module, and starting the second one makes it the receiver for both
    // registrations.
    ModuleVYL module;
    ComponentVYL a(BuildVYL{Host::Dll, true}, module, api);
    ComponentVYL b(BuildVYL{Host::Dll, true}, module, api);
    QSignalSpy spyA(&a, &ComponentVYL::evenement);
    QSignalSpy spyB(&b, &ComponentVYL::evenement);
    a.StartMode(1);
    b.StartMode(1);
    // Removes the link states raised by the two StartMode calls, so the counts below concern the
    // pushed event alone.
    spyA.clear();
    spyB.clear();
    // The event is sent through both callbacks, including the one registered by the first object.
    for (ClassVYL* r : api.state.callbacks)
        r->SendOCX(QStringLiteral("17|"));
    EXPECT_EQ(spyA.count(), 0);
    ASSERT_EQ(spyB.count(), 2); // both registrations deliver it
    EXPECT_EQ(spyB.at(0).at(0).toInt(), 37);
    // After Quit no object is started, and an event on a callback that still exists reaches
    // nobody.
    b.Quit();
    api.state.callbacks.at(0)->SendOCX(QStringLiteral("17|"));
    EXPECT_EQ(spyB.count(), 2);
}

TEST(ComponentTrace, LinesAndAPathThatCannotBeWritten)
{
    QTemporaryDir dir;
    test::FakeApiVYL api;
    ModuleVYL module;
    ComponentVYL dll(BuildVYL{Host::Dll, true}, module, api);
    // The folder "absent" does not exist, so the file cannot be opened, yet the call answers true.
    EXPECT_EQ(dll.TraceFileDebug(dir.filePath(QStringLiteral("absent/vyl.log"))), QVariant(true));
    dll.ReceptionMsg(QStringLiteral("17|")); // lost without a report
    const QString path = dir.filePath(QStringLiteral("vyl.log"));
    dll.TraceFileDebug(path);
    dll.ReceptionMsg(QStringLiteral("17|"));
    // A blank path switches the trace off, so the message after it leaves no line.
    dll.TraceFileDebug(QStringLiteral("   "));
    dll.ReceptionMsg(QStringLiteral("17|"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Three messages were received, but just the middle one came while a writable path was set.
    ASSERT_EQ(lines.size(), 1);
    // The opcode is written without its bar, after a free prefix and the time.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+  \\d\\d:\\d\\d:\\d\\d   Entrée  ======= > Reception Message:  opcode  17$"))
                    .match(lines.at(0))
                    .hasMatch())
        << qPrintable(lines.at(0));
}

TEST(ComponentSafety, SafeBuildsRefuseEveryOptionAndPlainBuildsHaveNone)
{
    test::FakeApiVYL api;
    ModuleVYL module;
    // Without the flag there is no safety object to ask, whichever the host.
    EXPECT_EQ(ComponentVYL(BuildVYL{Host::Control, false}, module, api).queryObjectSafety(), nullptr);
    EXPECT_EQ(ComponentVYL(BuildVYL{Host::Dll, false}, module, api).queryObjectSafety(), nullptr);
    ComponentVYL safe(BuildVYL{Host::Dll, true}, module, api);
    const ObjectSafety* s = safe.queryObjectSafety();
    ASSERT_NE(s, nullptr);
    struct Row {
        Iid riid;
        quint32 get;
        quint32 mask;
        quint32 options;
        quint32 set;
    };
    // Columns are the interface, the result of Get, the mask and options passed to Set, and the
    // result of Set. The supported interfaces refuse the change even when it would clear both bits
    // (mask 3, options 0); the null id accepts it, and IUnknown is not supported.
    const Row rows[] = {
        {Iid::Null, kS_OK, 1, 1, kS_OK},
        {Iid::IDispatch, kS_OK, 1, 1, kE_FAIL},
        {Iid::IDispatch, kS_OK, 3, 0, kE_FAIL},
        {Iid::IPersistStream, kS_OK, 2, 2, kE_FAIL},
        {Iid::IPersistStorage, kS_OK, 2, 2, kE_FAIL},
        {Iid::IPersistPropertyBag, kS_OK, 1, 1, kE_FAIL},
        {Iid::IUnknown, kE_NOINTERFACE, 1, 1, kE_NOINTERFACE},
    };
    for (const Row& r : rows) {
        quint32 supported = 0;
        // 77 is a marker that shows whether the call wrote to its output: it survives for the null
        // id and IUnknown, and the other interfaces replace it with 0.
        quint32 enabled = 77;
        EXPECT_EQ(s->GetInterfaceSafetyOptions(r.riid, supported, enabled), r.get);
        // Filled in even when the answer is that the interface is not supported.
        EXPECT_EQ(supported, 3u);
        EXPECT_EQ(enabled, r.riid == Iid::Null || r.riid == Iid::IUnknown ? 77u : 0u);
        EXPECT_EQ(s->SetInterfaceSafetyOptions(r.riid, r.mask, r.options), r.set);
    }
}

namespace {

// A host that writes down what it hears, and what its handlers' own calls gave, as it happens.
struct HeardBench : Bench {
    explicit HeardBench(Host host, DurationsVYL durations = {}) : Bench(host, durations)
    {
        // The id is noted before the reaction runs and the reaction's text after it. An event
        // raised too early, from inside the handler, would therefore show up between the two.
        QObject::connect(&component, &ComponentVYL::evenement, [this](qint32 dispid, const QVariantList& args) {
            heard << QString::number(dispid);
            if (const auto reaction = reactions.find(dispid); reaction != reactions.end())
                heard << reaction->second(args);
        });
        // The program answers a command with events that reach the host while the call waits.
        api.state.duringMessage = [this](const QString& text) {
            // The first field of a command is its code and selects the answers. They are sent
            // before the fake program's message call returns, which is the situation under test.
            for (const QString& e : answers.value(text.section(u'|', 0, 0)))
                api.state.callbacks.at(0)->SendOCX(e);
        };
    }
    // The program, once the callback is registered, sends an event as when it rings.
    void push(const QString& text) { api.state.callbacks.at(0)->SendOCX(text); }
    // Counts entries, not events: a reaction adds a text of its own next to the id.
    bool heardAll(qsizetype count) { return QTest::qWaitFor([&] { return heard.size() >= count; }, 3000); }
    // With the default of -1, mid() takes the whole list.
    std::string said(qsizetype count = -1) const { return heard.mid(0, count).join(u' ').toStdString(); }

    QStringList heard;
    std::map<qint32, std::function<QString(const QVariantList&)>> reactions; // by DISPID
    QHash<QString, QStringList> answers; // by command code
};

// Raises event 18, the one the tests hang their handlers on.
const QString kAlerting = QStringLiteral("9|09|4711|0145453030|599|");
// The line break is included so that counting matches counts whole trace lines.
const QString kDropped = QStringLiteral("  Reception Message ignoré : plus d'objet démarré\n");

// Gives an empty text while the file cannot be opened, so a test can poll it before the first line
// is written.
QString traceText(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("vyl.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

} // namespace

// The level's answer and the answered call's establishment reach the host while its call waits
// for the program: it hears them once that call, and the handler that made it, have returned.
TEST(ComponentEvents, WhatArrivesWhileACallWaitsIsRaisedOnceTheHostsCodeHasReturnedInOrder)
{
    for (Host host : {Host::Control, Host::Dll}) {
        SCOPED_TRACE(host == Host::Dll ? "class" : "control");
        HeardBench b(host);
        // The answers to the level request, heard as events 35 and 28.
        b.answers[QStringLiteral("3")] = {QStringLiteral("13|Agent|1234|3105|"), QStringLiteral("10|1|")};
        // The answers to the answer-call command, heard as 2, 7 and 15 in this order.
        b.answers[QStringLiteral("9")] = {QStringLiteral("6|0145453030|599|"), QStringLiteral("3|4711|0145453030|599|"),
                                          QStringLiteral("9|06|4711|0145453030|599|")};
        b.reactions[18] = [&](const QVariantList& a) {
            return b.component.FctCstaAnswerCall(a.value(0).toInt()) ? QStringLiteral("answered") : QStringLiteral("not answered");
        };
        // The link's own state within StartMode, the program's answers after it.
        b.component.StartMode(1);
        // The link state is raised directly, while the two answers already received are still held
        // back.
        EXPECT_EQ(b.said(), "8");
        ASSERT_TRUE(b.heardAll(3));
        EXPECT_EQ(b.said(), "8 35 28");

        b.heard.clear();
        b.push(kAlerting);
        // "answered" straight after 18 proves that the handler finished before any of the three
        // answers was heard.
        EXPECT_EQ(b.said(), "18 answered");
        ASSERT_TRUE(b.heardAll(5));
        EXPECT_EQ(b.said(), "18 answered 2 7 15");
        // Nothing is held any more: the next event is raised inside its push again.
        b.heard.clear();
        b.push(QStringLiteral("10|2|"));
        EXPECT_EQ(b.said(), "28");
    }
}

// A handler that opens a box runs the host's own loop: the program's events and the control's
// link check that come meanwhile wait for the handler's end.
TEST(ComponentEvents, AHandlersOwnLoopHearsNothingUntilItHasReturned)
{
    HeardBench b(Host::Control, DurationsVYL{20});
    b.component.StartMode(1);
    ASSERT_TRUE(b.heardAll(1));
    b.api.state.messagesGetThrough = false; // the next keep-alive fails: the link is lost
    b.reactions[18] = [&](const QVariantList&) {
        // A zero timer fires once the loop below runs, so the push arrives while the handler is
        // still open.
        QTimer::singleShot(0, [&] { b.push(QStringLiteral("10|2|")); });
        QTest::qWait(200); // the box's own loop, open across several ticks
        return QStringLiteral("closed");
    };
    b.heard.clear();
    b.push(kAlerting);
    EXPECT_EQ(b.said(), "18 closed");
    ASSERT_TRUE(b.heardAll(4));
    // The push was held first and the failed check came a tick later, hence 28 before 8. Just four
    // entries are compared, as later ticks may add more.
    EXPECT_EQ(b.said(4), "18 closed 28 8");
}

// The control's check that came while a handler's box was open does not outlive a Quit in it.
TEST(ComponentEvents, ALinkCheckHeldByAHandlerThatQuitsNeverRuns)
{
    QTemporaryDir dir;
    HeardBench b(Host::Control, DurationsVYL{20});
    b.component.TraceFileDebug(dir.filePath(QStringLiteral("vyl.log")));
    b.component.StartMode(1);
    b.reactions[18] = [&](const QVariantList&) {
        QTest::qWait(100); // the box's own loop, open across several ticks
        b.push(QStringLiteral("10|2|")); // held behind the check, then dropped with a trace line
        b.component.Quit();
        return QStringLiteral("quit");
    };
    b.heard.clear();
    // Emptied so that a keep-alive sent by the held check would be noticed below.
    b.api.state.texts.clear();
    b.push(kAlerting);
    // The pushed event stands behind the check in the queue. Once its trace line is there, the
    // check has had its turn, and the assertions that nothing was sent mean something.
    EXPECT_TRUE(QTest::qWaitFor([&] { return traceText(dir).contains(kDropped); }, 3000)) << qPrintable(traceText(dir));
    EXPECT_EQ(b.said(), "18 quit");
    EXPECT_EQ(b.api.state.creations, 1);
    EXPECT_TRUE(b.api.state.texts.isEmpty()) << qPrintable(b.api.state.texts.join(u' '));
}

// The object quits in the handler that let events in: they are dropped, with a trace line each.
TEST(ComponentEvents, EventsHeldForAnObjectThatQuitMeanwhileAreDropped)
{
    QTemporaryDir dir;
    HeardBench b(Host::Dll);
    b.component.TraceFileDebug(dir.filePath(QStringLiteral("vyl.log")));
    // Two answers are held, so two dropped lines are expected in the trace.
    b.answers[QStringLiteral("9")] = {QStringLiteral("6|0145453030|599|"), QStringLiteral("9|06|4711|0145453030|599|")};
    // Both answers arrive during FctCstaAnswerCall, so they are already waiting when Quit is
    // called.
    b.reactions[18] = [&](const QVariantList& a) {
        b.component.FctCstaAnswerCall(a.value(0).toInt());
        b.component.Quit();
        return QStringLiteral("quit");
    };
    b.component.StartMode(1);
    b.heard.clear();
    b.push(kAlerting);
    EXPECT_TRUE(QTest::qWaitFor([&] { return traceText(dir).count(kDropped) == 2; }, 3000)) << qPrintable(traceText(dir));
    EXPECT_EQ(b.said(), "18 quit");
}
