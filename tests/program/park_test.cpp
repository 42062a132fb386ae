// Call park in the running program: the server confirms a park, the agent offers it to a
// colleague and takes it back, and the call that rings next is answered; the dial pad asks for
// the parked calls, the list shows above it and the end of each park takes its row away; a
// colleague's offer is accepted from the notice.
#include "loggedinprogram.h"

#include "app/wiring/parkwiring.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"
#include "tests/support/ctiframes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The park window, taken on the program's thread.
features::FormParcage* parkWindow(test::ProgramScript& p)
{
    features::FormParcage* w = nullptr;
    p.gui([&] { w = &p.windows().park.windows.formParcage; });
    return w;
}

// The server confirms a park for nobody; the agent takes the call back from the park window,
// which asks the server to unpark it and closes.
void takeBackConfirmedPark(test::LoggedInProgram& s, test::ProgramScript& p, features::FormParcage* w)
{
    s.server.sendFrame(0, "OkPark|0102030405|7|Alpha|0|");
    ASSERT_TRUE(p.waitFor([&] { return w->isVisible(); }));
    p.post([&] { QTest::mouseClick(w->Cde_Reprendre(), Qt::LeftButton); });
    ASSERT_TRUE(s.server.expect(test::ctiFrame(8000, "UnPark|101|7|"), 5000)) << qPrintable(s.server.lastError());
    EXPECT_TRUE(p.waitFor([&] { return !w->isVisible(); }));
}

TEST(ProgramPark, AConfirmedParkIsOfferedTakenBackAndTheReturningCallAnswered)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        features::FormParcage* w = parkWindow(p);

        s.server.sendFrame(0, "OkPark|0102030405|7|Alpha|2042|");
        ASSERT_TRUE(p.waitFor([&] { return w->isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return w->Commentaires()->toPlainText(); }), QStringLiteral("Alpha : "));
        p.post([&] {
            w->Commentaires()->moveCursor(QTextCursor::End);
            w->Commentaires()->insertPlainText(QStringLiteral("à rappeler|vite"));
            QTest::mouseClick(w->Cde_envoyer(), Qt::LeftButton);
        });
        EXPECT_TRUE(s.server.expect(test::ctiFrameText(8001, QStringLiteral("2042|infovyl_park|101|7|Alpha|0102030405|Alpha : à rappelervite|")),
                                    5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !w->isVisible(); }));

        ASSERT_NO_FATAL_FAILURE(takeBackConfirmedPark(s, p, w));

        // The server brings the call back: it rings and is answered without the agent.
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());
    });
}

// One taking back arms the answer for one call: two calls that ring, or wait at the busy set,
// in one read of the socket see the first answered and the second left ringing.
TEST(ProgramPark, OneTakingBackAnswersOneOfTwoCallsThatArriveTogether)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        features::FormParcage* w = parkWindow(p);
        struct Case {
            const char* code;
            const char* first;
            const char* second;
        };
        for (const Case& c : {Case{"09", "4711", "4712"}, Case{"07", "4721", "4722"}}) {
            ASSERT_NO_FATAL_FAILURE(takeBackConfirmedPark(s, p, w)) << c.code;
            const auto event = [&](const char* ref, const char* number) {
                return test::ctiFrame(9999, QByteArray("2001|") + c.code + '|' + ref + '|' + number
                                                + "|2001|2001||||||||||");
            };
            s.server.send(event(c.first, "0102030405") + event(c.second, "0607080910"));
            EXPECT_TRUE(s.server.expect(test::ctiFrame(9998, QByteArray("02|") + c.first), 5000))
                << c.code << ' ' << qPrintable(s.server.lastError());
            EXPECT_TRUE(s.server.expectSilence(300)) << c.code << ' ' << s.server.received().constData();
            s.server.sendFrame(9999, QByteArray("2001|03|") + c.first + '|');
            s.server.sendFrame(9999, QByteArray("2001|03|") + c.second + '|');
        }
    });
}

// The call in communication with its server call id gets the park button, which parks it for
// nobody by that id; the confirmation shows the park window.
TEST(ProgramPark, TheCommunicationWindowsParkButtonParksTheCallByItsServerId)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(0, "config_vyl|fct_park|T|");
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        p.post([&] { QTest::mouseClick(p.windows().frmCall.toolButton(0), Qt::LeftButton); });
        ASSERT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        s.server.sendFrame(0, "channelSIP|SIP/200-01|0|");

        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        const auto parkButton = [&]() -> QToolButton* {
            for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i)
                if (w.CdeAction(i)->isVisible() && w.CdeAction(i)->property("code").toString() == QLatin1String("30"))
                    return w.CdeAction(i);
            return nullptr;
        };
        ASSERT_TRUE(p.waitFor([&] { return w.isVisible() && w.CallRef(1)->isVisible(); }));
        p.post([&] { QTest::mouseClick(w.CallRef(1), Qt::LeftButton); });
        ASSERT_TRUE(p.waitFor([&] { return parkButton() != nullptr; }));
        p.post([&] { QTest::mouseClick(parkButton(), Qt::LeftButton); });
        EXPECT_TRUE(s.server.expect(test::ctiFrame(8000, "parcage|101|SIP/200-01|"), 5000))
            << qPrintable(s.server.lastError());

        s.server.sendFrame(0, "OkPark|0102030405|12||0|");
        features::FormParcage* park = parkWindow(p);
        ASSERT_TRUE(p.waitFor([&] { return park->isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return park->IdPark()->text(); }), QStringLiteral("12"));
    });
}

TEST(ProgramPark, TheDialPadListsTheParkedCallsAndEachEndTakesItsRowAway)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        calls::FormClavier& pad = p.windows().formClavier;
        features::FormListePark* list = nullptr;
        p.gui([&] {
            list = &p.windows().park.windows.formListePark;
            pad.showForDialling();
        });
        s.server.sendFrame(0, "config_vyl|fct_park|T|");
        ASSERT_TRUE(p.waitFor([&] { return pad.toolButton(QStringLiteral("Cde_Unpark"))->isVisible(); }))
            << "the server's park right shows the unpark button";
        p.post([&] { QTest::mouseClick(pad.toolButton(QStringLiteral("Cde_Unpark")), Qt::LeftButton); });
        EXPECT_TRUE(s.server.expect(test::ctiFrame(8000, "Request_Park|101|"), 5000)) << qPrintable(s.server.lastError());

        s.server.sendFrame(0, "Liste_Park|2|7|5001||9|5002|Beta|");
        ASSERT_TRUE(p.waitFor([&] { return list->isVisible(); }));
        EXPECT_TRUE(p.read<bool>([&] {
            return list->x() == pad.x() && list->y() == pad.y() - list->height();
        })) << "on the dial pad's top edge";
        s.server.sendFrame(0, "End_Park|9|");
        EXPECT_TRUE(p.waitFor([&] { return list->ListeCallParck()->rowCount() == 1; }));
        EXPECT_TRUE(p.read<bool>([&] { return list->isVisible(); }));
        s.server.sendFrame(0, "End_Park|7|");
        EXPECT_TRUE(p.waitFor([&] { return !list->isVisible(); })) << "the last row closes the list";
        EXPECT_TRUE(s.server.expectSilence(200)) << s.server.received().constData();
    });
}

TEST(ProgramPark, AColleaguesOfferIsAcceptedFromTheNotice)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        features::FormInfopark* notice = nullptr;
        p.gui([&] { notice = &p.windows().park.windows.formInfopark; });
        s.server.sendFrame(0, "infovyl_park|2042|7|Alpha|5001|pour toi|");
        ASSERT_TRUE(p.waitFor([&] { return notice->isVisible(); }));
        p.post([&] {
            QTest::keyClicks(notice->Commentaires(), QStringLiteral("ok"));
            QTest::mouseClick(notice->Cde_accepter(), Qt::LeftButton);
        });
        EXPECT_TRUE(s.server.expect(test::ctiFrame(8001, "2042|accept_park|101|7|Alpha|5001|ok|"), 5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !notice->isVisible(); }));

        s.server.sendFrame(0, "answer_park|2042|8||5002||");
        ASSERT_TRUE(p.waitFor([&] { return notice->isVisible(); }));
        s.server.sendFrame(0, "End_Park|8|");
        EXPECT_TRUE(p.waitFor([&] { return !notice->isVisible(); }));
    });
}

} // namespace
