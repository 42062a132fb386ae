// The handlers of the running program that wait or ask, each driven as the agent drives it
// (the X server's pointer and keys), with each disturbance the program meets injected at the
// start of the handler's wait: the call cleared, the call cleared and another set up, the list
// shown refreshed, the supervision stream closed, the CTI link closed, the program asked to end.
// Each row checks that the program lives on, that no frame names a call or a message no longer
// there, and what its windows and files show afterwards.
#include "loggedinprogram.h"
#include "onscreen.h"

#include "agent/agentmenu.h"
#include "agent/traycallback.h"
#include "agent/windows/connectwindow.h"
#include "app/wiring/callwindows.h"
#include "app/wiring/configurationwiring.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "communicationactions.h"
#include "cti/comrecord.h"
#include "cti/tabcom.h"
#include "foundation/windows/configvylwindow.h"
#include "supervision/windows/callbynamewindow.h"
#include "supervision/windows/callbynamewindows.h"
#include "supervision/windows/supervisionwindows.h"
#include "supervision/windows/supvylwindow.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "tests/support/ctiframes.h"
#include "tests/support/xkeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <condition_variable>
#include <mutex>
#include <optional>

using namespace dalvora;

// Named: the test sources are compiled in combined files.
namespace waitrows {

using platform::NestedWaits;
using test::centreOnScreen;

constexpr int kWaitMs = 5000;

enum class Disturbance { CallCleared, CallReplaced, ListRefreshed, StreamClosed, LinkClosed, EndAsked };

const char* disturbanceName(Disturbance d)
{
    switch (d) {
    case Disturbance::CallCleared: return "CallCleared";
    case Disturbance::CallReplaced: return "CallClearedAndANewOneSetUp";
    case Disturbance::ListRefreshed: return "ListRefreshed";
    case Disturbance::StreamClosed: return "SupervisionStreamClosed";
    case Disturbance::LinkClosed: return "LinkClosed";
    case Disturbance::EndAsked: return "EndAsked";
    }
    return "";
}

// The program's thread held at the start of the wait armed for, until the script has made its
// disturbance: what the disturbance sends is there when the wait begins to run events.
class WaitStart {
public:
    // On the program's thread, before the program runs.
    WaitStart()
    {
        NestedWaits::setStartHook([this](NestedWaits::Kind kind) { started(kind); });
    }
    ~WaitStart() { NestedWaits::setStartHook({}); }
    WaitStart(const WaitStart&) = delete;
    WaitStart& operator=(const WaitStart&) = delete;

    // The next wait of that kind (any when none is given) begun on the program's thread inside
    // at least minDepth waits is held.
    // With after, only once a wait of that other kind has begun; a wait nested deeper than
    // maxDepth is not held.
    void arm(int minDepth, int maxDepth, std::optional<NestedWaits::Kind> kind, std::optional<NestedWaits::Kind> after)
    {
        std::lock_guard lock(m_mutex);
        m_armed = true;
        m_minDepth = minDepth;
        m_maxDepth = maxDepth;
        m_kind = kind;
        m_after = after;
        m_reached = false;
        m_released = false;
    }
    // The script: true once the armed wait has begun and waits for release().
    bool reached(int ms = kWaitMs)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_reached; });
    }
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    void started(NestedWaits::Kind kind)
    {
        std::unique_lock lock(m_mutex);
        if (m_armed && m_after && *m_after == kind) {
            m_after.reset();
            return;
        }
        if (!m_armed || m_after || NestedWaits::depth() < m_minDepth || NestedWaits::depth() > m_maxDepth
            || (m_kind && *m_kind != kind))
            return;
        m_armed = false;
        m_reached = true;
        m_changed.notify_all();
        // Bounded: a script that failed before its release does not hold the program.
        m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs * 2), [this] { return m_released; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_armed = false;
    int m_minDepth = 1;
    int m_maxDepth = 1;
    std::optional<NestedWaits::Kind> m_kind;
    std::optional<NestedWaits::Kind> m_after;
    bool m_reached = false;
    bool m_released = false;
};

const QByteArray kListenedLine = "LIGNE7";

// The supervisor's board, which the session start opens: agent 2042 in the first cell.
constexpr const char* kAgentBoard = "[SUPERVISION_VYL]\r\nInitSupVYL=1\r\n1_1=2042\r\n1_2=2043\r\n1_3=2044\r\n";

// The server port that the configuration dialog's four-digit box is given.
constexpr quint16 kConfiguredPort = 4689;

// The agent's file from an earlier day: the pad unfolded, and speed dial 2 on 5003.
constexpr const char* kAgentSpeedDial = "Clavier=ON\r\n"
                                        "[SOFTWARE\\Velmor\\VYL\\NumDirect]\r\n"
                                        "2Comments=Accueil\r\n2NumtelAbr=5003\r\n";

// The program logged in on the fake server, its real question boxes on the X server.
struct World {
    World(test::ProgramHarness& programHarness, test::ProgramScript& script, const QByteArray& agentMore = {})
        : harness(programHarness), p(script), s(programHarness, script, {}, agentMore)
    {
        // The board's stream on a fake server of its own.
        QByteArray station = test::stationFile(s.server.port());
        station.replace("NAMESERVEUR=127.0.0.1\r\n",
                        "NAMESERVEUR=127.0.0.1\r\nPortSupBcp=" + QByteArray::number(stream.port()) + "\r\n");
        harness.folder().write(QStringLiteral("file/gestion.txt"), station);
    }

    bool failed(bool done, const test::FakeCtiServer& server)
    {
        if (!done)
            ADD_FAILURE() << qPrintable(server.lastError());
        return !done;
    }

    // Call 4711 in communication on the agent's set; the server told that the agent listens to
    // a line, which the handler stops first.
    bool callInCommunication()
    {
        s.server.sendFrame(9999, test::kRinging4711);
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        s.server.sendFrame(534, kListenedLine);
        return step(p.waitFor([&] {
            const cti::TabCom& calls = p.windows().calls;
            const qint32 i = calls.ChercherComParRefCom(4711);
            return i != 0 && calls[i].Etat == cti::etat::kCommunication;
        }), "call 4711 in communication");
    }

    // The references of the calls the program holds, in its table's order: on the program's
    // thread, as in waitFor, and read from the script.
    QList<qint32> referencesNow()
    {
        QList<qint32> refs;
        const cti::TabCom& calls = p.windows().calls;
        for (qint32 i = 1; i <= calls.NbComMax(); ++i)
            if (calls[i].RefCom != 0)
                refs << calls[i].RefCom;
        return refs;
    }
    QList<qint32> references() { return p.read<QList<qint32>>([&] { return referencesNow(); }); }

    // A real click at the centre of that control.
    void click(const std::function<QWidget*()>& control) { pointer.click(centreOnScreen(p, control)); }

    // The question box shown, drawn on the screen; null when none came.
    QMessageBox* shownBox()
    {
        if (!p.waitFor([] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && box->windowHandle() && box->windowHandle()->isExposed();
            }))
            return nullptr;
        return p.read<QMessageBox*>([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
    }

    // The agent answers the box shown with that button, if a box is still shown; then waits
    // for the box to go, unless what follows the answer is held (untilGone false).
    void answer(QMessageBox::StandardButton button, bool untilGone = true)
    {
        QMessageBox* box = shownBox();
        if (!box)
            return;
        answered << p.read<QString>([box] { return box->text(); });
        // Return, on its default button: a window that stays on top may cover the box.
        EXPECT_EQ(p.read<QAbstractButton*>([box] { return static_cast<QAbstractButton*>(box->defaultButton()); }),
                  p.read<QAbstractButton*>([box, button] { return box->button(button); }));
        p.gui([&] { EXPECT_TRUE(keyboard.type(box, QStringLiteral("\r"))); });
        if (untilGone)
            p.waitFor([box] { return QApplication::activeModalWidget() != box; });
    }

    // A step of the set-up; false, with a failure naming it, when it did not hold.
    static bool step(bool done, const char* what)
    {
        if (!done)
            ADD_FAILURE() << what;
        return done;
    }

    // The boxes still shown at the end fail the row, and are closed so that the program can end.
    void closeBoxesLeft()
    {
        const QStringList left = p.read<QStringList>([] {
            QStringList texts;
            while (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                auto* message = qobject_cast<QMessageBox*>(box);
                texts << (message ? message->text() : box->objectName());
                box->reject();
                if (QApplication::activeModalWidget() == box)
                    box->hide();
            }
            return texts;
        });
        EXPECT_TRUE(left.isEmpty()) << "boxes left open: " << qPrintable(left.join(u'|')) << "; answered: "
                                    << qPrintable(answered.join(u'|'));
    }

    QStringList answered;
    // The server that the configuration dialog names.
    std::optional<test::FakeCtiServer> second;

    test::ProgramHarness& harness;
    test::ProgramScript& p;
    test::FakeCtiServer stream;
    test::LoggedInProgram s;
    test::XPointer pointer;
    test::XKeyboard keyboard;
};

// One handler that waits or asks: how it is set up, how the agent starts it, how its wait is
// answered, and what the server and the windows show afterwards for each disturbance.
struct Handler {
    const char* name;
    // Logs in and sets up what the handler acts on; false (with a failure) when a step failed.
    std::function<bool(World&)> prepare;
    // The agent's click or key that starts the handler.
    std::function<void(World&)> act;
    // Waits, on the script, until the handler's wait has begun: by default the start hook.
    std::function<bool(World&, WaitStart&)> reached;
    // The disturbance "the list shown refreshed", as the server sends it.
    std::function<void(World&)> refresh;
    // What the agent does once the disturbance has come (answers the box).
    std::function<void(World&, Disturbance)> finish;
    // The bytes the server receives from the handler, after its wait, for that disturbance.
    std::function<QByteArray(Disturbance)> sent;
    // What the windows and files show afterwards.
    std::function<void(World&, Disturbance)> shows;
    // The depth of the handler's wait among the waits in progress: the log-in's pause runs
    // inside the wait for the connection.
    int depth = 1;
    // The kind of the handler's wait, where waits of the other kind come first, the kind of a
    // wait that begins before it, and the deepest it may be nested (not inside that wait).
    std::optional<NestedWaits::Kind> kind = std::nullopt;
    std::optional<NestedWaits::Kind> after = std::nullopt;
    int maxDepth = std::numeric_limits<int>::max();
};

bool reachedByHook(World&, WaitStart& start) { return start.reached(); }

void disturb(World& w, const Handler& h, Disturbance d)
{
    switch (d) {
    case Disturbance::CallCleared:
        w.s.server.sendFrame(9999, "2001|03|4711|");
        break;
    case Disturbance::CallReplaced:
        w.s.server.sendFrame(9999, "2001|03|4711|");
        w.s.server.sendFrame(9999, "2001|09|4800|0607080910|2001|2001||||||||||");
        w.s.server.sendFrame(9999, "2001|06|4800|0607080910||");
        break;
    case Disturbance::ListRefreshed:
        h.refresh(w);
        break;
    case Disturbance::StreamClosed:
        // Where no board is open the stream's close reaches nothing.
        if (w.stream.isClientConnected())
            w.stream.closeGracefully();
        break;
    case Disturbance::LinkClosed:
        w.s.server.closeGracefully();
        break;
    case Disturbance::EndAsked:
        w.p.post([&w] { w.p.windows().mainWindow.closeRequest(); });
        break;
    }
}

// The subscriber list sent again, one subscriber more: the lists of subscribers are refreshed.
void subscriberListRefreshed(World& w) { w.s.server.sendFrame(207, "00033" "10105Agent" "30004Anna" "30005Bruno"); }

// The frames of the consultation and hold of call 4711, after the listened line is stopped.
QByteArray afterStopListening(const QByteArray& command) { return test::ctiFrame(9998, "26|" + kListenedLine) + command; }

// The stop of the listened line, then the command once the pause is over. The pause lets only
// what was pending run: what the server sends meanwhile follows it. Nothing follows the end's
// request, and nothing reaches a closed link.
std::function<QByteArray(Disturbance)> commandAfterThePause(const QByteArray& command)
{
    return [command](Disturbance d) {
        if (d == Disturbance::LinkClosed)
            return QByteArray();
        return afterStopListening(d == Disturbance::EndAsked ? QByteArray() : command);
    };
}

void noAnswer(World&, Disturbance) {}

// The calls the program holds afterwards: 4711 gone once cleared, 4800 once set up.
void callsAfter(World& w, Disturbance d)
{
    if (d == Disturbance::EndAsked || d == Disturbance::LinkClosed)
        return;
    const QList<qint32> expected = d == Disturbance::CallCleared    ? QList<qint32>{}
                                   : d == Disturbance::CallReplaced ? QList<qint32>{4800}
                                                                    : QList<qint32>{4711};
    EXPECT_TRUE(w.p.waitFor([&] { return w.referencesNow() == expected; })) << "calls held: " << qPrintable(QStringList([&] {
        QStringList out;
        for (qint32 r : w.references())
            out << QString::number(r);
        return out;
    }()).join(u','));
}

// The pad's speed dial 2 dials 5003 while call 4711 is in communication: a consultation, after
// the listened line is stopped and its pause.
const Handler kDialPadConsultation{
    "DialPadConsultation",
    [](World& w) {
        if (!w.s.logIn() || !w.callInCommunication())
            return false;
        calls::FormClavier& pad = w.p.windows().formClavier;
        w.p.gui([&] {
            pad.showForDialling();
            pad.move(40, 40);
            pad.raise();
        });
        return w.p.waitFor([&] { return pad.isVisible() && pad.windowHandle() && pad.windowHandle()->isExposed(); });
    },
    [](World& w) { w.click([&w] { return static_cast<QWidget*>(w.p.windows().formClavier.CdeAppelAbrege(2)); }); },
    reachedByHook,
    subscriberListRefreshed,
    noAnswer,
    commandAfterThePause(test::ctiFrame(9998, "11|4711|5003")),
    callsAfter,
};

// The communication window's hold button on call 4711, after the listened line is stopped.
const Handler kDialPadHold{
    "DialPadHold",
    [](World& w) {
        if (!w.s.logIn() || !w.callInCommunication())
            return false;
        calls::FormAppelSortantCsta& window = w.p.windows().formAppelSortantCsta;
        return w.p.waitFor([&] {
            return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed()
                   && test::actionOfCode(window, "03") != nullptr;
        });
    },
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(test::actionOfCode(w.p.windows().formAppelSortantCsta, "03")); });
    },
    reachedByHook,
    subscriberListRefreshed,
    noAnswer,
    commandAfterThePause(test::ctiFrame(9998, "03|4711")),
    callsAfter,
};

// The mailbox of the binary generation, message 0003 of the old messages chosen by a click on
// its row; the delete button asks before it deletes.
voicemail::BoiteMessageWindow& mailbox(World& w) { return *w.p.windows().voiceMail.mailboxWindow(); }

const QByteArray kMailboxEntries = "30" "20001" "2026-12-15" "09:00:00" "3000000"
                                   "30" "10002" "2026-12-15" "10:00:00" "0611111"
                                   "26" "30003" "2026-12-14" "08:00:00" "300";

// The old message's row of that caller, on the screen; a null point when there is none.
QPoint oldMessageRow(World& w, const QString& caller)
{
    return w.p.read<QPoint>([&] {
        QTreeWidget* list = mailbox(w).ListView1(1);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(2).startsWith(caller))
                return list->viewport()->mapToGlobal(list->visualItemRect(list->topLevelItem(i)).center());
        return QPoint();
    });
}

const Handler kMailboxDelete{
    "MailboxDelete",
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
    reachedByHook,
    // The server's list again, the chosen message gone and another in its place.
    [](World& w) {
        w.s.server.sendFrame(225, "30" "20001" "2026-12-15" "09:00:00" "3000000"
                                  "30" "10002" "2026-12-15" "10:00:00" "0611111"
                                  "26" "30004" "2026-12-14" "08:30:00" "300");
    },
    [](World& w, Disturbance) { w.answer(QMessageBox::Yes); },
    [](Disturbance d) {
        return d == Disturbance::LinkClosed || d == Disturbance::ListRefreshed || d == Disturbance::EndAsked
                   ? QByteArray()
                   : test::ctiFrame(227, "0003");
    },
    [](World& w, Disturbance d) {
        callsAfter(w, d);
        if (d == Disturbance::ListRefreshed || d == Disturbance::LinkClosed)
            return;
        EXPECT_FALSE(oldMessageRow(w, QStringLiteral("300")).isNull()) << "the message goes once the server says so";
    },
};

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
    if (d == Disturbance::EndAsked)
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
    configurationWithANewServer,
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(w.p.windows().configuration.window()->findChild<QPushButton*>(QStringLiteral("CdeOk"))); });
    },
    reachedByHook,
    subscriberListRefreshed,
    [](World& w, Disturbance) { w.answer(QMessageBox::Yes); },
    [](Disturbance) { return QByteArray(); },
    configurationAfter,
};

// The same dialog's log-off, the pause before the log-in, and the log-in, once the agent has
// answered yes: disturbed at the first wait that lets events run after the question's.
const Handler kConfigurationReconnection{
    "ConfigurationReconnection",
    configurationWithANewServer,
    // OK, and Yes to the question: the log-off, its pause, then the log-in.
    [](World& w) {
        w.click([&w] { return static_cast<QWidget*>(w.p.windows().configuration.window()->findChild<QPushButton*>(QStringLiteral("CdeOk"))); });
        w.answer(QMessageBox::Yes, false);
    },
    reachedByHook,
    subscriberListRefreshed,
    noAnswer,
    [](Disturbance) { return QByteArray(); },
    configurationAfter,
    1,
    NestedWaits::Kind::Events,
    NestedWaits::Kind::Arrivals,
    1,
};

// The server's ready message while the pause forwarding of the whole set (PBX 102) is on:
// the forwarding is cancelled, and the ready state waits for the cancel.
const Handler kForwardingCancellation{
    "ForwardingCancellation",
    [](World& w) {
        // The profile forwards the set in a pause.
        if (!w.s.logIn("1|0|1|2|1|555|0|0|0|1|0|"))
            return false;
        w.s.server.sendFrame(9996, "101|102|");
        return w.callInCommunication();
    },
    [](World& w) { w.s.server.sendFrame(506); },
    reachedByHook,
    subscriberListRefreshed,
    noAnswer,
    // The cancel goes before the wait, the ready state after it; after the link's loss, the
    // ready state connects again.
    [](Disturbance d) {
        if (d == Disturbance::EndAsked)
            return test::ctiFrame(9995, "21|");
        return d == Disturbance::LinkClosed ? test::loginBurst() : test::ctiFrame(9995, "21|") + test::ctiFrame(101);
    },
    // The ready state ends the calls held; a call set up during the wait comes after it.
    [](World& w, Disturbance d) {
        if (d == Disturbance::LinkClosed)
            return;
        EXPECT_TRUE(w.p.waitFor([&] {
            return w.referencesNow() == (d == Disturbance::CallReplaced ? QList<qint32>{4800} : QList<qint32>{});
        }));
    },
};

// The log-in's pause after the connection, for a text-style server to announce itself.
const Handler kLoginPause{
    "LoginPause",
    [](World&) { return true; },
    [](World& w) { ASSERT_TRUE(w.p.start()); ASSERT_TRUE(w.s.server.waitForConnection(15000)); },
    reachedByHook,
    subscriberListRefreshed,
    // The log-in goes on: the server accepts it.
    [](World& w, Disturbance d) {
        if (d == Disturbance::EndAsked)
            return;
        if (d == Disturbance::LinkClosed) {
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
        if (d == Disturbance::LinkClosed) {
            EXPECT_TRUE(w.answered.size() == 1 && w.answered[0].startsWith(u"La connexion au serveur CTI a échoué"))
                << qPrintable(w.answered.join(u'|'));
        }
    },
    2,
};

// The colleague board of the text generation: "***" typed in the pad lists three colleagues;
// Return on Durand Paul's row calls him while call 4711 is in communication: the listened line is
// stopped, and the call follows after the pause.
supervision::CallByNameWindow* colleagues(World& w) { return w.p.windows().colleagueWindows.FormCallByName(); }

const Handler kColleagueListenedCall{
    "ColleagueBoardListenedCall",
    [](World& w) {
        if (!w.s.textLogIn())
            return false;
        w.s.server.sendFrame(0, "cnx_ok|");
        if (w.failed(w.s.server.expect(test::ctiFrame(9991, "ask_config_vyl|101|")
                                           + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), kWaitMs),
                     w.s.server))
            return false;
        w.s.server.sendFrame(0, "config_vyl|fct_pick|T|fct_chat|T|");
        w.s.server.sendFrame(0, "zor_abonne|4|2043|Martin|Anne|401||2042|Durand|Paul|402||101|Moi|Meme|400||2044|Dupuis|Luc|403||");
        w.s.server.sendFrame(0, "zor_virtual|1|2099|Durandal|");
        if (!w.callInCommunication())
            return false;
        calls::FormClavier& pad = w.p.windows().formClavier;
        w.p.gui([&] {
            pad.showForDialling();
            pad.move(40, 40);
            pad.raise();
        });
        if (!World::step(w.p.waitFor([&] { return pad.isVisible() && pad.windowHandle()->isExposed(); }), "the pad shown"))
            return false;
        bool typed = false;
        w.p.gui([&] { typed = w.keyboard.type(pad.NumTelAppel(), QStringLiteral("***")); });
        if (!World::step(typed && w.p.waitFor([&] {
                             supervision::CallByNameWindow* b = colleagues(w);
                             return b && b->isVisible() && b->windowHandle()->isExposed() && b->ListeBVToCall().rowCount() == 3;
                         }),
                         "the colleagues listed"))
            return false;
        if (w.failed(w.s.server.expect(test::ctiFrame(9991, "ask_state_vyls|101|2044|2042|2043|"), kWaitMs), w.s.server))
            return false;
        // Durand Paul's row, clicked.
        const QPoint row = w.p.read<QPoint>([&] {
            QTableWidget& grid = colleagues(w)->ListeBVToCall();
            return grid.viewport()->mapToGlobal(grid.visualItemRect(grid.item(1, 0)).center());
        });
        w.pointer.click(row);
        return World::step(w.p.waitFor([&] { return colleagues(w)->ListeBVToCall().currentRow() == 1; }), "the row chosen");
    },
    [](World& w) {
        w.p.gui([&] { EXPECT_TRUE(w.keyboard.type(&colleagues(w)->ListeBVToCall(), QStringLiteral("\r"))); });
    },
    // The pause is a timer: its start is the stop of the listened line on the wire.
    [](World& w, WaitStart&) { return !w.failed(w.s.server.expect(test::ctiFrame(9998, "26|" + kListenedLine), kWaitMs), w.s.server); },
    [](World& w) {
        w.s.server.sendFrame(0, "zor_abonne|3|2043|Martin|Anne|401||2042|Durand|Paul|402||2044|Dupuis|Luc|403||");
    },
    noAnswer,
    // The call goes to the call chosen, by its reference; none when that call is gone.
    [](Disturbance d) {
        return d == Disturbance::CallCleared || d == Disturbance::CallReplaced || d == Disturbance::LinkClosed
                       || d == Disturbance::EndAsked
                   ? QByteArray()
                   : test::ctiFrame(9998, "28|4711|2042|");
    },
    callsAfter,
};

// The supervisor's board of the session start, in display mode, agent 2042 in its first cell:
// its menu's call to that agent while call 4711 is in communication stops the listened line,
// and the call follows after the pause.
supervision::SupVylWindow* board(World& w) { return w.p.windows().supervisionWindows.SupVyl(); }

const char kBoardSubscribers[] = "zor_abonne|3|2043|Martin|Anne|401||2042|Durand|Paul|402||2044|Dupuis|Luc|403||";

const Handler kBoardListenedCall{
    "BoardListenedCall",
    [](World& w) {
        if (!w.s.logIn())
            return false;
        w.s.server.sendFrame(0, "zor_version|7.10.00|");
        w.s.server.sendFrame(0, kBoardSubscribers);
        w.s.server.sendFrame(500);
        // 21 on the link, the stream greeted, 21 again once it is up.
        if (w.failed(w.s.server.expect("0600000000" "0021000009127.0.0.1", kWaitMs), w.s.server)
            || w.failed(w.stream.waitForConnection(kWaitMs), w.stream)
            || w.failed(w.stream.expect("\x02Version|19.6|\r\n", kWaitMs), w.stream)
            || w.failed(w.s.server.expect("0021000009127.0.0.1", kWaitMs), w.s.server) || !w.callInCommunication())
            return false;
        // Clear of the other windows, on top and drawn.
        w.p.gui([&] {
            board(w)->move(420, 300);
            board(w)->raise();
        });
        if (!World::step(w.p.waitFor([&] { return board(w) && board(w)->pos() == QPoint(420, 300) && board(w)->windowHandle()->isExposed(); }),
                         "the board shown"))
            return false;
        w.pointer.click(w.p.read<QPoint>([&] {
            QTableWidget& g = board(w)->GridSup();
            return g.viewport()->mapToGlobal(g.visualItemRect(g.item(0, 0)).center());
        }), Qt::RightButton);
        return World::step(w.p.waitFor([&] {
            const QMenu* m = board(w)->lastPopup();
            return m && m->isVisible() && m->windowHandle()->isExposed();
        }), "the agent's menu");
    },
    [](World& w) {
        w.pointer.click(w.p.read<QPoint>([&] {
            QMenu* m = board(w)->lastPopup();
            return m->mapToGlobal(m->actionGeometry(board(w)->action(QStringLiteral("MnuCallAgent"))).center());
        }));
    },
    // The pause is a timer: its start is the stop of the listened line on the wire.
    [](World& w, WaitStart&) { return !w.failed(w.s.server.expect(test::ctiFrame(9998, "26|" + kListenedLine), kWaitMs), w.s.server); },
    [](World& w) { w.s.server.sendFrame(0, kBoardSubscribers); },
    noAnswer,
    // The call goes to the call chosen, by its reference; none when that call or the board is
    // gone: the board that unloads with its stream says so on the link.
    [](Disturbance d) {
        if (d == Disturbance::StreamClosed)
            return QByteArray("0022000009127.0.0.1");
        return d == Disturbance::ListRefreshed ? test::ctiFrame(9998, "28|4711|2042") : QByteArray();
    },
    callsAfter,
};

using Row = std::tuple<const Handler*, Disturbance>;

class ProgramWaitsOnScreen : public test::OnScreenTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ProgramWaitsOnScreen, TheHandlerActsOnlyOnWhatIsStillThere)
{
    // Named, not bound: clang 14's lambdas cannot take a structured binding.
    const Handler& h = *std::get<0>(GetParam());
    const Disturbance disturbance = std::get<1>(GetParam());
    foundation::Durations durations = test::fastDurations();
    // Long enough for a disturbance to come inside the waits that let it in.
    durations.stopListeningWait = 200;
    durations.configReconnectWait = 200;
    durations.readyForwardWait = 200;
    test::ProgramHarness harness(durations);
    // Its own question boxes, which the script answers on the screen.
    harness.runAsTheBinary();
    WaitStart start;
    const int code = harness.execute([&](test::ProgramScript& p) {
        World w(harness, p, QByteArray("RenvoiVYLALL=5003\r\n") + kAgentSpeedDial + kAgentBoard);
        ASSERT_TRUE(h.prepare(w));
        w.s.server.takeReceived();
        {
            // A script that stops early does not hold the program.
            const auto released = qScopeGuard([&] { start.release(); });
            start.arm(h.depth, h.maxDepth, h.kind, h.after);
            h.act(w);
            ASSERT_TRUE(h.reached(w, start)) << "the handler's wait did not begin";
            disturb(w, h, disturbance);
            start.release();
            h.finish(w, disturbance);
            // What the handler sends after its wait, and nothing else.
            const QByteArray sent = h.sent(disturbance);
            if (disturbance != Disturbance::EndAsked) {
                w.s.server.waitForBytes(sent.size(), 2000);
                // Anything more would come within this time.
                w.s.server.waitForBytes(sent.size() + 1, 300);
                EXPECT_EQ(w.s.server.received().toStdString(), sent.toStdString());
            }
        }
        if (disturbance == Disturbance::EndAsked) {
            EXPECT_TRUE(p.waitFor([&] { return p.ended(); }, 10000)) << "the program did not end";
            // Once the end is asked, the handler sends nothing more, nor connects anywhere.
            const QByteArray sent = h.sent(disturbance);
            w.s.server.waitForBytes(sent.size() + 1, 300);
            EXPECT_EQ(w.s.server.received().toStdString(), sent.toStdString());
            if (w.second) {
                EXPECT_FALSE(w.second->waitForConnection(300)) << "a log-in after the end was asked";
                // Its close ends that log-in's wait, which nothing else would, and the failure's
                // box that follows is closed.
                w.second.reset();
                if (w.p.waitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000))
                    w.closeBoxesLeft();
            }
            w.closeBoxesLeft();
            return;
        }
        h.shows(w, disturbance);
        w.closeBoxesLeft();
        EXPECT_TRUE(p.close()) << "the program did not end on its close request";
    });
    EXPECT_EQ(code, 0);
}

const Disturbance kDisturbances[] = {Disturbance::CallCleared,  Disturbance::CallReplaced, Disturbance::ListRefreshed,
                                     Disturbance::StreamClosed, Disturbance::LinkClosed,   Disturbance::EndAsked};

INSTANTIATE_TEST_SUITE_P(Rows, ProgramWaitsOnScreen,
                         ::testing::Combine(::testing::Values(&kDialPadConsultation, &kDialPadHold, &kMailboxDelete,
                                                              &kConfigurationQuestion, &kConfigurationReconnection, &kForwardingCancellation, &kLoginPause,
                                                              &kColleagueListenedCall, &kBoardListenedCall),
                                            ::testing::ValuesIn(kDisturbances)),
                         [](const ::testing::TestParamInfo<Row>& i) {
                             return std::string(std::get<0>(i.param)->name) + '_'
                                    + disturbanceName(std::get<1>(i.param));
                         });

} // namespace waitrows
