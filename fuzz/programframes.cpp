// The whole program's reading and dispatch of the server's frames, through its own wiring and
// windows. The program is built once and logged in against the scripted server, as the
// whole-program tests run it; libFuzzer then runs inside its event loop. Each input is a
// sequence of frames, one a line: four digits of opcode and the payload. The input's first
// byte cuts their bytes into the pieces in which they reach the connection window's socket,
// and with its top bit set the handlers run between the arrivals. Between inputs, the calls
// the frames left in the call table are cleared as the server clears them, and a session the
// frames ended is logged in again as the agent does it; a window a frame opens and waits on is
// answered, as the agent answers it.
#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/frmclosesocket.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/windows/utilisateurwindow.h"
#include "fuzz/fuzzsupport.h"
#include "link/ctiframe.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/tcplink.h"
#include "link/winsockcls.h"
#include "tests/program/loggedinprogram.h"
#include "tests/support/fastdurations.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/lsan_interface.h>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t* data, size_t size));

using namespace dalvora;

namespace {

app::ProgramWindows* program = nullptr;
// Log-ins the server has answered; the script's thread counts them.
std::atomic<int> logIns{0};

// The handlers' turn: what the event loop runs once an arrival is over.
void runHandlers()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool numbered(QByteArrayView line)
{
    return line.size() >= 4 && std::all_of(line.begin(), line.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
}

// The frames of the input's lines, as the server writes them.
QByteArray framesOf(QByteArrayView lines)
{
    QByteArray stream;
    for (QByteArrayView line : fuzz::lines(lines))
        if (numbered(line))
            if (const std::optional<QByteArray> frame = link::FrameEncoder::encode(line.first(4).toInt(), line.sliced(4)))
                stream += *frame;
    return stream;
}

link::FrmWinsock* loggedInWindow()
{
    link::FrmWinsock* w = program->link.ObjFrmWinsock();
    return w && !w->isClosing() && w->EtatConnection() == 2 ? w : nullptr;
}

// The stream reaches the window's socket in those pieces, with the queue bound's pause
// honoured as the socket honours it.
void arrive(QPointer<link::FrmWinsock> w, const QList<QByteArrayView>& parts, bool handleBetween)
{
    link::TcpLink* socket = w ? w->findChild<link::TcpLink*>() : nullptr;
    if (!socket)
        fuzz::broken("the connection window has no socket");
    for (QByteArrayView p : parts) {
        if (w && w->readingPaused())
            runHandlers();
        if (!w || w->readingPaused())
            return;
        Q_EMIT socket->dataArrived(p.toByteArray());
        if (handleBetween)
            runHandlers();
    }
    runHandlers();
}

// The calls the input left are cleared by the server's own event, one by one.
void clearCalls()
{
    for (int round = 0; round < 3 && program->calls.ExisteCom(); ++round) {
        QByteArray stream;
        for (const qint32 index : program->calls.UsedComs())
            stream += *link::FrameEncoder::encode(
                9999, "2001|03|" + QByteArray::number(program->calls[index].RefCom) + '|');
        const QPointer<link::FrmWinsock> w = loggedInWindow();
        if (!w)
            return;
        arrive(w, {QByteArrayView(stream)}, false);
    }
}

// A session the input ended: the agent logs in again, from the lost-link window when the
// link was lost, else from the agent menu, logging off first where the menu offers only
// that; the server answers on the script's thread.
void logInAgain()
{
    const int before = logIns;
    QDeadlineTimer deadline(10000);
    bool asked = false;
    bool loggedOff = false;
    while (!loggedInWindow() || logIns == before) {
        if (deadline.hasExpired()) {
            // What the agent is left with, to tell a stuck program from a way back not tried.
            for (const QString& name : {agent::menu::kMnuConnexion, agent::menu::kMnuDeconnexion})
                if (const QAction* entry = program->connectWindow.action(name))
                    std::fprintf(stderr, "%s: %s\n", qPrintable(name), entry->isEnabled() ? "enabled" : "disabled");
            std::fprintf(stderr, "connection window: %s; lost-link window: %s\n",
                         program->link.ObjFrmWinsock() ? "open" : "none",
                         program->frmCloseSocket.isVisible() ? "shown" : "hidden");
            fuzz::broken("the frames left the agent no way to log in again");
        }
        if (!asked) {
            QAction* connect = program->connectWindow.action(agent::menu::kMnuConnexion);
            QAction* logOff = program->connectWindow.action(agent::menu::kMnuDeconnexion);
            if (program->frmCloseSocket.isVisible()) {
                program->frmCloseSocket.CdeOk()->click();
                asked = true;
            } else if (connect && connect->isEnabled()) {
                connect->trigger();
                asked = true;
            } else if (!loggedOff && logOff && logOff->isEnabled()) {
                logOff->trigger();
                loggedOff = true;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

int oneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool handleBetween = data[0] & 0x80;
    const QByteArray cut = QByteArray(1, char(data[0])) + framesOf(fuzz::bytes(data + 1, size - 1));
    const QList<QByteArrayView> parts = fuzz::pieces(cut);
    if (const QPointer<link::FrmWinsock> w = loggedInWindow())
        arrive(w, parts, handleBetween);
    // Timers that fell due, and what the program's sockets have to say.
    QCoreApplication::processEvents();
    clearCalls();
    if (!loggedInWindow())
        logInAgain();
    return 0;
}

// The pauses of a log-in (the wait for a text-style server, the connect command's and the
// reconnection's delays) at a millisecond: logging in again after the frames ended a session
// costs what the program does, not what it waits.
foundation::Durations quickLogIns()
{
    foundation::Durations d = test::fastDurations();
    d.loginPause = 1;
    d.connectDelay = 1;
    d.reconnectFirst = 1;
    d.reconnectMax = 1;
    return d;
}

void typeWhereEmpty(QLineEdit& field, const QString& text)
{
    if (field.text().trimmed().isEmpty())
        QTest::keyClicks(&field, text);
}

// The program and the script's thread are still running when the driver is done, so the
// process ends here, once the leak check has run: libFuzzer ends a finished run with exit(),
// the seeds' test returns its verdict.
[[noreturn]] void endWith(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    __lsan_do_leak_check();
#endif
#endif
    std::_Exit(status);
}

// libFuzzer ends some runs with exit() and a status (a run of several workers that found a
// fault among them): the process ends with that status.
void endAtOnce(int status, void*)
{
    endWith(status);
}

} // namespace

// The font library keeps its caches for the life of the process: no leak of the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv)
{
    fuzz::initialised(&argc, &argv);
    test::ProgramHarness harness(quickLogIns());
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        if (!s.logIn())
            fuzz::broken("the program did not log in");
        ++logIns;
        p.post([&p, &argc, &argv] {
            program = &p.windows();
            // The agent answers a window that waits, in the window's own loop: the identification
            // is confirmed, once the agent has typed the station's mailbox, code and line where
            // the window leaves them empty (closing it would end the program; the window never
            // shows a stored code, and a log-in the frames turned to asking for it takes the code
            // typed); any other window is closed from its frame.
            QTimer* agent = new QTimer(QCoreApplication::instance());
            QObject::connect(agent, &QTimer::timeout, [] {
                QWidget* shown = QApplication::activeModalWidget();
                if (auto* identification = qobject_cast<foundation::UtilisateurWindow*>(shown)) {
                    typeWhereEmpty(identification->NameBv(), QStringLiteral("101"));
                    typeWhereEmpty(identification->MotPasse(), QStringLiteral("8642"));
                    if (identification->TxtLineName().isVisible())
                        typeWhereEmpty(identification->TxtLineName(), QStringLiteral("201"));
                    identification->CdeOk().click();
                } else if (auto* dialog = qobject_cast<QDialog*>(shown)) {
                    dialog->close();
                }
            });
            agent->start(5);
            on_exit(endAtOnce, nullptr);
            endWith(LLVMFuzzerRunDriver(&argc, &argv, oneInput));
        });
        // The server takes what the program sends, and answers its log-ins.
        for (int connections = s.server.connectionCount();;) {
            s.server.waitForBytes(1, 100);
            if (s.server.connectionCount() != connections) {
                connections = s.server.connectionCount();
                if (!s.server.expect(test::loginBurst(), 15000)) {
                    std::fprintf(stderr, "%s\n", qPrintable(s.server.lastError()));
                    fuzz::broken("the program's second log-in was not as the first");
                }
                s.server.sendFrame(3, test::kAcceptance);
                ++logIns;
            }
            s.server.takeReceived();
        }
    });
    return 0;
}
