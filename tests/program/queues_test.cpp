// The queue displays in the running program: the server's waiting calls on the wallboard, the
// counter and the list with their identification requests, the identification answer and the
// priority command; and, without the wallboard style, the per-queue windows and the ready
// message.
#include "loggedinprogram.h"

#include "queues/windows/queueviews.h"
#include "tests/support/ctiframes.h"
#include "tests/support/foundationstack.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

QString text(test::ProgramScript& p, const std::function<QLabel*()>& label)
{
    return p.read<QString>([&] { return label()->text(); });
}

bool visible(test::ProgramScript& p, const std::function<QWidget*()>& widget)
{
    return p.read<bool>([&] { return widget()->isVisible(); });
}

TEST(ProgramQueues, ThreeWaitingCallsInTwoQueuesAreShownAskedForAndOneLeaves)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        // The interface trace is on, so that it shows the events the applications got.
        test::LoggedInProgram s(harness, p, "KitShow=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        test::FakeCtiServer& server = s.server;
        server.sendFrame(0, "V7|");
        server.sendFrame(541, "5|Ventes|1234|T|");
        server.sendFrame(541, "12|SAV|77|T|");
        server.sendFrame(9993, "ON|");
        server.sendFrame(509, "5|Ventes|37|0612345678|texte|Accueil |1|f8|");
        EXPECT_TRUE(server.expect(test::ctiFrameText(9994, "A-37-5-|0612345678|Accueil|f8|"), 5000))
            << qPrintable(server.lastError());
        server.sendFrame(509, "5|Ventes|38|0698765432|texte||1||");
        EXPECT_TRUE(server.expect(test::ctiFrameText(9994, "A-38-5-|0698765432|||"), 5000))
            << qPrintable(server.lastError());
        server.sendFrame(509, "12|SAV|39|0611112222||||x|");
        EXPECT_TRUE(server.expect(test::ctiFrameText(9994, "A-39-12-|||x|"), 5000)) << qPrintable(server.lastError());
        server.sendFrame(510, "5|Ventes|37|");
        EXPECT_TRUE(server.expectSilence(300)) << qPrintable(QString::fromLatin1(server.received()));

        queues::QueueViews& q = p.windows().queues;
        EXPECT_TRUE(p.waitFor([&] { return q.formNbAttente().NbAttTxt()->text() == QLatin1String("2"); }));
        EXPECT_TRUE(visible(p, [&] { return &q.formNbAttente(); }));
        EXPECT_TRUE(visible(p, [&] { return &q.formAllAcd(); }));
        EXPECT_EQ(text(p, [&] { return q.formAllAcd().GC_NbAtt(1); }), "1");
        EXPECT_EQ(text(p, [&] { return q.formAllAcd().GC_Att(1); }), "Ventes");
        EXPECT_EQ(text(p, [&] { return q.formAllAcd().GC_Att(2); }), "SAV");
        EXPECT_FALSE(visible(p, [&] { return q.formAllAcd().GC_NbAtt(3); }));

        // The first run chose the selected-queue mode: the list waits for a queue to be picked.
        EXPECT_FALSE(visible(p, [&] { return &q.formAllAttente(); }));
        QLabel* tile = p.read<QLabel*>([&] { return q.formAllAcd().GC_NbAtt(1); });
        p.post([tile] { QTest::mouseClick(tile, Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] { return q.formAllAttente().isVisible(); }));
        EXPECT_EQ(text(p, [&] { return q.formAllAttente().GC_Att(1); }), "0698765432");
        EXPECT_EQ(text(p, [&] { return q.formAllAttente().GC_Name(1); }), "Ventes");
        EXPECT_FALSE(visible(p, [&] { return q.formAllAttente().GC_Att(2); }));

        // The server names the caller of call 38.
        server.sendFrame(9999, "201|19|A-38-5-|Acme|");
        EXPECT_TRUE(p.waitFor([&] { return q.formAllAttente().GC_Att(1)->text() == QLatin1String("Acme"); }));

        QLabel* line = p.read<QLabel*>([&] { return q.formAllAttente().GC_Att(1); });
        p.post([line] { QTest::mouseDClick(line, Qt::LeftButton); });
        EXPECT_TRUE(server.expect(test::ctiFrameText(9991, "set_priorite_call|101|38|9|"), 5000))
            << qPrintable(server.lastError());
        EXPECT_EQ(text(p, [&] { return q.formAllAttente().GC_Name(1); }), "** Ventes");

        // The applications were asked too: the interface traces every event it publishes.
        const QString trace =
            QString::fromLatin1(test::readAll(harness.folder().filePath("Interface Informatique_101.doc")));
        EXPECT_TRUE(trace.contains(" 805037\r\n")) << qPrintable(trace.right(2000));
        EXPECT_TRUE(trace.contains(" 0612345678\r\n"));
        EXPECT_TRUE(trace.contains(" 812039\r\n"));
    });
}

// The counter's first-run place, Top "100" and Left "0", is 6.67 pixels down: shown and left
// where it is, it writes back the twips it read, not the 105 of its rounded pixels. Moved, it
// writes its new place.
TEST(ProgramQueues, TheCounterShownUnmovedKeepsItsSavedPlace)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "V7|");
        s.server.sendFrame(541, "5|Ventes|1234|T|");
        s.server.sendFrame(509, "5|Ventes|37|0612345678|texte|Accueil |1|f8|");
        queues::QueueViews& q = p.windows().queues;
        ASSERT_TRUE(p.waitFor([&] { return q.formNbAttente().isVisible(); }));
        EXPECT_EQ(p.read<QPoint>([&] { return q.formNbAttente().pos(); }), QPoint(0, 7));
        const auto file = [&harness] { return harness.folder().read(QStringLiteral("file/101.txt")); };
        EXPECT_TRUE(file().contains("[Form_Att_Nombre]\r\nTop=100\r\nLeft=0\r\n")) << file().constData();
        s.server.sendFrame(510, "5|Ventes|37|");
        s.server.sendFrame(509, "5|Ventes|38|0698765432|texte||1||");
        EXPECT_TRUE(p.waitFor([&] { return q.formNbAttente().NbAttTxt()->text() == QLatin1String("1"); }));
        EXPECT_TRUE(file().contains("Top=100\r\nLeft=0\r\n")) << file().constData();

        p.post([&q] { q.formNbAttente().move(20, 40); });
        EXPECT_TRUE(p.waitFor([&] { return file().contains("Top=600\r\nLeft=300\r\n"); })) << file().constData();
    });
}

TEST(ProgramQueues, WithoutTheWallboardEachQueueHasItsWindowUntilTheAgentIsReadyAgain)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        test::FakeCtiServer& server = s.server;
        server.sendFrame(9993, "ON|");
        server.sendFrame(509, "3|Ventes|41|0612345678|texte||1||");
        EXPECT_TRUE(server.expect(test::ctiFrameText(9994, "A-41-3-|0612345678|||"), 5000))
            << qPrintable(server.lastError());
        queues::QueueViews& q = p.windows().queues;
        EXPECT_TRUE(p.waitFor([&] { return q.fileAttente(3) != nullptr && q.fileAttente(3)->isVisible(); }));
        EXPECT_EQ(text(p, [&] { return q.fileAttente(3)->NbAtt(); }), "1");
        EXPECT_EQ(text(p, [&] { return q.fileAttente(3)->LabACD_barre(); }), "Ventes");

        // Expanded, a double-click on the call takes it.
        QWidget* expand = p.read<QWidget*>([&] { return q.fileAttente(3)->Cde_ouvre(); });
        p.post([expand] { QTest::mouseClick(expand, Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] { return q.fileAttente(3)->Lab_attente(1)->isVisible(); }));
        QLabel* caller = p.read<QLabel*>([&] { return q.fileAttente(3)->Lab_attente(1); });
        p.post([caller] { QTest::mouseDClick(caller, Qt::LeftButton); });
        EXPECT_TRUE(server.expect(test::ctiFrameText(629, "41|"), 5000)) << qPrintable(server.lastError());

        server.sendFrame(506);
        EXPECT_TRUE(p.waitFor([&] { return !q.fileAttente(3)->isVisible(); }));
        EXPECT_EQ(text(p, [&] { return q.fileAttente(3)->NbAtt(); }), "0");
    });
}

} // namespace
