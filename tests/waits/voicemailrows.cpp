/*
 * Puts the mailbox's delete question through the shared table of waits: one handler gives the
 * steps that lead to the question, the click that asks it, the answer, and what must hold
 * afterwards for a given disturbance. The steps run in order, since the delete button acts on the
 * row that the set-up has chosen. The message's number ties the parts together: 0003 is in the
 * first list, in the expected command, and gone from the refreshed list.
 */
#include "waittable.h"

#include "app/wiring/voicemailwiring.h"
#include "tests/support/ctiframes.h"
#include "voicemail/windows/boitemessagewindow.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace dalvora::waitrows {
namespace voicemailrows {

// The mailbox of the binary generation, message 0003 of the old messages chosen by a click on
// its row; the delete button asks before it deletes.
voicemail::BoiteMessageWindow& mailbox(World& w) { return *w.p.windows().voiceMail.mailboxWindow(); }

// An entry starts with the length of what follows it: 5 + 10 + 8 characters and a caller of 7 make
// 30, a caller of 3 makes 26. A changed caller needs its length changed too.
const QByteArray kMailboxEntries = "30" "20001" "2026-12-15" "09:00:00" "3000000"
                                   "30" "10002" "2026-12-15" "10:00:00" "0611111"
                                   "26" "30003" "2026-12-14" "08:00:00" "300";

// The old message's row of that caller, on the screen; a null point when there is none.
QPoint oldMessageRow(World& w, const QString& caller)
{
    // The caller is matched by its prefix, so "300" would also match 3000000; that entry is not in
    // this list, which the set-up waits to see with a single row.
    return w.p.read<QPoint>([&] {
        QTreeWidget* list = mailbox(w).ListView1(1);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(2).startsWith(caller))
                return list->viewport()->mapToGlobal(list->visualItemRect(list->topLevelItem(i)).center());
        return QPoint();
    });
}

const Handler kMailboxDelete{
    "MailboxDeleteQuestion",
    "",
    [](World& w) {
        if (!w.s.logIn() || !w.callInCommunication())
            return false;
        w.s.server.sendFrame(207, "00023" "10105Agent" "30004Anna");
        w.s.server.sendFrame(225, kMailboxEntries);
        w.p.post([&w] {
            mailbox(w).openWindow();
            // Clear of the communication window, which stays on top.
            mailbox(w).move(40, 420);
            mailbox(w).raise();
            mailbox(w).activateWindow();
        });
        if (!World::step(w.p.waitFor([&] {
                return mailbox(w).isVisible() && mailbox(w).windowHandle()->isExposed()
                       && mailbox(w).ListView1(1)->topLevelItemCount() == 1;
            }), "the mailbox window with its old message"))
            return false;
        // The tab comes first: the row can be clicked on the screen only once its page is the
        // current one.
        const QPoint tab = w.p.read<QPoint>([&] {
            QTabBar* bar = mailbox(w).ClasseurMessage()->tabBar();
            return bar->mapToGlobal(bar->tabRect(1).center());
        });
        w.pointer.click(tab);
        if (!World::step(w.p.waitFor([&] { return mailbox(w).ClasseurMessage()->currentIndex() == 1; }), "the old messages' tab"))
            return false;
        const QPoint row = oldMessageRow(w, QStringLiteral("300"));
        if (!World::step(!row.isNull(), "the old message's row"))
            return false;
        w.pointer.click(row);
        return World::step(w.p.waitFor([&] { return mailbox(w).ListView1(1)->selectedItems().size() == 1; }), "the row chosen");
    },
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(mailbox(w).toolButton(1, voicemail::BoiteMessageWindow::CdeDelMsg)); });
    },
    reachedByName,
    // The server's list again, the chosen message gone and another in its place.
    [](World& w) {
        // Message 0004 has the same caller, 300, so the old list still has one row, but not the
        // one that the question was about.
        w.s.server.sendFrame(225, "30" "20001" "2026-12-15" "09:00:00" "3000000"
                                  "30" "10002" "2026-12-15" "10:00:00" "0611111"
                                  "26" "30004" "2026-12-14" "08:30:00" "300");
    },
    [](World& w, Disturbance) { w.answer(QMessageBox::Yes); },
    [](Disturbance d) {
        // A replaced call, for instance, leaves the deletion as it was: Yes still sends 227 with
        // 0003.
        return linkLost(d) || d == Disturbance::ListRefreshed || endAsked(d)
                   ? QByteArray()
                   : test::ctiFrame(227, "0003");
    },
    [](World& w, Disturbance d) {
        callsAfter(w, d);
        // After a refresh, a row of caller 300 would be message 0004 and prove nothing about 0003.
        if (d == Disturbance::ListRefreshed || linkLost(d))
            return;
        EXPECT_FALSE(oldMessageRow(w, QStringLiteral("300")).isNull()) << "the message goes once the server says so";
    },
};

} // namespace voicemailrows

INSTANTIATE_TEST_SUITE_P(VoiceMail, ProgramWaitsOnScreen, ::testing::ValuesIn(rowsOf({&voicemailrows::kMailboxDelete})), rowName);

} // namespace dalvora::waitrows
