#pragma once
// The whole program built in this test process with its real windows, driven by a script on
// a thread of its own. The program keeps the main thread with its nested waits (the
// connection, the modal questions), while the script waits on the fake server, reads the
// program's state through gui() and clicks through post().
#include "app/program.h"
#include "tests/support/fastdurations.h"
#include "tests/support/privatebus.h"
#include "tests/support/tempprogramfolder.h"

#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/userquestions.h"

#include <condition_variable>
#include <mutex>

namespace dalvora::test {

// The questions and messages of the program: recorded, and answered with `answer`.
class RecordedQuestions final : public foundation::UserQuestions {
public:
    void errorMessage(const platform::WaitSite&, const QString& text, const QString& title) override;
    void message(const platform::WaitSite&, const QString& text, const QString& title) override;
    // Recorded as a message, and among the information boxes.
    void information(const platform::WaitSite&, const QString& text, const QString& title) override;
    bool yesNoQuestion(const platform::WaitSite&, const QString& text, const QString& title) override;
    // Recorded as a question, and among the critical ones.
    bool criticalQuestion(const platform::WaitSite&, const QString& text, const QString& title) override;
    QStringList shown() const;
    QStringList informationBoxes() const;
    QStringList criticalQuestions() const;
    bool answer = true;

    // The next yes/no question stays open as a box does, the program's events running, until
    // the script answers it.
    void holdNextQuestion();
    // On the script's thread: true once the held question is open.
    bool waitForHeldQuestion(int timeoutMs = 5000);
    // On the script's thread: the held question closes with that answer.
    void answerHeldQuestion(bool heldAnswer);

private:
    enum class Hold { None, Asked, Open, Answered };
    mutable std::mutex m_mutex;
    std::condition_variable m_holdChanged;
    Hold m_hold = Hold::None;
    bool m_heldAnswer = false;
    QStringList m_shown;
    QStringList m_informationBoxes;
    QStringList m_critical;
};

class ProgramScript;

class ProgramHarness final : public app::ProgramHost {
public:
    // durations: the program's pauses, those of the tests unless a run needs others.
    explicit ProgramHarness(const foundation::Durations& durations = fastDurations());
    ~ProgramHarness() override;

    TempProgramFolder& folder() { return m_folder; }
    const TempProgramFolder& folder() const { return m_folder; }
    RecordedQuestions& recordedQuestions() { return m_questions; }

    // Runs script on its own thread; the script calls ProgramScript::start() once it has
    // written the program folder's files. Returns the program's exit code once the script has
    // ended and the program has been taken down. A second run starts afresh on the same folder.
    int execute(const std::function<void(ProgramScript&)>& script, const QString& commandLine = {});

    int run(app::ProgramWindows& windows) override;
    void end(int code) override;
    // Recorded and answered, unless the run is the binary's own.
    foundation::UserQuestions* questions() override { return m_asTheBinary ? nullptr : &m_questions; }
    // The run as the binary makes it: the program's own message boxes, in the application's
    // own event loop (QApplication::exec), whose end Qt may ask for without the program.
    void runAsTheBinary() { m_asTheBinary = true; }
    // The program's classes for business applications live on a bus of the test's own.
    QString applicationBusAddress() const override { return m_bus.address(); }
    // The program's pauses shortened, its listeners on free ports: the tests run side by side.
    foundation::Durations durations() const override { return m_durations; }
    app::ListenerPorts listenerPorts() const override
    {
        return {.local = {.applicationReceive = 0, .applicationSend = 0, .simulatedLine = 0}, .boardDatagrams = 0};
    }

private:
    friend class ProgramScript;
    struct Shared;
    int runApplicationLoop(app::ProgramWindows& windows);

    foundation::Durations m_durations;
    TempProgramFolder m_folder;
    PrivateBus m_bus;
    RecordedQuestions m_questions;
    bool m_asTheBinary = false;
    std::unique_ptr<Shared> m_shared;
};

class ProgramScript {
public:
    // Builds and starts the program on the main thread; false when it ended at once.
    bool start();
    app::ProgramWindows& windows();

    // Runs f on the main thread and waits for it: for reads of the program's state.
    void gui(const std::function<void()>& f);
    template <typename T>
    T read(const std::function<T()>& f)
    {
        T value{};
        gui([&] { value = f(); });
        return value;
    }
    // Queues f on the main thread without waiting: for clicks, which may start nested waits.
    void post(std::function<void()> f);
    // Polls condition on the main thread until it holds or the time is up.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
    // The program asked to end, or its event loop ended without it.
    bool ended() const;
    // The desktop's request to end, as the real program hears it on SIGTERM; true when the
    // program then asked to end with 0 within the time.
    bool close(int timeoutMs = 15000);

private:
    friend class ProgramHarness;
    explicit ProgramScript(ProgramHarness& harness) : m_harness(harness) {}
    ProgramHarness& m_harness;
};

} // namespace dalvora::test
