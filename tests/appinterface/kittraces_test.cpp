// The kit's trace lists follow the trace log as the foundation writes it.
#include "kitfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using appinterface::KitTraces;
using dalvora::test::KitFixture;

namespace {

QStringList textsOf(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << l.mid(22); // after "dd/MM/yyyy  hh:mm:ss  "
    return out;
}

class Traces : public ::testing::Test {
protected:
    KitFixture f;
    KitTraces& traces() { return f.kit.traces(); }
};

TEST_F(Traces, OnlyLinesWrittenAfterTheStartAreShown)
{
    f.logs.TraceInfo("avant");
    f.kit.followTraces().start();
    f.logs.TraceInfo("Début de la connexion");
    f.logs.TraceInfo("Send =====> : OPWS_Login");
    f.logs.TraceInfo("---------- Message ---------------- 0001000003abc");
    f.logs.TraceInfo("Receive <===== : OPWS_Ack");
    f.logs.TraceInfo(" Evenement application (0) : 25|fiche 42|");
    f.kit.followTraces().readPending();
    EXPECT_EQ(textsOf(traces().lines(KitTraces::TraceInfoVYL)), QStringList{"Début de la connexion"});
    EXPECT_EQ(textsOf(traces().lines(KitTraces::TraceVYLInfo)),
              (QStringList{"Send =====> : OPWS_Login", "---------- Message ---------------- 0001000003abc",
                           "Receive <===== : OPWS_Ack", " Evenement application (0) : 25|fiche 42|"}));
    f.kit.followTraces().readPending();
    EXPECT_EQ(traces().lines(KitTraces::TraceInfoVYL).size(), 1);
}

TEST_F(Traces, AnUnfinishedLineWaitsForItsEnd)
{
    f.kit.followTraces().start();
    QFile log(f.logs.traceLogPath());
    ASSERT_TRUE(log.open(QIODevice::Append));
    log.write("01/02/2024  10:00:00  moit");
    log.flush();
    f.kit.followTraces().readPending();
    EXPECT_TRUE(traces().lines(KitTraces::TraceInfoVYL).isEmpty());
    log.write("i\xe9\r\n");
    log.close();
    f.kit.followTraces().readPending();
    EXPECT_EQ(textsOf(traces().lines(KitTraces::TraceInfoVYL)), QStringList{"moitié"});
}

TEST_F(Traces, ARestartedLogIsReadAgain)
{
    f.logs.TraceInfo(QString(200, 'x'));
    f.kit.followTraces().start();
    QFile::remove(f.logs.traceLogPath());
    f.logs.TraceInfo("suite");
    f.kit.followTraces().readPending();
    EXPECT_EQ(textsOf(traces().lines(KitTraces::TraceInfoVYL)), QStringList{"suite"});
}

TEST_F(Traces, TheLogFollowsTheAgentsIdentifier)
{
    f.kit.followTraces().start();
    ASSERT_TRUE(f.identity.setNameBv("2001"));
    f.logs.TraceInfo("ancien contenu");
    f.kit.followTraces().readPending(); // first sight of the agent's log: from its end
    f.logs.TraceInfo("après la connexion");
    f.kit.followTraces().readPending();
    EXPECT_EQ(textsOf(traces().lines(KitTraces::TraceInfoVYL)), QStringList{"après la connexion"});
}

TEST_F(Traces, TheTimerWatchesTheLog)
{
    f.durations.kitTracePoll = 10;
    appinterface::LogTail followed([this] { return f.logs.traceLogPath(); }, f.durations);
    QSignalSpy lines(&followed, &appinterface::LogTail::linesAdded);
    followed.start();
    f.logs.TraceInfo("vu");
    ASSERT_TRUE(lines.wait(2000));
    EXPECT_EQ(textsOf(lines.at(0).at(0).toStringList()), QStringList{"vu"});
}

TEST_F(Traces, ClearEmptiesBothLists)
{
    QSignalSpy cleared(&traces(), &KitTraces::cleared);
    traces().add(KitTraces::TraceInfoVYL, "a");
    traces().add(KitTraces::TraceVYLInfo, "b");
    traces().clear();
    EXPECT_TRUE(traces().lines(KitTraces::TraceInfoVYL).isEmpty());
    EXPECT_TRUE(traces().lines(KitTraces::TraceVYLInfo).isEmpty());
    EXPECT_EQ(cleared.count(), 2);
}

TEST_F(Traces, EachListKeepsItsLastLines)
{
    for (qsizetype i = 0; i < KitTraces::kLinesMax + 5; ++i)
        traces().add(KitTraces::TraceVYLInfo, QString::number(i));
    const QStringList& l = traces().lines(KitTraces::TraceVYLInfo);
    EXPECT_EQ(l.size(), KitTraces::kLinesMax);
    EXPECT_EQ(l.first(), "5");
}

} // namespace
