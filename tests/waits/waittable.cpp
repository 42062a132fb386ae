/*
 * Runs each handler that waits or asks against each disturbance, one pair per parameterised test.
 * A row's script runs beside the program: it prepares the handler, arms the wait's name, starts
 * the handler as the agent would, and makes the disturbance while the program's thread is held at
 * the start of that wait. It then releases the thread, takes any new log-in off the server, lets
 * the handler finish and compares the server's bytes and the windows with what the row expects.
 * The mutex and the flags of WaitStart are what the two threads share, so the order arm, act,
 * reached, disturb, release matters.
 */
#include "waittable.h"

#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "app/program.h"
#include "cti/comrecord.h"
#include "cti/tabcom.h"
#include "foundation/mainwindow.h"
#include "tests/support/ctiframes.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>

#include <chrono>
#include <cstring>

namespace dalvora::waitrows {

using platform::NestedWaits;

const char* disturbanceName(Disturbance d)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // disturbance added without its name. The texts become part of the test names, so they have to
    // stay distinct and hold only letters, digits and underscores.
    switch (d) {
    case Disturbance::CallCleared: return "CallCleared";
    case Disturbance::CallReplaced: return "CallClearedAndANewOneSetUp";
    case Disturbance::ListRefreshed: return "ListRefreshed";
    case Disturbance::StreamClosed: return "SupervisionStreamClosed";
    case Disturbance::LinkClosed: return "LinkClosed";
    case Disturbance::EndAsked: return "EndAsked";
    case Disturbance::LinkResetBinaryLogIn: return "LinkResetAndBinaryLogIn";
    case Disturbance::LinkResetTextLogIn: return "LinkResetAndTextLogIn";
    case Disturbance::ApplicationLogIn: return "ApplicationsLogIn";
    case Disturbance::EndAskedTwice: return "EndAskedTwice";
    case Disturbance::OwnerUnloaded: return "OwnerUnloaded";
    }
    return "";
}

bool loggedInAgain(Disturbance d)
{
    return d == Disturbance::LinkResetBinaryLogIn || d == Disturbance::LinkResetTextLogIn
           || d == Disturbance::ApplicationLogIn;
}

// Each disturbance with a new log-in also counts as a lost link, but not the reverse: for
// LinkClosed this is true while loggedInAgain is false, so the test then waits for no log-in.
bool linkLost(Disturbance d) { return d == Disturbance::LinkClosed || loggedInAgain(d); }

bool endAsked(Disturbance d) { return d == Disturbance::EndAsked || d == Disturbance::EndAskedTwice; }

WaitStart::WaitStart()
{
    // The hook captures this, so the object has to outlive the waits that may call it; the
    // destructor puts an empty hook in its place.
    NestedWaits::setStartHook([this](NestedWaits::Kind, const platform::WaitSite& site) { started(site); });
}

WaitStart::~WaitStart() { NestedWaits::setStartHook({}); }

void WaitStart::arm(const char* name)
{
    std::lock_guard lock(m_mutex);
    // Only the pointer is kept, so the name's characters have to live until the wait has been
    // matched. Both flags are cleared with it, so that an earlier round's release cannot let the
    // new wait through.
    m_armed = name;
    m_reached = false;
    m_released = false;
}

bool WaitStart::reached(int ms)
{
    std::unique_lock lock(m_mutex);
    // The predicate is tested before sleeping, so a wait that began before this call is still
    // seen; false means that the time ran out.
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_reached; });
}

void WaitStart::release()
{
    std::lock_guard lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
}

void WaitStart::started(const platform::WaitSite& site)
{
    std::unique_lock lock(m_mutex);
    // Names are compared by their characters, as the two pointers may come from different places.
    // Waits of other names, and all waits while nothing is armed, go on at once.
    if (!m_armed || std::strcmp(m_armed, site.name) != 0)
        return;
    // Disarmed at the first match, so later waits of the same name, nested ones included, are not
    // held.
    m_armed = nullptr;
    m_reached = true;
    m_changed.notify_all();
    // Bounded: a script that failed before its release does not hold the program.
    m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs * 2), [this] { return m_released; });
}

const QByteArray kListenedLine = "LIGNE7";

World::World(test::ProgramHarness& programHarness, test::ProgramScript& script, const QByteArray& agentMore)
    : harness(programHarness), p(script), s(programHarness, script, {}, agentMore)
{
    // The board's stream on a fake server of its own.
    QByteArray station = test::stationFile(s.server.port());
    // The fake server's port is put in right after the address line. It depends on stationFile
    // writing that line exactly so: replace changes nothing when the text is not found.
    station.replace("NAMESERVEUR=127.0.0.1\r\n",
                    "NAMESERVEUR=127.0.0.1\r\nPortSupBcp=" + QByteArray::number(stream.port()) + "\r\n");
    harness.folder().write(QStringLiteral("file/gestion.txt"), station);
}

// Returns the opposite of done, so that a caller can write "if (failed(...)) return false" and
// have the server's own error in the test's output.
bool World::failed(bool done, const test::FakeCtiServer& server)
{
    if (!done)
        ADD_FAILURE() << qPrintable(server.lastError());
    return !done;
}

bool World::callInCommunication()
{
    s.server.sendFrame(9999, test::kRinging4711);
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    s.server.sendFrame(534, kListenedLine);
    return step(p.waitFor([&] {
        const cti::TabCom& calls = p.windows().calls;
        const qint32 i = calls.ChercherComParRefCom(4711);
        // Index 0 means that the reference was not found; the table's entries begin at 1.
        return i != 0 && calls[i].Etat == cti::etat::kCommunication;
    }), "call 4711 in communication");
}

QList<qint32> World::referencesNow()
{
    QList<qint32> refs;
    const cti::TabCom& calls = p.windows().calls;
    for (qint32 i = 1; i <= calls.NbComMax(); ++i)
        if (calls[i].RefCom != 0)
            refs << calls[i].RefCom;
    return refs;
}

QList<qint32> World::references() { return p.read<QList<qint32>>([&] { return referencesNow(); }); }

void World::click(const std::function<QWidget*()>& control) { pointer.click(test::centreOnScreen(p, control)); }

QMessageBox* World::shownBox()
{
    if (!p.waitFor([] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box can be the active modal widget before its window is drawn; keys sent before it
            // is exposed could be lost.
            return box && box->windowHandle() && box->windowHandle()->isExposed();
        }))
        return nullptr;
    return p.read<QMessageBox*>([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
}

void World::answer(QMessageBox::StandardButton button, bool untilGone)
{
    QMessageBox* box = shownBox();
    if (!box)
        return;
    answered << p.read<QString>([box] { return box->text(); });
    // Return, on its default button: a window that stays on top may cover the box.
    EXPECT_EQ(p.read<QAbstractButton*>([box] { return static_cast<QAbstractButton*>(box->defaultButton()); }),
              p.read<QAbstractButton*>([box, button] { return box->button(button); }));
    p.gui([&] { EXPECT_TRUE(keyboard.type(box, QStringLiteral("\r"))); });
    // The box may be destroyed once answered, so its address is only compared here and never
    // followed.
    if (untilGone)
        p.waitFor([box] { return QApplication::activeModalWidget() != box; });
}

bool World::step(bool done, const char* what)
{
    if (!done)
        ADD_FAILURE() << what;
    return done;
}

void World::closeBoxesLeft()
{
    const QStringList left = p.read<QStringList>([] {
        QStringList texts;
        // Modal boxes can be stacked: closing one makes the next active, and the loop takes them
        // from the top down. The text is read before reject, which may end the box's life.
        while (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            auto* message = qobject_cast<QMessageBox*>(box);
            texts << (message ? message->text() : box->objectName());
            box->reject();
            // A dialog that stays up after reject is hidden; otherwise the loop would find the
            // same one again without end.
            if (QApplication::activeModalWidget() == box)
                box->hide();
        }
        return texts;
    });
    EXPECT_TRUE(left.isEmpty()) << "boxes left open: " << qPrintable(left.join(u'|')) << "; answered: "
                                << qPrintable(answered.join(u'|'));
}

bool World::loggedInAgain(Disturbance how) { return loggedInAgain(how, s.server, "201"); }

bool World::loggedInAgain(Disturbance how, test::FakeCtiServer& server, const QByteArray& tel)
{
    // A new session, as an application's command or the agent asks it, sets itself up again; a
    // reconnection of the program's own takes up the session it had.
    bool newSession = how == Disturbance::ApplicationLogIn;
    // Where the program gives the link up (an agent of the ACD not ready), the agent connects
    // again from the menu.
    if (!server.waitForConnection(1500)) {
        newSession = true;
        QAction* entry = p.read<QAction*>([&] { return p.windows().connectWindow.action(agent::menu::kMnuConnexion); });
        p.post([entry] { entry->trigger(); });
        if (failed(server.waitForConnection(10000), server))
            return false;
    }
    // The server announces the text style; a program whose session was of the text style
    // logs in in that style at once.
    if (how == Disturbance::LinkResetTextLogIn)
        server.sendFrame(0, "V7|");
    // Four bytes are enough to tell the styles apart: a text log-in starts with 9991, anything
    // else is checked as a binary one. The choice follows what the program sends and not the
    // disturbance, since a session may keep its text style.
    if (failed(server.waitForBytes(4, 10000), server))
        return false;
    if (server.received().startsWith("9991")) {
        if (failed(server.expect(test::textLogin(tel), kWaitMs), server))
            return false;
        server.sendFrame(0, "cnx_ok|");
        return !failed(server.expect(test::ctiFrame(9991, "ask_config_vyl|101|")
                                         + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"), kWaitMs),
                       server);
    }
    if (failed(server.expect(test::loginBurst(tel), kWaitMs), server))
        return false;
    server.sendFrame(3, test::kAcceptance);
    if (failed(server.expect(test::acceptanceAnswer(), kWaitMs), server))
        return false;
    // A session taken up again sends no set-up, so whatever comes next already belongs to the
    // handler and must stay unread.
    if (!newSession)
        return true;
    // The subscriber list is asked again only where the session had none.
    if (failed(server.waitForBytes(10, kWaitMs), server))
        return false;
    // The start of the burst decides: with 0206 first the whole set-up is expected, otherwise
    // frame 224 alone. Expecting the wrong one would leave bytes behind that would be counted as
    // the handler's.
    const QByteArray setUp = server.received().startsWith("0206") ? test::sessionSetUp() : test::ctiFrame(224);
    return !failed(server.expect(setUp, kWaitMs), server);
}

bool reachedByName(World&, WaitStart& start) { return start.reached(); }

void subscriberListRefreshed(World& w) { w.s.server.sendFrame(207, "00033" "10105Agent" "30004Anna" "30005Bruno"); }

void noAnswer(World&, Disturbance) {}

void callsAfter(World& w, Disturbance d)
{
    if (endAsked(d) || linkLost(d))
        return;
    // Disturbances that do not touch the call leave 4711 in the table: ListRefreshed expects
    // {4711}, CallCleared an empty list, CallReplaced {4800}. The comparison is on the whole list,
    // so an extra call left over fails too.
    const QList<qint32> expected = d == Disturbance::CallCleared    ? QList<qint32>{}
                                   : d == Disturbance::CallReplaced ? QList<qint32>{4800}
                                                                    : QList<qint32>{4711};
    EXPECT_TRUE(w.p.waitFor([&] { return w.referencesNow() == expected; })) << "calls held: " << qPrintable([&] {
        QStringList out;
        for (qint32 r : w.references())
            out << QString::number(r);
        return out.join(u',');
    }());
}

QByteArray afterStopListening(const QByteArray& command) { return test::ctiFrame(9998, "26|" + kListenedLine) + command; }

std::function<QByteArray(Disturbance)> commandAfterThePause(const QByteArray& command)
{
    // The command is captured by value, as the function returned is called long after the argument
    // has gone. A lost link gives no bytes, an end asked gives the stop alone, and the rest give
    // the stop followed by the command.
    return [command](Disturbance d) {
        if (linkLost(d))
            return QByteArray();
        return afterStopListening(endAsked(d) ? QByteArray() : command);
    };
}

std::vector<Row> rowsOf(std::initializer_list<const Handler*> handlers)
{
    std::vector<Row> rows;
    for (const Handler* h : handlers)
        for (int d = 0; d <= int(Disturbance::OwnerUnloaded); ++d)
            if (Disturbance(d) != Disturbance::OwnerUnloaded || h->unload)
                rows.emplace_back(h, Disturbance(d));
    return rows;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    const Handler& h = *std::get<0>(info.param);
    // A handler named Pause with variant Key gives Pause_Key_CallCleared; with an empty variant it
    // gives Pause_CallCleared, without a doubled underscore.
    return std::string(h.name) + (*h.variant ? std::string("_") + h.variant : std::string()) + '_'
           + disturbanceName(std::get<1>(info.param));
}

namespace {

void disturb(World& w, const Handler& h, Disturbance d)
{
    switch (d) {
    case Disturbance::CallCleared:
        w.s.server.sendFrame(9999, "2001|03|4711|");
        break;
    case Disturbance::CallReplaced:
        // The old call is cleared before the new one is set up and put in communication, so a
        // handler that kept only "the current call" would meet 4800 where it began with 4711.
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
    case Disturbance::LinkResetBinaryLogIn:
    case Disturbance::LinkResetTextLogIn:
        w.s.server.reset();
        break;
    case Disturbance::ApplicationLogIn: {
        const QByteArray command = "30|101|8642|201|";
        // The command goes after a C and its length in three digits: the 16 characters here give
        // C016. The application is there because the test connects it for this disturbance before
        // the handler starts.
        w.application->commands.write("C" + QByteArray::number(command.size()).rightJustified(3, '0') + command);
        // The socket buffers what is written; this pushes it out without needing an event loop on
        // the script's thread.
        w.application->commands.waitForBytesWritten(kWaitMs);
        break;
    }
    case Disturbance::EndAskedTwice:
        // The second request comes while the first one's end runs its waits.
        w.p.post([&w] { w.p.windows().mainWindow.closeRequest(); });
        w.p.post([&w] { w.p.windows().mainWindow.closeRequest(); });
        break;
    case Disturbance::OwnerUnloaded:
        h.unload(w);
        break;
    }
}

} // namespace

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
    // Declared after the harness, so the hook is taken away before the harness is destroyed.
    WaitStart start;
    const int code = harness.execute([&](test::ProgramScript& p) {
        World w(harness, p, QByteArray("RenvoiVYLALL=5003\r\n") + kAgentSpeedDial + kAgentBoard);
        ASSERT_TRUE(h.prepare(w));
        if (disturbance == Disturbance::ApplicationLogIn) {
            w.application.emplace();
            ASSERT_TRUE(test::connectSocketApplication(harness, p, *w.application));
        }
        // Drops what the preparation made the program send, so that the later comparisons see only
        // bytes sent from here on.
        w.s.server.takeReceived();
        {
            // A script that stops early does not hold the program.
            const auto released = qScopeGuard([&] { start.release(); });
            // Armed before the act: the handler may reach its wait at once, and a wait begun
            // before the arming would not be held.
            start.arm(h.name);
            h.act(w);
            ASSERT_TRUE((h.reached ? h.reached : reachedByName)(w, start)) << "the handler's wait did not begin";
            disturb(w, h, disturbance);
            start.release();
            // Comes after the release, because the program's thread has to run again before it can
            // connect and log in.
            if (loggedInAgain(disturbance)) {
                EXPECT_TRUE(h.loggedInAgain ? h.loggedInAgain(w, disturbance) : w.loggedInAgain(disturbance))
                    << "not logged in again";
            }
            h.finish(w, disturbance);
            // What the handler sends after its wait, and nothing else.
            const QByteArray sent = h.sent(disturbance);
            if (!endAsked(disturbance)) {
                // First the expected bytes are given time to come, then one byte more is waited
                // for. With 20 bytes expected the second call asks for 21, and running out of time
                // there is the good outcome.
                w.s.server.waitForBytes(sent.size(), 2000);
                // Anything more would come within this time.
                w.s.server.waitForBytes(sent.size() + 1, 300);
                EXPECT_EQ(w.s.server.received().toStdString(), sent.toStdString());
            }
        }
        // Outside the block above, so the wait is released by then. The bytes are compared only
        // after the program has ended, which also covers what it sends while closing.
        if (endAsked(disturbance)) {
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
            // The program has already ended, so there are no windows left for shows to look at and
            // no close request to make.
            return;
        }
        h.shows(w, disturbance);
        w.closeBoxesLeft();
        EXPECT_TRUE(p.close()) << "the program did not end on its close request";
    });
    EXPECT_EQ(code, 0);
}

} // namespace dalvora::waitrows
