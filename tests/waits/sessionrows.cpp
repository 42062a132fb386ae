#include "waittable.h"

#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "app/wiring/configurationwiring.h"
#include "foundation/windows/configvylwindow.h"
#include "agent/windows/frmclosesocket.h"
#include "tests/support/ctiframes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <tuple>
#include <vector>
#include <gtest/gtest.h>

namespace dalvora::waitrows {
namespace sessionrows {

// The new server, on a port that the configuration dialog's four-digit box holds: the first
// free one from 4689 on, since other programs of the machine may hold some.
bool secondServerOnAFourDigitPort(World& w)
{
    for (quint16 port = 4689; port < 4789; ++port) {
        w.second.emplace(test::FakeCtiServer::OnPort{port});
        if (w.second->port() == port)
            return true;
    }
    return World::step(false, "a four-digit port is free");
}

// The configuration dialog opened from the agent menu, with a new server's port and a new
// extension typed, while call 4711 is in communication.
bool configurationWithANewServer(World& w)
{
    if (!secondServerOnAFourDigitPort(w) || !w.s.logIn() || !w.callInCommunication())
        return false;
    QAction* entry = w.p.read<QAction*>([&] { return w.p.windows().connectWindow.action(agent::menu::kMnuConfiguration); });
    w.p.post([entry] { entry->trigger(); });
    const auto dialog = [&w] { return w.p.windows().configuration.window(); };
    if (!w.p.waitFor([&] { return dialog() && dialog()->isVisible() && dialog()->windowHandle()->isExposed(); }))
        return false;
    foundation::ConfigVylWindow* d = w.p.read<foundation::ConfigVylWindow*>(dialog);
    w.p.gui([&] {
        d->move(40, 40);
        d->raise();
        d->TabConfig()->setCurrentIndex(1);
    });
    // The new server's port and the new extension, typed over the old ones.
    w.p.gui([&] {
        for (const auto& [tab, box, text] : {std::tuple{0, "NumSocket", QString::number(w.second->port())},
                                             std::tuple{1, "NumTelephone", QStringLiteral("202")}}) {
            d->TabConfig()->setCurrentIndex(tab);
            auto* edit = d->findChild<QLineEdit*>(QString::fromLatin1(box));
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
        }
    });
    // The next log-in takes the stored identity.
    w.p.gui([&] { QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("CheckIdentification")), Qt::LeftButton); });
    return World::step(w.p.read<bool>([&] { return d->findChild<QLineEdit*>(QStringLiteral("NumTelephone"))->text() == u"202"; }),
                       "the new extension typed");
}

// An application's log-in connects to the server that the station names once OK has written
// it, the new one, on the extension of the agent's file, which OK has changed too.
bool applicationLogInOnTheNewServer(World& w) { return w.loggedInAgain(Disturbance::ApplicationLogIn, *w.second, "202"); }

// The new extension stored and the dialog gone; the log-in again on the new server and
// extension, as the agent answered, unless the end was asked or another connection holds the
// session: the answer is for the connection it was asked on.
void configurationAfter(World& w, Disturbance d, bool reconnected)
{
    EXPECT_TRUE(w.harness.folder().read(QStringLiteral("file/101.txt")).contains("Tel=202\r\n"));
    EXPECT_TRUE(w.p.waitFor([&] { return w.p.windows().configuration.window() == nullptr; })) << "the dialog stays";
    if (endAsked(d))
        return;
    test::FakeCtiServer& second = *w.second;
    if (!reconnected) {
        EXPECT_FALSE(second.waitForConnection(300)) << "a log-in on the new server for another connection's question";
        return;
    }
    EXPECT_TRUE(second.waitForConnection(10000)) << qPrintable(second.lastError());
    EXPECT_TRUE(second.expect(test::loginBurst("202"), 10000)) << qPrintable(second.lastError());
}

// The configuration dialog's OK with a new extension asks whether to log in again now; Yes logs
// off, pauses and logs in on the new extension. A link reset logs in again on the server that
// the link keeps, with the extension that OK has stored; Yes then finds another connection.
const Handler kConfigurationQuestion{
    "ConfigurationQuestion",
    "",
    configurationWithANewServer,
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(w.p.windows().configuration.window()->findChild<QPushButton*>(QStringLiteral("CdeOk"))); });
    },
    reachedByName,
    subscriberListRefreshed,
    [](World& w, Disturbance) { w.answer(QMessageBox::Yes); },
    [](Disturbance) { return QByteArray(); },
    [](World& w, Disturbance d) { configurationAfter(w, d, !loggedInAgain(d)); },
    {},
    [](World& w, Disturbance d) {
        return d == Disturbance::ApplicationLogIn ? applicationLogInOnTheNewServer(w) : w.loggedInAgain(d, w.s.server, "202");
    },
};

// The same dialog's log-off, the pause before the log-in, and the log-in, once the agent has
// answered yes: disturbed at the first wait that lets events run after the question's. The
// log-off has closed the link before it: a reset finds no connection, and the log-in goes on
// to the new server; an application's log-in there holds the session instead.
const Handler kConfigurationReconnection{
    "ConfigurationReconnection",
    "",
    configurationWithANewServer,
    // OK, and Yes to the question: the log-off, its pause, then the log-in.
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(w.p.windows().configuration.window()->findChild<QPushButton*>(QStringLiteral("CdeOk"))); });
        w.answer(QMessageBox::Yes, false);
    },
    reachedByName,
    subscriberListRefreshed,
    noAnswer,
    [](Disturbance) { return QByteArray(); },
    [](World& w, Disturbance d) { configurationAfter(w, d, d != Disturbance::ApplicationLogIn); },
    {},
    [](World& w, Disturbance d) {
        if (d == Disturbance::ApplicationLogIn)
            return applicationLogInOnTheNewServer(w);
        return World::step(!w.s.server.waitForConnection(300), "a log-in again on the old server");
    },
};

// The server's ready message while the pause forwarding of the whole set (PBX 102) is on:
// the forwarding is cancelled, and the ready state waits for the cancel.
const Handler kForwardingCancellation{
    "ReadyForwardCancel",
    "",
    [](World& w) {
        // The profile forwards the set in a pause.
        if (!w.s.logIn("1|0|1|2|1|555|0|0|0|1|0|"))
            return false;
        w.s.server.sendFrame(9996, "101|102|");
        return w.callInCommunication();
    },
    [](World& w) { w.s.server.sendFrame(506); },
    reachedByName,
    subscriberListRefreshed,
    noAnswer,
    // The cancel goes before the wait, the ready state after it, and only for the session that
    // the message came in: none on a new log-in's connection. The server's close, with the
    // cancel unread, reaches the program as an abort: it connects again by itself.
    [](Disturbance d) {
        if (endAsked(d))
            return test::ctiFrame(9995, "21|");
        if (loggedInAgain(d))
            return QByteArray();
        return d == Disturbance::LinkClosed ? test::loginBurst() : test::ctiFrame(9995, "21|") + test::ctiFrame(101);
    },
    // The ready state ends the calls held; a call set up during the wait comes after it.
    [](World& w, Disturbance d) {
        if (linkLost(d))
            return;
        EXPECT_TRUE(w.p.waitFor([&] {
            return w.referencesNow() == (d == Disturbance::CallReplaced ? QList<qint32>{4800} : QList<qint32>{});
        }));
    },
};

// The log-in goes on after its pause: the server accepts it. A link reset in the pause has
// the program connect again and log in on that connection alone, the table's log-in again; a
// close makes the log-in fail, and the agent reads why.
void loginAfterThePause(World& w, Disturbance d)
{
    if (endAsked(d) || loggedInAgain(d))
        return;
    if (d == Disturbance::LinkClosed) {
        w.answer(QMessageBox::Ok);
        return;
    }
    EXPECT_TRUE(w.s.server.expect(test::loginBurst(), kWaitMs)) << qPrintable(w.s.server.lastError());
    w.s.server.sendFrame(3, test::kAcceptance);
    // A subscriber list that came before the acceptance is not asked for again.
    const QByteArray setUp = d == Disturbance::ListRefreshed ? test::ctiFrame(224) : test::sessionSetUp();
    EXPECT_TRUE(w.s.server.expect(test::acceptanceAnswer() + setUp, kWaitMs)) << qPrintable(w.s.server.lastError());
}

// Once logged in again in binary style after a reset, the connection sequence that the agent
// began sets the session up on its first acceptance (the text style's is part of its log-in).
QByteArray afterTheLogin(Disturbance d)
{
    return d == Disturbance::LinkResetBinaryLogIn ? test::sessionSetUp() : QByteArray();
}

// The call events that came before the acceptance are kept; only the link's close makes the
// log-in fail.
void loginShown(World& w, Disturbance d)
{
    if (d == Disturbance::CallCleared || d == Disturbance::CallReplaced) {
        EXPECT_EQ(w.references(), d == Disturbance::CallReplaced ? QList<qint32>{4800} : QList<qint32>{});
    }
    if (d == Disturbance::LinkClosed) {
        EXPECT_TRUE(w.answered.size() == 1 && w.answered[0].startsWith(u"La connexion au serveur CTI a échoué"))
            << qPrintable(w.answered.join(u'|'));
    } else {
        EXPECT_TRUE(w.answered.isEmpty()) << qPrintable(w.answered.join(u'|'));
    }
}

// The log-in's pause after the connection, for a text-style server to announce itself: at the
// program's start.
const Handler kLoginPause{
    "LoginPause",
    "",
    [](World&) { return true; },
    [](World& w) { ASSERT_TRUE(w.p.start()); ASSERT_TRUE(w.s.server.waitForConnection(15000)); },
    reachedByName,
    subscriberListRefreshed,
    loginAfterThePause,
    afterTheLogin,
    loginShown,
};

// The same pause once the server has closed the link and the agent connects again from the
// lost-link notice's OK.
const Handler kLoginPauseAfterTheLoss{
    "LoginPause",
    "AfterTheLinksLoss",
    [](World& w) {
        if (!w.s.logIn())
            return false;
        w.s.server.closeGracefully();
        QWidget& notice = w.p.windows().frmCloseSocket;
        return World::step(w.p.waitFor([&] { return notice.isVisible() && notice.windowHandle()->isExposed(); }),
                           "the lost-link notice shown");
    },
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(w.p.windows().frmCloseSocket.CdeOk()); });
        ASSERT_TRUE(w.s.server.waitForConnection(15000));
    },
    reachedByName,
    subscriberListRefreshed,
    loginAfterThePause,
    afterTheLogin,
    loginShown,
};

// An application connects to a program that runs: at the start's log-in there is none yet.
std::vector<Row> sessionRows()
{
    std::vector<Row> rows = rowsOf({&kConfigurationQuestion, &kConfigurationReconnection, &kForwardingCancellation,
                                    &kLoginPause, &kLoginPauseAfterTheLoss});
    std::erase_if(rows, [](const Row& row) {
        return std::get<0>(row) == &kLoginPause && std::get<1>(row) == Disturbance::ApplicationLogIn;
    });
    return rows;
}

} // namespace sessionrows

INSTANTIATE_TEST_SUITE_P(Session, ProgramWaitsOnScreen, ::testing::ValuesIn(sessionrows::sessionRows()), rowName);

} // namespace dalvora::waitrows
