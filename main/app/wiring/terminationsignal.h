#pragma once
// SIGTERM and SIGINT as a Qt signal: the program ends through its own close instead of
// being killed. blockTermination(), called before any thread starts, leaves both signals to
// the object, which reads them from a signalfd in the event loop.
#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace dalvora::app {

class TerminationSignal : public QObject {
    Q_OBJECT
public:
    // Blocks both signals in the calling thread and in the threads it starts afterwards.
    static bool blockTermination();
    // Built once the application object exists.
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

Q_SIGNALS:
    void terminationRequested();

private:
    void readSignal();
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace dalvora::app
