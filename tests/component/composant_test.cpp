// The component's methods, link and trace against a recording program.
#include "component/composantvyl.h"
#include "fakeapi.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::component;

namespace {

// Holds the fake program, the module and the component that uses them. The order of declaration
// matters: the component gets references to the other two, which must exist before it and go after
// it.
struct Banc {
    explicit Banc(Hote hote, DureesVYL durees = {}) : composant(BuildVYL{hote, true}, module, api, durees) {}
    test::FakeApiVYL api;
    ModuleVYL module;
    ComposantVYL composant;
    QVariant appel(Membre m, const QVariantList& args = {})
    {
        // Looks up the dispatch id for the current host and calls through invoke, so the argument
        // list is unpacked as for a real host. The member must have an id in that build, since the
        // result is dereferenced directly.
        return composant.invoke(*dispidMembre(m, composant.build().hote), args);
    }
    // The link-state events raised so far.
    QList<bool> etats(QSignalSpy& spy)
    {
        QList<bool> out;
        // Position 0 is the event's id and position 1 its arguments; events other than 8 are
        // skipped, so the order of the link changes is kept.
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
        Membre membre;
        QVariantList args;
        const char* texte; // as the control build hands it over
        QVariant resultat;
    };
    // Reads as code, arguments, closing bar. "01 23.45-67" loses its separators, "se|cr" its bar,
    // and empty arguments still count: code 20 with five of them is "20" and six bars. The one
    // result that is not a plain true is the -1 of AppelUnClient.
    const Row rows[] = {
        {Membre::AppelUnClient, {QStringLiteral("01 23.45-67")}, "1|01234567|", qint16(-1)},
        {Membre::FctCstaMakeCall, {QStringLiteral("2001")}, "4|2001|", true},
        {Membre::FctCstaConsultCall, {QStringLiteral("2002")}, "5|2002|", true},
        {Membre::FctCstaReconnectCall, {4}, "6|4|", true},
        {Membre::FctCstaClearCall, {4}, "7|4|", true},
        {Membre::FctCstaTransfertCall, {4}, "8|4|", true},
        {Membre::FctCstaAnswerCall, {1234}, "9|1234|", true},
        {Membre::FctPrivateTransfertData, {QStringLiteral("abc")}, "10|abc|", true},
        {Membre::FctAgentEtatACD, {9}, "11|9|", true},
        {Membre::FctCstaHoldCall, {4}, "12|4|", true},
        {Membre::FctCstaRetrieveCall, {4}, "13|4|", true},
        {Membre::FctCstaRedirectCall, {5, QStringLiteral("2001")}, "14|5|2001|", true},
        {Membre::FctAckAppelOut, {}, "15|", true},
        {Membre::FctFinWrapUp, {}, "16|", true},
        {Membre::FctAbortAppelOut, {}, "17|", true},
        {Membre::FctRappelAppelOut, {QStringLiteral("J"), QStringLiteral("D"), QStringLiteral("F")}, "18|J|D|F|", true},
        {Membre::FctQualifieAppelOut, {QStringLiteral("Q")}, "19|Q|", true},
        {Membre::FctRelanceAppelOut, {QString(), QString(), QString(), QString(), QString()}, "20||||||", true},
        {Membre::FctAskSupervisionVYL, {}, "27|", true},
        {Membre::FctFinFicheCRM, {QStringLiteral("T1")}, "28|T1|", true},
        {Membre::FctAckFichePreview, {12, 0}, "29|12|0|", true},
        {Membre::FctLogin_Agent, {QStringLiteral("101"), QStringLiteral("se|cr"), QStringLiteral("2001")},
         "30|101|secr|2001|", true},
        {Membre::FctFinCallCRM, {}, "31|", true},
        {Membre::FctLogOnCampagne, {3}, "32|3|", true},
        {Membre::FctLogOffCampagne, {}, "33|", true},
        {Membre::Fct_BreakVYL, {}, "98|", true},
    };
    for (Hote hote : {Hote::Controle, Hote::Dll}) {
        Banc b(hote);
        // Has to come first: without a registered client the calls below would be refused.
        b.composant.StartMode(1);
        // The text holds code 3, client number 7 and mode 1; the DLL build adds a bar.
        ASSERT_EQ(b.api.etat.textes.value(0), hote == Hote::Dll ? QStringLiteral("3|7|1||") : QStringLiteral("3|7|1|"));
        for (const Row& r : rows) {
            // Clearing per row lets the list comparison check both the text and that there is just
            // one.
            b.api.etat.textes.clear();
            EXPECT_EQ(b.appel(r.membre, r.args), r.resultat) << r.texte;
            // One expected text serves both hosts: "27|" is what the control sends and "27||" what
            // the DLL sends.
            const QString attendu = QString::fromUtf8(r.texte) + (hote == Hote::Dll ? QStringLiteral("|") : QString());
            EXPECT_EQ(b.api.etat.textes, QStringList{attendu});
        }
    }
}

TEST(ComponentMethods, TheDllBuildsOwnMembers)
{
    Banc dll(Hote::Dll);
    dll.composant.StartMode(0);
    // StartMode has already sent a text, which would otherwise head the list compared below.
    dll.api.etat.textes.clear();
    EXPECT_TRUE(dll.appel(Membre::FctNortel_LogOn).toBool());
    EXPECT_TRUE(dll.appel(Membre::FctNortel_SetNotReady).toBool());
    EXPECT_TRUE(dll.appel(Membre::Fct_Initialize, {QStringLiteral("101"), QStringLiteral("42"), QStringLiteral("2001"),
                                                   QStringLiteral("L")})
                    .toBool());
    EXPECT_EQ(dll.appel(Membre::Fct_StopVYL), QVariant(true));
    // The order of the list is the order of the calls. Fct_StopVYL sends code 98 with a single
    // bar, unlike Fct_BreakVYL, which ends in two in this build.
    EXPECT_EQ(dll.api.etat.textes,
              (QStringList{QStringLiteral("22|"), QStringLiteral("25|"), QStringLiteral("26|101|42|2001|L||"),
                           QStringLiteral("98|")}));
    Banc controle(Hote::Controle);
    // invoke must cope with an empty argument list and with a component that was never started,
    // and answer false.
    EXPECT_FALSE(controle.composant.invoke(0x60030000 + 36, {}).toBool()); // FctLogin_Agent with no link
    EXPECT_FALSE(controle.composant.FctNortel_LogOn());
}

TEST(ComponentMethods, RefusedArgumentsAndAMissingLinkSendNothing)
{
    // Goes through the whole life of a link: before StartMode, while it is up, and after Quit.
    Banc b(Hote::Controle);
    EXPECT_FALSE(b.composant.FctCstaMakeCall(QStringLiteral("2001"))); // before StartMode
    EXPECT_EQ(b.composant.AppelUnClient(QStringLiteral("2001")), 0);
    b.composant.StartMode(1);
    b.api.etat.textes.clear();
    // The value 2 is refused although the link is up; 0 passes in the command table.
    EXPECT_FALSE(b.composant.FctAckFichePreview(12, 2));
    // Cleaning leaves an empty number, and the answer is 0 where a call that was sent gives -1.
    EXPECT_EQ(b.composant.AppelUnClient(QStringLiteral("abc")), 0);
    EXPECT_TRUE(b.api.etat.textes.isEmpty());
    b.composant.Quit();
    // The number handed back is the one received at registration, and it is handed back once.
    EXPECT_EQ(b.api.etat.deconnexions, QList<qint32>{7});
    EXPECT_FALSE(b.composant.FctCstaAnswerCall(1));
    b.composant.Quit(); // a second Quit does nothing
    EXPECT_EQ(b.api.etat.deconnexions, QList<qint32>{7});
    EXPECT_TRUE(b.api.etat.textes.isEmpty());
}

TEST(ComponentLink, KeepAliveTextPerBuild)
{
    for (auto [hote, texte] : {std::pair{Hote::Dll, "0|7||"}, std::pair{Hote::Controle, "0|7|"}}) {
        Banc b(hote);
        b.composant.StartMode(1);
        // Takes away the first level request, so that the first text left is the keep-alive.
        b.api.etat.textes.clear();
        b.composant.StartMode(1); // registered: the step checks the link
        EXPECT_EQ(b.api.etat.textes.value(0), QString::fromLatin1(texte));
        // A second registration would take another client for the same object.
        EXPECT_EQ(b.api.etat.creations, 1);
    }
}

TEST(ComponentLink, ProgramAbsentRaisesNothingTracesAndTheControlRetries)
{
    QTemporaryDir dir;
    Banc b(Hote::Controle, DureesVYL{20});
    // Must be set before StartMode, so that the first attempt finds no program.
    b.api.etat.present = false;
    b.composant.TraceFileDebug(dir.filePath(QStringLiteral("vyl.log")));
    QSignalSpy spy(&b.composant, &ComposantVYL::evenement);
    b.composant.StartMode(1);
    // No event at all, not even a link state of false: the host is told of a link once there is
    // one.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(b.composant.AppelUnClient(QStringLiteral("2001")), 0);
    EXPECT_FALSE(b.composant.FctCstaMakeCall(QStringLiteral("2001")));
    // The program comes up: the next tick registers and asks for the level again.
    b.api.etat.present = true;
    // The wait keeps the event loop running, which the retry timer depends on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.etats(spy).isEmpty(); }, 3000));
    EXPECT_EQ(b.etats(spy), QList<bool>{true});
    // The level comes from the earlier StartMode(1): the component kept it through the failed
    // attempt.
    EXPECT_EQ(b.api.etat.textes.value(0), QStringLiteral("3|7|1|"));
    QFile f(dir.filePath(QStringLiteral("vyl.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromLocal8Bit(f.readAll());
    // Written by the first attempt; the OK line below comes from the retry, and both stay in the
    // same file.
    EXPECT_TRUE(trace.contains(QStringLiteral("  Synchronisation VYL : KO !!!! Err : VYLCTI.API absent\n"))) << qPrintable(trace);
    EXPECT_TRUE(trace.contains(QStringLiteral("  Synchronisation VYL : OK\n"))) << qPrintable(trace);
}

TEST(ComponentLink, AFullTableIsAFailedRegistration)
{
    Banc b(Hote::Controle);
    // The program is present but gives out 0 as the client number, which counts as a refusal.
    b.api.etat.client = 0;
    QSignalSpy spy(&b.composant, &ComposantVYL::evenement);
    b.composant.StartMode(1);
    EXPECT_TRUE(b.etats(spy).isEmpty());
    EXPECT_TRUE(b.api.etat.textes.isEmpty());
    // Were the flag set here, later commands would go out under a client number that does not
    // exist.
    EXPECT_FALSE(b.module.Flag_LiaisonVYL);
}

TEST(ComponentLink, AReleasedClientIsALostLinkAndRegistersAgainWithItsLevel)
{
    Banc b(Hote::Controle, DureesVYL{20});
    QSignalSpy spy(&b.composant, &ComposantVYL::evenement);
    b.composant.StartMode(1);
    // The release below needs exactly this one callback.
    ASSERT_EQ(b.api.etat.rappels.size(), 1);
    // The program drops the client (a failed push) and releases its callback.
    b.api.etat.rappels.at(0)->Release();
    // With 8 in place of 7, the new level request shows which registration it belongs to.
    b.api.etat.client = 8;
    b.api.etat.textes.clear();
    // Waits for the full sequence up, down, up; stopping at two states would miss the new
    // registration.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.etats(spy).size() >= 3; }, 3000));
    EXPECT_EQ(b.etats(spy), (QList<bool>{true, false, true}));
    EXPECT_EQ(b.api.etat.textes.value(0), QStringLiteral("3|8|1|"));
    // Events reach the object through the new callback.
    spy.clear();
    b.api.etat.rappels.last()->SendOCX(QStringLiteral("10|1|"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 27);
}

TEST(ComponentLink, AFailedCallSendReportsTheLostLink)
{
    Banc b(Hote::Controle);
    QSignalSpy spy(&b.composant, &ComposantVYL::evenement);
    b.composant.StartMode(1);
    // Set after StartMode, so the registration succeeds and just the sending fails.
    b.api.etat.messagesPassent = false;
    EXPECT_EQ(b.composant.AppelUnClient(QStringLiteral("2001")), 0);
    // No event loop ran since the call, so the loss was reported from within the call itself.
    EXPECT_EQ(b.etats(spy), (QList<bool>{true, false}));
    EXPECT_FALSE(b.module.Flag_LiaisonVYL);
}

TEST(ComponentLink, EventsGoToTheLastStartedObjectAndStopAfterQuit)
{
    test::FakeApiVYL api;
    // One module for two objects: it is the shared state that makes the last object started the
    // receiver.
    ModuleVYL module;
    ComposantVYL a(BuildVYL{Hote::Dll, true}, module, api);
    ComposantVYL b(BuildVYL{Hote::Dll, true}, module, api);
    QSignalSpy spyA(&a, &ComposantVYL::evenement);
    QSignalSpy spyB(&b, &ComposantVYL::evenement);
    a.StartMode(1);
    b.StartMode(1);
    // The link events of the start phase would spoil the counts below.
    spyA.clear();
    spyB.clear();
    // The first callback dates from the start of the first object, yet what it receives goes to
    // the second.
    for (ClassVYL* r : api.etat.rappels)
        r->SendOCX(QStringLiteral("17|"));
    EXPECT_EQ(spyA.count(), 0);
    ASSERT_EQ(spyB.count(), 2); // both registrations deliver it
    EXPECT_EQ(spyB.at(0).at(0).toInt(), 37);
    b.Quit();
    api.etat.rappels.at(0)->SendOCX(QStringLiteral("17|"));
    // Unchanged, since Quit left no object to deliver to, although the callback can still be
    // called.
    EXPECT_EQ(spyB.count(), 2);
}

TEST(ComponentTrace, LinesAndAPathThatCannotBeWritten)
{
    QTemporaryDir dir;
    test::FakeApiVYL api;
    ModuleVYL module;
    ComposantVYL dll(BuildVYL{Hote::Dll, true}, module, api);
    // The path lies in a folder that does not exist, but the answer is the same as for a good one.
    EXPECT_EQ(dll.TraceFileDebug(dir.filePath(QStringLiteral("absent/vyl.log"))), QVariant(true));
    dll.ReceptionMsg(QStringLiteral("17|")); // lost without a report
    const QString chemin = dir.filePath(QStringLiteral("vyl.log"));
    dll.TraceFileDebug(chemin);
    dll.ReceptionMsg(QStringLiteral("17|"));
    // Blanks alone count as no path and end the trace.
    dll.TraceFileDebug(QStringLiteral("   "));
    dll.ReceptionMsg(QStringLiteral("17|"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first message had no writable file and the third no trace, which leaves the second.
    ASSERT_EQ(lignes.size(), 1);
    // Checks the layout of the line: a prefix, the time in pairs of digits, and the opcode without
    // its bar at the very end.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+  \\d\\d:\\d\\d:\\d\\d   Entrée  ======= > Reception Message:  opcode  17$"))
                    .match(lignes.at(0))
                    .hasMatch())
        << qPrintable(lignes.at(0));
}

TEST(ComponentSafety, SafeBuildsRefuseEveryOptionAndPlainBuildsHaveNone)
{
    test::FakeApiVYL api;
    ModuleVYL module;
    // The second field of the build decides whether there is a safety object; both hosts are tried
    // without it.
    EXPECT_EQ(ComposantVYL(BuildVYL{Hote::Controle, false}, module, api).queryObjectSafety(), nullptr);
    EXPECT_EQ(ComposantVYL(BuildVYL{Hote::Dll, false}, module, api).queryObjectSafety(), nullptr);
    ComposantVYL sure(BuildVYL{Hote::Dll, true}, module, api);
    const ObjectSafety* s = sure.queryObjectSafety();
    ASSERT_NE(s, nullptr);
    struct Row {
        Iid riid;
        quint32 get;
        quint32 mask;
        quint32 options;
        quint32 set;
    };
    // The order is interface, answer of Get, mask, options, answer of Set. Refusal does not depend
    // on the bits: setting bit 1, setting bit 2 and clearing both all give kE_FAIL on the
    // supported interfaces.
    const Row rows[] = {
        {Iid::Aucune, kS_OK, 1, 1, kS_OK},
        {Iid::IDispatch, kS_OK, 1, 1, kE_FAIL},
        {Iid::IDispatch, kS_OK, 3, 0, kE_FAIL},
        {Iid::IPersistStream, kS_OK, 2, 2, kE_FAIL},
        {Iid::IPersistStorage, kS_OK, 2, 2, kE_FAIL},
        {Iid::IPersistPropertyBag, kS_OK, 1, 1, kE_FAIL},
        {Iid::IUnknown, kE_NOINTERFACE, 1, 1, kE_NOINTERFACE},
    };
    for (const Row& r : rows) {
        quint32 supported = 0;
        // Starts at a value that the call would not write, so an untouched output can be told from
        // one set to 0.
        quint32 enabled = 77;
        EXPECT_EQ(s->GetInterfaceSafetyOptions(r.riid, supported, enabled), r.get);
        // Checked for all rows, including the interface that is answered with kE_NOINTERFACE.
        EXPECT_EQ(supported, 3u);
        EXPECT_EQ(enabled, r.riid == Iid::Aucune || r.riid == Iid::IUnknown ? 77u : 0u);
        EXPECT_EQ(s->SetInterfaceSafetyOptions(r.riid, r.mask, r.options), r.set);
    }
}
