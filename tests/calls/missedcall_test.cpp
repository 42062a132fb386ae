// SignalerAppelJournal: the missed-call notice, or opcode 212 to a numeric server.
#include "calls/missedcall.h"
#include "tests/support/callsfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {
// Checks what a missed call leads to: a notice through AvertirMsg, or a 212 report over the socket
// when context.binaire5 is set. The two exclude each other. A blank number stops the notice unless
// KeepTelNull is Oui, but it does not stop the report. Each case builds its own fixture, so no
// setting or sent text carries over.
const QString kJournal = QStringLiteral("VYL_Journal");

TEST(MissedCallSignal, NoticeOrServerReport)
{
    struct Case {
        const char* name;
        bool binaire5;
        const char* keepTelNull;
        const char* tel;
        int notices;
        QStringList direct;
    };
    // Two spaces count as blank, like an empty number. The report keeps its bars when the number
    // is missing, 212:|Dupont|, so the name stays in the second field.
    const Case cases[] = {
        {"a number shows the notice", false, "", "0123456789", 1, {}},
        {"a blank number shows nothing", false, "Non", "  ", 0, {}},
        {"a blank number with KeepTelNull", false, "Oui", "", 1, {}},
        {"a numeric server gets 212", true, "", "0123456789", 0, {QStringLiteral("212:0123456789|Dupont|")}},
        {"a numeric server gets 212 even with no number", true, "Non", "", 0, {QStringLiteral("212:|Dupont|")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CallsFixture f;
        f.context.binaire5 = c.binaire5;
        f.settings.EcrireParam(kJournal, QStringLiteral("KeepTelNull"), QString::fromUtf8(c.keepTelNull));
        calls::MissedCallSignal signal(f.settings, f.context, f.socket);
        QSignalSpy notices(&signal, &calls::MissedCallSignal::AvertirMsg);
        signal.SignalerAppelJournal(QString::fromUtf8(c.tel), QStringLiteral("Dupont"));
        EXPECT_EQ(notices.size(), c.notices);
        // Guards the access below, since front() must not be called on an empty spy.
        if (c.notices) {
            EXPECT_EQ(notices.front().front().toInt(), 1);
        }
        EXPECT_EQ(f.socket.sent, c.direct);
    }
}

TEST(MissedCallSignal, ReportKeepsItsFieldsAndNeedsALink)
{
    test::CallsFixture f;
    f.context.binaire5 = true;
    calls::MissedCallSignal signal(f.settings, f.context, f.socket);
    signal.SignalerAppelJournal(QStringLiteral("01|23"), QStringLiteral("Du|pont\r\n"));
    // Bars and line ends inside the values are removed, so the report still has two fields, each
    // closed by its own bar.
    EXPECT_EQ(f.socket.sent, QStringList{QStringLiteral("212:0123|Dupont|")});
    f.socket.sent.clear();
    // With the link down the report is dropped. The earlier text was cleared first, so an empty
    // list proves it.
    f.socket.linked = false;
    signal.SignalerAppelJournal(QStringLiteral("0123"), QStringLiteral("Dupont"));
    EXPECT_TRUE(f.socket.sent.isEmpty());
}

} // namespace
