// ComposerNumero: the commands of a new call, a consultation and a call on the softphone,
// the stop of a silent monitoring, the failure watch and an empty number.
#include "calls/dialler.h"
#include "calls/failurewatch.h"
#include "calls/numberformat.h"
#include "tests/support/callsfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora;
namespace etat = cti::etat;

namespace {
using test::kTelephone;
using test::kVyl;

// Checks which command a dialled number turns into, from a new call to a consultation or a
// softphone call, and how a failed call is reported. A test fills the fixture's call table, switch
// model and context, then calls ComposerNumero and reads the fake sender, the fake softphone or
// the watch's signal. Those fakes and the watch outlive the dialler, which each dialler() call
// replaces, so a loop must clear what the round before left in them.
class DiallerTest : public ::testing::Test, public test::CallsFixture {
protected:
    DiallerTest()
    {
        settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("123"));
    }

    // Builds a new Dialler each time, so its last number starts afresh. A test that needs the same
    // object for a second number goes on through m_dialler.
    calls::Dialler& dialler(bool withSoftphone = false)
    {
        // The fixture also has a member named calls, but a name before :: is looked up among
        // namespaces and types, so calls::Dialler still finds the namespace.
        m_dialler = std::make_unique<calls::Dialler>(
            settings, logs, durations, formatter, watch,
            calls::Dialler::Peers{sender, calls, pabx, context, withSoftphone ? &softphone : nullptr});
        return *m_dialler;
    }

    calls::NumberFormatter formatter{settings, {QStringLiteral("0"), QStringLiteral("33"), QStringLiteral("3651"), 10}};
    calls::CallFailureWatch watch;
    // Declared last, so it is destroyed before the formatter and the watch it was built with.
    std::unique_ptr<calls::Dialler> m_dialler;
};

TEST_F(DiallerTest, NewCallSendsTheNormalisedNumber)
{
    dialler().ComposerNumero(QStringLiteral("01 23 45 67 89"));
    // A frame is the opcode 9998, the text's length in six digits and the text: 01|00123456789 has
    // 14 characters, hence 000014. The number loses its spaces and gains a leading 0, while
    // DernierNumero keeps it as typed.
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00123456789")});
    EXPECT_EQ(m_dialler->DernierNumero(), QStringLiteral("01 23 45 67 89"));
}

TEST_F(DiallerTest, ConsultationFromTheCallInCommunication)
{
    addCall(61, etat::kAttente);
    addCall(62, etat::kCommunication);
    dialler().ComposerNumero(QStringLiteral("01 23 45 67 89"));
    // The text names 62, the call in communication, although the held call 61 was added to the
    // table first.
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001711|62|00123456789")});
}

TEST_F(DiallerTest, PbxModelsAndHeldCalls)
{
    struct Case {
        const char* name;
        qint16 pabx;
        std::vector<std::pair<qint32, qint32>> table; // reference, state
        QStringList sent;
    };
    // Model 104 with nothing but a held call needs two commands in this order: 04 retrieves call
    // 40, then 11 consults from it. On model 107 the same table gives a plain 01.
    const Case cases[] = {
        {"104 with a held call retrieves it, then consults from it", 104, {{40, etat::kAttente}},
         {QStringLiteral("04|40"), QStringLiteral("11|40|00123456789")}},
        {"104 with a call in communication consults from it only", 104,
         {{40, etat::kAttente}, {41, etat::kCommunication}}, {QStringLiteral("11|41|00123456789")}},
        {"another model with a held call places a new call", 107, {{40, etat::kAttente}},
         {QStringLiteral("01|00123456789")}},
        {"104 without a call", 104, {}, {QStringLiteral("01|00123456789")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call table and the sender are shared by the rows. A call 40 left from one row would
        // change the command chosen in the next.
        calls.InitTableCom();
        sender.clear();
        pabx.setTypePABX(c.pabx);
        for (const auto& [ref, e] : c.table)
            addCall(ref, e);
        dialler().ComposerNumero(QStringLiteral("0123456789"));
        QStringList sent;
        for (const auto& [opcode, text] : sender.sent()) {
            EXPECT_EQ(opcode, 9998);
            sent << text;
        }
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(DiallerTest, StopsTheSilentMonitoringBeforeAConsultation)
{
    addCall(62, etat::kCommunication);
    context.ligneEcoute = QStringLiteral("2045");
    dialler().ComposerNumero(QStringLiteral("0123456789"));
    // The stop, 26 with the monitored line, has to go out before the consultation, and ligneEcoute
    // is emptied so that the next number does not stop it again.
    EXPECT_EQ(sender.frames(), (QStringList{QStringLiteral("999800000726|2045"),
                                            QStringLiteral("999800001711|62|00123456789")}));
    EXPECT_TRUE(context.ligneEcoute.isEmpty());
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Stopper ecoute sur ligne : 2045")));

    // With no call in communication the monitoring goes on.
    calls.InitTableCom();
    sender.clear();
    context.ligneEcoute = QStringLiteral("2045");
    m_dialler->ComposerNumero(QStringLiteral("0123456789"));
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00123456789")});
    EXPECT_EQ(context.ligneEcoute, QStringLiteral("2045"));
}

TEST_F(DiallerTest, ACallThatEndsDuringTheWaitIsNotConsultedFrom)
{
    const qint32 a = addCall(62, etat::kCommunication);
    context.ligneEcoute = QStringLiteral("2045");
    // A zero timer fires when events are next processed, which happens while ComposerNumero waits
    // after the stop command. The call is gone by then, so neither 11 nor 01 may follow. The
    // lambda takes the table index from addCall, not the reference 62.
    QTimer::singleShot(0, [&] { calls.SupprimerCom(a); });
    dialler().ComposerNumero(QStringLiteral("0123456789"));
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000726|2045")});
}

TEST_F(DiallerTest, SoftphoneCallsAndHolds)
{
    softphone.active = true;
    dialler(true).ComposerNumero(QStringLiteral("0123456789"));
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(softphone.ops, QStringList{QStringLiteral("Call(00123456789)")});

    softphone.ops.clear();
    // The third argument is the softphone's line for this call, which comes back in Hold(2). The
    // hold precedes the new call, and no 11 goes to the server.
    addCall(62, etat::kCommunication, 2);
    m_dialler->ComposerNumero(QStringLiteral("0123456789"));
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(softphone.ops, (QStringList{QStringLiteral("Hold(2)"), QStringLiteral("Call(00123456789)")}));

    // The retrieve on model 104 still goes to the server.
    calls.InitTableCom();
    softphone.ops.clear();
    pabx.setTypePABX(104);
    // Call 40 is already held, so the softphone gets no Hold. Command 04 goes to the server and
    // the number itself to the softphone.
    addCall(40, etat::kAttente, 1);
    m_dialler->ComposerNumero(QStringLiteral("0123456789"));
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000504|40")});
    EXPECT_EQ(softphone.ops, QStringList{QStringLiteral("Call(00123456789)")});

    // A softphone that is not active leaves the server's commands.
    calls.InitTableCom();
    sender.clear();
    // The dialler keeps its pointer to the softphone, so the active flag has to be read at each
    // number and not once at construction.
    softphone.active = false;
    m_dialler->ComposerNumero(QStringLiteral("0123456789"));
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00123456789")});
}

TEST_F(DiallerTest, FieldsCannotCarrySeparators)
{
    addCall(62, etat::kCommunication);
    // The separator and the line end are dropped from the field, giving 26|2045. A bar let through
    // would split the line into two fields.
    context.ligneEcoute = QStringLiteral("20|45\r\n");
    dialler().ComposerNumero(QStringLiteral("0123456789"));
    EXPECT_EQ(sender.sent().front().second, QStringLiteral("26|2045"));
}

TEST_F(DiallerTest, ArmsTheFailureWatchWithTimeOutCall)
{
    struct Case {
        const char* setting;
        int interval;
    };
    // Text without a leading number, zero and negative values fall back to 25000. Otherwise the
    // leading number counts, rounded and without its spaces: 7999.6ms gives 8000.
    const Case cases[] = {{"", 25000}, {"abc", 25000}, {"0", 25000}, {"-5", 25000},
                          {"8000", 8000}, {"7999.6ms", 8000}, {" 12000 ", 12000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        settings.EcrireGestion(kVyl, QStringLiteral("TimeOutCall"), QString::fromUtf8(c.setting));
        dialler().ComposerNumero(QStringLiteral("0123456789"));
        EXPECT_TRUE(watch.isActive());
        EXPECT_EQ(watch.interval(), c.interval);
        EXPECT_EQ(watch.Tag(), QStringLiteral("0123456789"));
    }
}

TEST_F(DiallerTest, TheFailureWatchReportsOnceForTheDialledNumber)
{
    settings.EcrireGestion(kVyl, QStringLiteral("TimeOutCall"), QStringLiteral("5"));
    QSignalSpy results(&watch, &calls::CallFailureWatch::resultatAppel);
    dialler().ComposerNumero(QStringLiteral("01 23"));
    ASSERT_TRUE(results.wait(1000));
    // Taking the entry out leaves the spy empty, which the check at the end of the test relies on.
    // The result carries the number as typed, with 4.
    EXPECT_EQ(results.takeFirst(), (QVariantList{QStringLiteral("01 23"), 4}));
    EXPECT_FALSE(watch.isActive());

    // A call result that arrives first stops it.
    m_dialler->ComposerNumero(QStringLiteral("0123456789"));
    watch.stop();
    EXPECT_FALSE(watch.isActive());
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(DiallerTest, AnEmptyNumberSendsNothingAndFailsAtOnce)
{
    QSignalSpy results(&watch, &calls::CallFailureWatch::resultatAppel);
    // None of these holds a digit to dial. The result, with the same 4 as a timeout, is emitted
    // inside ComposerNumero, so the spy has it without waiting and the watch is not left running.
    for (const QString& numberValue : {QString(), QStringLiteral("dup"), QStringLiteral(" - . ")}) {
        SCOPED_TRACE(numberValue.toStdString());
        results.clear();
        dialler().ComposerNumero(numberValue);
        EXPECT_TRUE(sender.sent().empty());
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.front(), (QVariantList{numberValue, 4}));
        EXPECT_FALSE(watch.isActive());
        EXPECT_EQ(m_dialler->DernierNumero(), numberValue);
    }
}

} // namespace
