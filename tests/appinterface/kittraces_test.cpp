// The kit's trace lists hold the interface trace and the kit's own lines, never the rest of
// the program's trace log.
#include "appinterface/commanddecoder.h"
#include "appinterface/traceinterface.h"
#include "foundation/settings.h"
#include "kitfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using appinterface::KitTraces;
using dalvora::test::KitFixture;

namespace {

// Works on the lists directly, without an interface trace in front of them.
class Traces : public ::testing::Test {
protected:
    KitTraces& traces() { return f.kit.traces(); }
    KitFixture f;
};

struct Linked {
    const char* name;
    // Returned by the callback given to TraceInterface, so it decides whether the trace believes
    // an application is listening.
    bool applicationLink;
};

// Runs the same traces with and without a linked application. The members are declared in the
// order they depend on each other: the trace is built from the fixture and from dde.
class KitShowTraces : public ::testing::TestWithParam<Linked> {
protected:
    KitShowTraces()
    {
        f.settings.EcrireGestion(QStringLiteral("SOFTWARE\\Velmor\\VYL"), QStringLiteral("KitShow"), QStringLiteral("Oui"));
        // Joins the interface trace to the kit's lists; the fixture's logs object is not joined to
        // them by this.
        trace.setKit(&f.kit.traces());
    }
    const QStringList& lines(KitTraces::List list) { return f.kit.traces().lines(list); }
    KitFixture f;
    appinterface::DdeRegistration dde;
    appinterface::TraceInterface trace{{f.settings, f.logs, f.texts, f.identity, dde, [] { return GetParam().applicationLink; }}};
};

TEST_P(KitShowTraces, TheListsShowTheInterfaceTraceAndNotTheProgramsLog)
{
    // What the link, the history and the directory write to the trace log.
    f.logs.TraceInfo(QStringLiteral("Send =====> : OPWS_Login"));
    f.logs.TraceInfo(QStringLiteral("Receive <===== : 9999|2001|09|4711|"));
    f.logs.TraceInfo(QStringLiteral(" Evenement application (0) : 10|1|"));
    f.logs.TraceInfo(QStringLiteral("INSERT INTO Historique (Tel) VALUES ('0612345678')"));
    // Checked before the trace is used, so anything found here could only have come from the log
    // lines above.
    EXPECT_TRUE(lines(KitTraces::TraceInfoVYL).isEmpty());
    EXPECT_TRUE(lines(KitTraces::TraceVYLInfo).isEmpty());

    trace.TracerCdeAppli(QStringLiteral("4|0612345678|"), appinterface::source::kAutomation);
    trace.TracerEvtAppli(QStringLiteral("10|1|"), 0);
    trace.TraceSocketSortie(QStringLiteral("Ack : 2001T"));
    const QStringList upper = lines(KitTraces::TraceInfoVYL);
    const QStringList lower = lines(KitTraces::TraceVYLInfo);
    ASSERT_FALSE(upper.isEmpty());
    // Exactly one line with the number: the command's own. The INSERT text above holds the same
    // digits, so a leak from the log would raise the count to two.
    EXPECT_TRUE(upper.filter(QStringLiteral("0612345678")).size() == 1) << qPrintable(upper.join(u'\n'));
    EXPECT_EQ(upper.last(), QString(40, u'-'));
    // The event's lines need an application to hear them; the socket's line is shown anyway.
    if (GetParam().applicationLink) {
        // The event takes three lines, of which the third is the separator at index 2, and the
        // socket's line makes four.
        EXPECT_EQ(lower.size(), 4) << qPrintable(lower.join(u'\n'));
        EXPECT_EQ(lower.at(2), QString(40, u'-'));
    } else {
        EXPECT_EQ(lower, QStringList{QStringLiteral("Ack : 2001T")});
    }
    // The separators are made of dashes, so searching for "=====" can't hit them by mistake.
    for (const QString& l : upper + lower)
        EXPECT_FALSE(l.contains(QLatin1String("=====")) || l.contains(QLatin1String("INSERT"))) << qPrintable(l);
}

INSTANTIATE_TEST_SUITE_P(Links, KitShowTraces,
                         ::testing::Values(Linked{"NoApplication", false}, Linked{"AnApplication", true}),
                         [](const ::testing::TestParamInfo<Linked>& i) { return std::string(i.param.name); });

TEST_F(Traces, ClearEmptiesBothLists)
{
    // Created before the call, as a spy records only what is emitted after it. One emission per
    // list is expected, hence two.
    QSignalSpy cleared(&traces(), &KitTraces::cleared);
    traces().add(KitTraces::TraceInfoVYL, "a");
    traces().add(KitTraces::TraceVYLInfo, "b");
    traces().clear();
    EXPECT_TRUE(traces().lines(KitTraces::TraceInfoVYL).isEmpty());
    EXPECT_TRUE(traces().lines(KitTraces::TraceVYLInfo).isEmpty());
    EXPECT_EQ(cleared.count(), 2);
}

// Adds the numbers from 0 up to five past the limit. The oldest five, 0 to 4, must have been
// dropped, so the list is full and starts at "5".
TEST_F(Traces, EachListKeepsItsLastLines)
{
    for (qsizetype i = 0; i < KitTraces::kLinesMax + 5; ++i)
        traces().add(KitTraces::TraceVYLInfo, QString::number(i));
    const QStringList& l = traces().lines(KitTraces::TraceVYLInfo);
    EXPECT_EQ(l.size(), KitTraces::kLinesMax);
    EXPECT_EQ(l.first(), "5");
}

} // namespace
