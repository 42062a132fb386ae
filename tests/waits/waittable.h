#pragma once
// The table of disturbances: each handler of the running program that waits or asks, driven
// as the agent drives it (the X server's pointer and keys), with each disturbance the program
// meets made at the start of the handler's wait, which is held by its name until the
// disturbance is there. Each row checks that the program lives on, the exact bytes the server
// receives after the wait, what its windows and files show afterwards, and a clean end.
#include "loggedinprogram.h"
#include "onscreen.h"

#include "platform/clock.h"
#include "tests/support/xkeyboard.h"

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class QWidget;

namespace dalvora::waitrows {

constexpr int kWaitMs = 5000;

enum class Disturbance {
    CallCleared,
    CallReplaced,
    ListRefreshed,
    StreamClosed,
    LinkClosed,
    EndAsked,
    // The server resets the link; the program connects again and logs in, in either style.
    LinkResetBinaryLogIn,
    LinkResetTextLogIn,
    // A business application's log-in command (30) for the same agent replaces the session.
    ApplicationLogIn,
    // The end asked, and asked again at once (SIGTERM then SIGINT, or an application's Stop).
    EndAskedTwice,
    // The window that opened the wait unloaded by its owner.
    OwnerUnloaded,
};

const char* disturbanceName(Disturbance d);
// The link is gone after the disturbance, or another connection holds the session.
bool linkLost(Disturbance d);
// A new log-in has replaced the session that the handler began in.
bool loggedInAgain(Disturbance d);
bool endAsked(Disturbance d);

// The program's thread held at the start of the wait of that name, until the script has made
// its disturbance: what the disturbance sends is there when the wait begins to run events.
class WaitStart {
public:
    // On the program's thread, before the program runs.
    WaitStart();
    ~WaitStart();
    WaitStart(const WaitStart&) = delete;
    WaitStart& operator=(const WaitStart&) = delete;

    // The next wait of that name begun on the program's thread is held.
    void arm(const char* name);
    // The script: true once the armed wait has begun and waits for release().
    bool reached(int ms = kWaitMs);
    void release();

private:
    void started(const platform::WaitSite& site);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    const char* m_armed = nullptr;
    bool m_reached = false;
    bool m_released = false;
};

// The agent's file from an earlier day: the pad unfolded, and speed dial 2 on 5003.
inline constexpr char kAgentSpeedDial[] = "Clavier=ON\r\n"
                                          "[SOFTWARE\\Velmor\\VYL\\NumDirect]\r\n"
                                          "2Comments=Accueil\r\n2NumtelAbr=5003\r\n";

// The supervisor's board, which the session start opens: agent 2042 in the first cell.
inline constexpr char kAgentBoard[] = "[SUPERVISION_VYL]\r\nInitSupVYL=1\r\n1_1=2042\r\n1_2=2043\r\n1_3=2044\r\n";

// The program logged in on the fake server, its real question boxes on the X server.
struct World {
    World(test::ProgramHarness& programHarness, test::ProgramScript& script, const QByteArray& agentMore = {});

    bool failed(bool done, const test::FakeCtiServer& server);

    // Call 4711 in communication on the agent's set; the server told that the agent listens to
    // a line, which the handler stops first.
    bool callInCommunication();

    // The references of the calls the program holds, in its table's order: on the program's
    // thread (as in waitFor), and read from the script.
    QList<qint32> referencesNow();
    QList<qint32> references();

    // A real click at the centre of that control.
    void click(const std::function<QWidget*()>& control);

    // The question box shown, drawn on the screen; null when none came.
    QMessageBox* shownBox();
    // The agent answers the box shown with that button, if a box is still shown; then waits
    // for the box to go, unless what follows the answer is held (untilGone false).
    void answer(QMessageBox::StandardButton button, bool untilGone = true);

    // A step of the set-up; false, with a failure naming it, when it did not hold.
    static bool step(bool done, const char* what);

    // The boxes still shown at the end fail the row, and are closed so that the program can end.
    void closeBoxesLeft();

    // The program connects again after that disturbance and the server logs it in: in text
    // style for LinkResetTextLogIn or where the program keeps that style, else in binary style.
    // What it sends for the log-in is taken, and the bytes that follow are the handler's. The
    // same on another server, or on another extension, where the handler's set-up takes the
    // log-in there.
    bool loggedInAgain(Disturbance how);
    bool loggedInAgain(Disturbance how, test::FakeCtiServer& server, const QByteArray& tel);

    QStringList answered;
    // The server that the configuration dialog names.
    std::optional<test::FakeCtiServer> second;
    // The business application on the local sockets, for the log-in command's rows.
    std::optional<test::SocketApplication> application;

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
    // The name of the handler's wait in the program's registry of waits, or of the timer's
    // pause that it waits in.
    const char* name;
    // Another way to the same wait, named in its rows; empty for the first.
    const char* variant = "";
    // Logs in and sets up what the handler acts on; false (with a failure) when a step failed.
    std::function<bool(World&)> prepare;
    // The agent's click or key that starts the handler.
    std::function<void(World&)> act;
    // Waits, on the script, until the handler's wait has begun: by default the wait named.
    std::function<bool(World&, WaitStart&)> reached;
    // The disturbance "the list shown refreshed", as the server sends it.
    std::function<void(World&)> refresh;
    // What the agent does once the disturbance has come (answers the box).
    std::function<void(World&, Disturbance)> finish;
    // The bytes the server receives from the handler, after its wait, for that disturbance.
    std::function<QByteArray(Disturbance)> sent;
    // What the windows and files show afterwards.
    std::function<void(World&, Disturbance)> shows;
    // The owner unloads the window that opened the wait; none where no window opened it.
    std::function<void(World&)> unload = {};
    // The log-in again after a link reset or an application's log-in, where the handler's
    // set-up takes it elsewhere than World::loggedInAgain; none for that one.
    std::function<bool(World&, Disturbance)> loggedInAgain = {};
};

bool reachedByName(World& w, WaitStart& start);
// The subscriber list sent again, one subscriber more: the lists of subscribers are refreshed.
void subscriberListRefreshed(World& w);
void noAnswer(World&, Disturbance);
// The calls the program holds afterwards: 4711 gone once cleared, 4800 once set up; nothing is
// looked at once the link went or the end was asked.
void callsAfter(World& w, Disturbance d);
// The stop of the listened line, then the command once the pause is over. The pause lets only
// what was pending run: what the server sends meanwhile follows it. Nothing follows the end's
// request, and nothing reaches a closed link.
std::function<QByteArray(Disturbance)> commandAfterThePause(const QByteArray& command);
// The listened line of callInCommunication, and its stop as the handlers send it.
extern const QByteArray kListenedLine;
QByteArray afterStopListening(const QByteArray& command);

using Row = std::tuple<const Handler*, Disturbance>;
// The rows of those handlers: each disturbance, the owner's unload only where there is one.
std::vector<Row> rowsOf(std::initializer_list<const Handler*> handlers);
std::string rowName(const ::testing::TestParamInfo<Row>& info);

class ProgramWaitsOnScreen : public test::OnScreenTest, public ::testing::WithParamInterface<Row> {};

} // namespace dalvora::waitrows

