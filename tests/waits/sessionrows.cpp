#include "waittable.h"

#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "app/wiring/configurationwiring.h"
#include "foundation/windows/configvylwindow.h"
#include "platform/folders.h"
#include "tests/support/ctiframes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <tuple>
#include <gtest/gtest.h>

namespace dalvora::waitrows {
namespace sessionrows {

// The server port that the configuration dialog's four-digit box is given.
constexpr quint16 kConfiguredPort = 4689;

// The configuration dialog opened from the agent menu, with a new server's port and a new
// extension typed, while call 4711 is in communication.
bool configurationWithANewServer(World& w)
{
    w.second.emplace(test::FakeCtiServer::OnPort{kConfiguredPort});
    if (!World::step(w.second->port() == kConfiguredPort, "the configured port is free") || !w.s.logIn()
        || !w.callInCommunication())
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
        for (const auto& [tab, box, text] : {std::tuple{0, "NumSocket", QString::number(kConfiguredPort)},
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

// The new extension stored and the dialog gone; the log-in again on the new server and
// extension, as the agent answered, unless the end was asked.
void configurationAfter(World& w, Disturbance d)
{
    EXPECT_TRUE(w.harness.folder().read(QStringLiteral("file/101.txt")).contains("Tel=202\r\n"));
    EXPECT_TRUE(w.p.waitFor([&] { return w.p.windows().configuration.window() == nullptr; })) << "the dialog stays";
    if (endAsked(d))
        return;
    // Logged in again on the new server and extension, as the agent answered.
    test::FakeCtiServer& second = *w.second;
    EXPECT_TRUE(second.waitForConnection(10000)) << qPrintable(second.lastError());
    const QByteArray login = "0007000003202" + test::ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName())
                             + "0001000008101@8642";
    EXPECT_TRUE(second.expect(login, 10000)) << qPrintable(second.lastError());
}

// The configuration dialog's OK with a new extension asks whether to log in again now; Yes logs
// off, pauses and logs in on the new extension.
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
    configurationAfter,
};

// The same dialog's log-off, the pause before the log-in, and the log-in, once the agent has
// answered yes: disturbed at the first wait that lets events run after the question's.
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
    configurationAfter,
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
    // The cancel goes before the wait, the ready state after it; after the link's loss, the
    // ready state connects again.
    [](Disturbance d) {
        if (endAsked(d))
            return test::ctiFrame(9995, "21|");
        return linkLost(d) ? test::loginBurst() : test::ctiFrame(9995, "21|") + test::ctiFrame(101);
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

// The log-in's pause after the connection, for a text-style server to announce itself.
const Handler kLoginPause{
    "LoginPause",
    "",
    [](World&) { return true; },
    [](World& w) { ASSERT_TRUE(w.p.start()); ASSERT_TRUE(w.s.server.waitForConnection(15000)); },
    reachedByName,
    subscriberListRefreshed,
    // The log-in goes on: the server accepts it.
    [](World& w, Disturbance d) {
        if (endAsked(d))
            return;
        if (linkLost(d)) {
            // The log-in has failed: the agent reads why.
            w.answer(QMessageBox::Ok);
            return;
        }
        EXPECT_TRUE(w.s.server.expect(test::loginBurst(), kWaitMs)) << qPrintable(w.s.server.lastError());
        w.s.server.sendFrame(3, test::kAcceptance);
        // A subscriber list that came before the acceptance is not asked for again.
        const QByteArray setUp = d == Disturbance::ListRefreshed ? test::ctiFrame(224) : test::sessionSetUp();
        EXPECT_TRUE(w.s.server.expect(test::acceptanceAnswer() + setUp, kWaitMs)) << qPrintable(w.s.server.lastError());
    },
    [](Disturbance) { return QByteArray(); },
    // The call events that came before the acceptance are kept.
    [](World& w, Disturbance d) {
        if (d == Disturbance::CallCleared || d == Disturbance::CallReplaced) {
            EXPECT_EQ(w.references(), d == Disturbance::CallReplaced ? QList<qint32>{4800} : QList<qint32>{});
        }
        if (linkLost(d)) {
            EXPECT_TRUE(w.answered.size() == 1 && w.answered[0].startsWith(u"La connexion au serveur CTI a échoué"))
                << qPrintable(w.answered.join(u'|'));
        }
    },
};

} // namespace sessionrows

INSTANTIATE_TEST_SUITE_P(Session, ProgramWaitsOnScreen, ::testing::ValuesIn(rowsOf({&sessionrows::kConfigurationQuestion, &sessionrows::kConfigurationReconnection, &sessionrows::kForwardingCancellation, &sessionrows::kLoginPause})), rowName);

} // namespace dalvora::waitrows
