/*
 * Runs the program on the calling thread and a script on a second one, and keeps the two in step.
 * execute() starts the script, waits for its start(), then enters app::runProgram; run() publishes
 * the windows in Shared and turns an event loop that serves the script's queued calls until the
 * script ends. Questions the program asks are recorded, and one may be held open for the script to
 * answer.
 */
#include "programharness.h"

#include "tests/support/eventwait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>

namespace dalvora::test {

void RecordedQuestions::errorMessage(const platform::WaitSite&, const QString& text, const QString& title)
{
    std::lock_guard lock(m_mutex);
    m_shown << title + u'|' + text;
}

void RecordedQuestions::message(const platform::WaitSite&, const QString& text, const QString& title)
{
    std::lock_guard lock(m_mutex);
    m_shown << title + u'|' + text;
}

void RecordedQuestions::information(const platform::WaitSite&, const QString& text, const QString& title)
{
    std::lock_guard lock(m_mutex);
    m_shown << title + u'|' + text;
    m_informationBoxes << title + u'|' + text;
}

bool RecordedQuestions::yesNoQuestion(const platform::WaitSite&, const QString& text, const QString& title)
{
    {
        std::lock_guard lock(m_mutex);
        m_shown << title + u'|' + text;
        // A question raised while another is held finds Open, not Asked, and gets the plain answer
        // at once.
        if (m_hold != Hold::Asked)
            return answer;
        m_hold = Hold::Open;
    }
    m_holdChanged.notify_all();
    // The mutex is free here, since answerHeldQuestion() needs it from the script's thread. After
    // 15 seconds without an answer the plain one is returned, and the state goes back to None
    // either way.
    const bool answered = runEventsUntil([this] {
        std::lock_guard lock(m_mutex);
        return m_hold == Hold::Answered;
    }, 15000);
    std::lock_guard lock(m_mutex);
    m_hold = Hold::None;
    return answered ? m_heldAnswer : answer;
}

void RecordedQuestions::holdNextQuestion()
{
    std::lock_guard lock(m_mutex);
    m_hold = Hold::Asked;
}

bool RecordedQuestions::waitForHeldQuestion(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_holdChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_hold == Hold::Open; });
}

void RecordedQuestions::answerHeldQuestion(bool heldAnswer)
{
    std::lock_guard lock(m_mutex);
    // An answer given before the question is open is dropped, so waitForHeldQuestion() comes
    // first.
    if (m_hold != Hold::Open)
        return;
    m_heldAnswer = heldAnswer;
    m_hold = Hold::Answered;
}

bool RecordedQuestions::criticalQuestion(const platform::WaitSite&, const QString& text, const QString& title)
{
    std::lock_guard lock(m_mutex);
    m_shown << title + u'|' + text;
    m_critical << title + u'|' + text;
    return answer;
}

QStringList RecordedQuestions::criticalQuestions() const
{
    std::lock_guard lock(m_mutex);
    return m_critical;
}

QStringList RecordedQuestions::shown() const
{
    std::lock_guard lock(m_mutex);
    return m_shown;
}

QStringList RecordedQuestions::informationBoxes() const
{
    std::lock_guard lock(m_mutex);
    return m_informationBoxes;
}

// The hand-over between the script's thread and the main thread.
struct ProgramHarness::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool startAsked = false;
    bool running = false;
    bool builtAndEnded = false; // runProgram returned without running
    bool scriptDone = false;
    bool ended = false;
    int exitCode = 0;
    app::ProgramWindows* windows = nullptr;
    QEventLoop* loop = nullptr;
};

ProgramHarness::ProgramHarness(const foundation::Durations& durations)
    : m_durations(durations), m_shared(std::make_unique<Shared>())
{
}

ProgramHarness::~ProgramHarness() = default;

int ProgramHarness::execute(const std::function<void(ProgramScript&)>& script, const QString& commandLine)
{
    m_shared = std::make_unique<Shared>();
    Shared& s = *m_shared;
    ProgramScript context(*this);
    // A QThread, so that the script's sockets have an event dispatcher from the start.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        script(context);
        std::lock_guard lock(s.mutex);
        s.scriptDone = true;
        // With neither a loop nor a running program there is nothing to stop yet: run() will find
        // scriptDone and end by itself.
        if (s.loop)
            QMetaObject::invokeMethod(s.loop, &QEventLoop::quit, Qt::QueuedConnection);
        else if (s.running)
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                      Qt::QueuedConnection);
        s.changed.notify_all();
    }));
    thread->start();
    int code = 0;
    {
        std::unique_lock lock(s.mutex);
        // A script that returns without start() also ends this wait, and the program is then never
        // built.
        s.changed.wait(lock, [&] { return s.startAsked || s.scriptDone; });
    }
    if (s.startAsked) {
        code = app::runProgram(commandLine, *this);
        std::lock_guard lock(s.mutex);
        // run() was never reached, so start() is released here and returns false.
        if (!s.running)
            s.builtAndEnded = true;
        s.changed.notify_all();
    }
    // The main thread serves no events during this wait, so a script whose start() failed must
    // return without gui(), read() or waitFor().
    thread->wait();
    return code;
}

int ProgramHarness::run(app::ProgramWindows& windows)
{
    Shared& s = *m_shared;
    if (m_asTheBinary)
        return runApplicationLoop(windows);
    QEventLoop loop;
    {
        std::lock_guard lock(s.mutex);
        s.windows = &windows;
        s.running = true;
        s.loop = &loop;
        s.changed.notify_all();
        // A quit sent before exec() is lost, so it is queued for the loop's first turn. Checking
        // under the lock that publishes the loop leaves no gap: either the script saw the loop or
        // this sees scriptDone.
        if (s.scriptDone)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    }
    loop.exec();
    // The script has ended: the queued calls it left behind run before the program goes.
    QCoreApplication::processEvents();
    std::lock_guard lock(s.mutex);
    s.loop = nullptr;
    s.windows = nullptr;
    return s.exitCode;
}

int ProgramHarness::runApplicationLoop(app::ProgramWindows& windows)
{
    Shared& s = *m_shared;
    {
        std::lock_guard lock(s.mutex);
        s.windows = &windows;
        s.running = true;
        s.changed.notify_all();
        if (s.scriptDone)
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    for (;;) {
        const int code = QCoreApplication::exec();
        std::lock_guard lock(s.mutex);
        // The exit queued by the script's end is not the program's own, so the code recorded
        // earlier stays.
        if (s.scriptDone)
            break;
        // Ended while the script runs on, as the binary would have ended there: the script
        // sees the end, and its reads are served until it is over.
        s.ended = true;
        s.exitCode = code;
        s.changed.notify_all();
    }
    QCoreApplication::processEvents();
    std::lock_guard lock(s.mutex);
    s.windows = nullptr;
    return s.exitCode;
}

// Records the end without stopping a loop, so the script can still read the windows afterwards.
void ProgramHarness::end(int code)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->ended = true;
    m_shared->exitCode = code;
    m_shared->changed.notify_all();
}

bool ProgramScript::start()
{
    ProgramHarness::Shared& s = *m_harness.m_shared;
    std::unique_lock lock(s.mutex);
    s.startAsked = true;
    s.changed.notify_all();
    s.changed.wait(lock, [&] { return s.running || s.builtAndEnded; });
    return s.running;
}

// To be used between a successful start() and the end of run(); the pointer is null outside that
// span.
app::ProgramWindows& ProgramScript::windows()
{
    std::lock_guard lock(m_harness.m_shared->mutex);
    return *m_harness.m_shared->windows;
}

void ProgramScript::gui(const std::function<void()>& f)
{
    // Called on the main thread itself, this would deadlock.
    QMetaObject::invokeMethod(QCoreApplication::instance(), f, Qt::BlockingQueuedConnection);
}

void ProgramScript::post(std::function<void()> f)
{
    // f may run after the caller has moved on, so what it captures by reference must live that
    // long.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

bool ProgramScript::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // Counts the pauses, not the time the reads take. With 50 ms the condition is read at 0, 20,
    // 40 and 60, then given up; with 0 it is read once.
    for (int waited = 0;; waited += 20) {
        if (read<bool>(condition))
            return true;
        if (waited >= timeoutMs)
            return false;
        QThread::msleep(20);
    }
}

bool ProgramScript::ended() const
{
    std::lock_guard lock(m_harness.m_shared->mutex);
    return m_harness.m_shared->ended;
}

bool ProgramScript::close(int timeoutMs)
{
    // Posted, since nested waits during the closing would hold gui() up past the timeout.
    post([this] { windows().mainWindow.closeRequest(); });
    ProgramHarness::Shared& s = *m_harness.m_shared;
    std::unique_lock lock(s.mutex);
    return s.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return s.ended; }) && s.exitCode == 0;
}

} // namespace dalvora::test
