// The call features in the running program: a ringing call deflected from the incoming-call
// pop-up through the deflection window, with the exact frame on the wire.
#include "loggedinprogram.h"

#include "app/wiring/callfeatures.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "cti/tabcom.h"
#include "features/windows/formnumrediriger.h"
#include "features/windows/forwardingwindow.h"
#include "foundation/texts.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// One deflection window goes through three cases in turn: an entry that is refused, a number that
// is sent, and a call that no longer rings. The pointer taken once serves all three because the
// window is hidden between uses, not destroyed.
TEST(ProgramCallFeatures, ARingingCallIsDeflectedFromThePopUp)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        // The option line goes with the tests that wait for frmCall; the next test runs without it
        // and works from the communication window.
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        // The profile allows redirection (its second field).
        ASSERT_TRUE(s.logIn("1|1|1|2|1|555|0|0|0|0|0|"));
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        ASSERT_TRUE(p.read<bool>([&] { return p.windows().frmCall.toolButton(1)->isVisible(); }))
            << "the profile allows redirection";
        p.post([&] { QTest::mouseClick(p.windows().frmCall.toolButton(1), Qt::LeftButton); });
        features::FormNumRediriger* window = nullptr;
        // The pointer is fetched in the program and must be set before the next line uses it.
        p.gui([&] { window = &p.windows().callFeatures.formNumRediriger(); });
        ASSERT_TRUE(p.waitFor([&] { return window->isVisible(); }));
        EXPECT_TRUE(p.read<bool>([&] {
            const QRect popup = p.windows().frmCall.frameGeometry();
            // QRect::bottom() is top + height - 1, hence the + 1: a pop-up at y 100 and 50 high
            // has bottom() 149, and a window touching it from below starts at 150.
            return window->x() == popup.left()
                   && (window->y() == popup.bottom() + 1 || window->frameGeometry().bottom() < popup.top());
        })) << "at the pop-up's left edge, below or above it";
        // Letters are refused, and the agent is told why; the window stays for the number.
        p.post([&] {
            // The first character is a capital letter O and the fourth a small letter L, so the
            // entry only looks like a number.
            QTest::keyClicks(window->TxtRedirection(), QStringLiteral("O6 l2 34"));
            QTest::mouseClick(window->CdeOk(), Qt::LeftButton);
        });
        // The expected entry is built from the program's own texts, so the check does not depend
        // on the wording. It must match one whole recorded entry, both texts joined by a bar.
        const QString refused = p.windows().texts.ReadString(215) + u'|' + p.windows().texts.ReadString(364);
        EXPECT_TRUE(p.waitFor([&] { return harness.recordedQuestions().shown().contains(refused); }))
            << qPrintable(harness.recordedQuestions().shown().join(u'\n'));
        // Silence means something only after the wait above: the recorded question proves the
        // click was handled, not merely still queued.
        EXPECT_TRUE(s.server.expectSilence(200)) << s.server.received().constData();
        EXPECT_TRUE(p.read<bool>([&] { return window->isVisible(); }));
        p.post([&] {
            // keyClicks adds to what the field holds, so the refused entry has to go first.
            window->TxtRedirection()->clear();
            QTest::keyClicks(window->TxtRedirection(), QStringLiteral("0612345678"));
            QTest::mouseClick(window->CdeOk(), Qt::LeftButton);
        });
        // The frame is a four-digit message number, a six-digit body length and the body: 9998,
        // 000024, then "09|4711|2001|0612345678|", which is 24 characters. A longer or shorter
        // number changes the length too.
        EXPECT_TRUE(s.server.expect("999800002409|4711|2001|0612345678|", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !window->isVisible(); }));

        // The call rings on, then is answered elsewhere: a second try sends nothing.
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        // The pop-up's closing shows that the answered event was handled; without this wait the
        // second try could still find the call ringing.
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().frmCall.isVisible(); }));
        p.post([&] {
            // The pop-up and its button are gone, so the window is opened directly, for the table
            // position found from reference 4711.
            p.windows().callFeatures.redirection().openForCall(p.windows().calls.ChercherComParRefCom(4711));
            QTest::keyClicks(window->TxtRedirection(), QStringLiteral("5000"));
            QTest::mouseClick(window->CdeOk(), Qt::LeftButton);
        });
        // 5000 is a number the next test sends successfully, so the silence comes from the call's
        // state and not from a refused entry.
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    });
}

// The communication window's redirect action opens the same window for the selected call.
TEST(ProgramCallFeatures, TheCommunicationWindowsRedirectActionDeflectsTheRingingCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn("1|1|1|2|1|555|0|0|0|0|0|"));
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        ASSERT_TRUE(p.waitFor([&] { return w.isVisible() && w.ListView1()->topLevelItemCount() == 1; }));
        p.post([&] {
            QTreeWidget* list = w.ListView1();
            // The item's rectangle is in viewport coordinates, so the click goes to the viewport
            // and not to the tree itself. It selects the call that the action will apply to.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->topLevelItem(0)).center());
        });
        // The action is found by its code among the visible buttons, so the test does not depend
        // on its position. It is looked up again at each use and gives null as long as the action
        // is not offered.
        const auto redirect = [&]() -> QToolButton* {
            for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i)
                if (w.CdeAction(i)->isVisible() && w.CdeAction(i)->property("code").toString() == QLatin1String("09"))
                    return w.CdeAction(i);
            return nullptr;
        };
        ASSERT_TRUE(p.waitFor([&] { return redirect() != nullptr; }));
        p.post([&] { QTest::mouseClick(redirect(), Qt::LeftButton); });
        features::FormNumRediriger& window = p.windows().callFeatures.formNumRediriger();
        ASSERT_TRUE(p.waitFor([&] { return window.isVisible(); }));
        p.post([&] {
            QTest::keyClicks(window.TxtRedirection(), QStringLiteral("5000"));
            QTest::mouseClick(window.CdeOk(), Qt::LeftButton);
        });
        // The body "09|4711|2001|5000|" is 18 characters, hence 000018.
        EXPECT_TRUE(s.server.expect("999800001809|4711|2001|5000|", 5000)) << qPrintable(s.server.lastError());
    });
}

// The call menu's forwarding entry opens the dialog of the PBX model; its OK puts the
// forwarding on the wire.
TEST(ProgramCallFeatures, TheForwardingEntryOpensTheDialogWhoseOkForwardsTheSet)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        p.post([&] { p.windows().callFeatures.menuCommands().MenuClick(QStringLiteral("MnuRenvoi")); });
        // The dialog is asked for at each use instead of being kept: the lookup gives null once it
        // has closed, so a stored pointer would dangle.
        const auto dialog = [&] {
            return p.windows().callFeatures.forwardingWindows().window(features::ForwardingDialog::Extension);
        };
        ASSERT_TRUE(p.waitFor([&] { return dialog() && dialog()->isVisible(); }));
        p.post([&] {
            // The field is found by its object name, so renaming it breaks this line at run time,
            // not at compile time.
            QTest::keyClicks(dialog()->findChild<QLineEdit*>(QStringLiteral("PosteDestinataire")), QStringLiteral("5000"));
            QTest::mouseClick(dialog()->CdeOk(), Qt::LeftButton);
        });
        // Here the message is 9995 and the body "1|5000" has 6 characters.
        EXPECT_TRUE(s.server.expect("99950000061|5000", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return dialog() == nullptr; }));
        p.post([&] { p.windows().callFeatures.menuCommands().MenuClick(QStringLiteral("MnuDndOn")); });
        EXPECT_TRUE(s.server.expect("999500000210", 5000)) << qPrintable(s.server.lastError());
    });
}

// A double click as the window system delivers it, at that point of the widget.
void doubleClick(QWidget* widget, const QPoint& at)
{
    // A child widget normally has no window handle of its own, so the event goes to the top-level
    // window with the point converted to its coordinates. That window must already be shown, or
    // its handle may be null.
    QWidget* top = widget->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
}

// The server's subscriber list reaches the forwarding dialog's grid, which sorts by a header
// click and gives a double-clicked subscriber's number to the destination, and the
// deflection window's list, whose double click gives the subscriber's extension.
TEST(ProgramCallFeatures, TheServersSubscribersAreOfferedByTheForwardingDialogAndTheDeflectionWindow)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn("1|1|1|2|1|555|0|0|0|0|0|"));
        // After the count, each subscriber takes five fields: number, surname, first name,
        // extension and an empty one.
        s.server.sendFrame(0, "zor_abonne|3|2042|Martin|Anne|401||2043|Durand|Paul|402||2044|Petit|Luc|403||");
        // The dialog is opened only once all three are stored, because its grid is compared below
        // without waiting.
        ASSERT_TRUE(p.waitFor([&] { return p.windows().voiceMail.tables().NbAbonnes() == 3; }));
        p.post([&] { p.windows().callFeatures.menuCommands().MenuClick(QStringLiteral("MnuRenvoi")); });
        const auto dialog = [&] {
            return p.windows().callFeatures.forwardingWindows().window(features::ForwardingDialog::Extension);
        };
        ASSERT_TRUE(p.waitFor([&] { return dialog() && dialog()->isVisible(); }));
        const auto grid = [&] { return dialog()->findChild<QTableWidget*>(QStringLiteral("SpreadBV")); };
        // On the program's thread, as waitFor asks; column() from the script's.
        const auto shown = [&](int c) {
            QStringList out;
            for (int r = 0; r < grid()->rowCount(); ++r)
                out << grid()->item(r, c)->text();
            return out;
        };
        const auto column = [&](int c) { return p.read<QStringList>([&] { return shown(c); }); };
        EXPECT_EQ(column(0), (QStringList{"Martin Anne", "Durand Paul", "Petit Luc"}));
        EXPECT_EQ(column(1), (QStringList{"2042", "2043", "2044"}));
        const auto clickHeader = [&](int section) {
            // section is copied because it is clickHeader's parameter: the posted body may run
            // after clickHeader has returned.
            p.post([&, section] {
                QHeaderView* header = grid()->horizontalHeader();
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
            });
        };
        clickHeader(0);
        // The first click on the name column sorts it in descending order; the click on the number
        // column then starts ascending.
        EXPECT_TRUE(p.waitFor([&] { return shown(0) == QStringList{"Petit Luc", "Martin Anne", "Durand Paul"}; }))
            << qPrintable(column(0).join(u','));
        clickHeader(1);
        EXPECT_TRUE(p.waitFor([&] { return shown(1) == QStringList{"2042", "2043", "2044"}; }))
            << qPrintable(column(1).join(u','));
        p.post([&] {
            QTableWidget* g = grid();
            // After the sort by number, row 1 is Durand Paul, 2043. Under the earlier name order
            // it was Martin Anne, so the wait for the second sort decides which number is
            // expected.
            doubleClick(g->viewport(), g->visualItemRect(g->item(1, 0)).center());
        });
        // This pointer lives no longer than the dialog, so it must not be used after the OK click.
        QLineEdit* destination = p.read<QLineEdit*>(
            [&] { return dialog()->findChild<QLineEdit*>(QStringLiteral("PosteDestinataire")); });
        EXPECT_TRUE(p.waitFor([&] { return destination->text() == QLatin1String("2043"); }))
            << qPrintable(p.read<QString>([&] { return destination->text(); }));
        p.post([&] { QTest::mouseClick(dialog()->CdeOk(), Qt::LeftButton); });
        EXPECT_TRUE(s.server.expect("99950000061|2043", 5000)) << qPrintable(s.server.lastError());

        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        p.post([&] { QTest::mouseClick(p.windows().frmCall.toolButton(1), Qt::LeftButton); });
        features::FormNumRediriger* window = nullptr;
        p.gui([&] { window = &p.windows().callFeatures.formNumRediriger(); });
        ASSERT_TRUE(p.waitFor([&] { return window->isVisible(); }));
        EXPECT_EQ(p.read<QStringList>([&] {
                      QStringList out;
                      for (int i = 0; i < window->ListeBv()->count(); ++i)
                          out << window->ListeBv()->item(i)->text();
                      return out;
                  }),
                  (QStringList{"Martin Anne ( 2042)", "Durand Paul ( 2043)", "Petit Luc ( 2044)"}));
        p.post([&] {
            QListWidget* list = window->ListeBv();
            doubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
        });
        // Row 2 is Petit Luc: the label shows 2044, but the field receives 403, the fourth of the
        // subscriber's fields.
        EXPECT_TRUE(p.waitFor([&] { return window->TxtRedirection()->text() == QLatin1String("403"); }))
            << qPrintable(p.read<QString>([&] { return window->TxtRedirection()->text(); }));
        p.post([&] { QTest::mouseClick(window->CdeOk(), Qt::LeftButton); });
        // The three-digit extension makes the body 17 characters long.
        EXPECT_TRUE(s.server.expect("999800001709|4711|2001|403|", 5000)) << qPrintable(s.server.lastError());
    });
}

} // namespace
