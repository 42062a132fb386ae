#include "platform/buscall.h"

#include "platform/clock.h"

#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <deque>

namespace dalvora::platform {

QDBusMessage callWithEvents(const WaitSite& site, const QDBusConnection& bus, const QDBusMessage& message, int timeoutMs)
{
    QDBusConnection connection(bus);
    QDBusPendingCallWatcher answer(connection.asyncCall(message, timeoutMs));
    if (!answer.isFinished() && !ProgramEnd::asked()) {
        const NestedWaits::Scope wait(site, NestedWaits::Kind::Events);
        QEventLoop loop;
        QObject::connect(&answer, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // The agent's clicks wait too, as they always did while another program answered.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return answer.reply();
}

namespace {
// The text of the bus's own NoReply error, which a call past its timeout is answered with.
const QString kNoReply = QStringLiteral(
    "Did not receive a reply. Possible causes include: the remote application did not send a reply, the message bus "
    "security policy blocked the reply, the reply timeout expired, or the network connection was broken.");
} // namespace

struct PacedCalls::State {
    struct Call {
        quint64 id;
        Answer onAnswer;
    };

    State(const QDBusConnection& connection, int ms) : bus(connection), timeout(ms) { watch->setSingleShot(true); }
    ~State()
    {
        // It may be the watch's own signal that ends the state.
        watch->disconnect();
        watch->stop();
        watch->deleteLater();
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Restarts the watch for the oldest call still unanswered.
    void watchFirst()
    {
        if (waiting.empty())
            watch->stop();
        else
            watch->start(timeout);
    }

    QDBusConnection bus;
    int timeout;
    QTimer* watch = new QTimer;
    // Unanswered, in the order sent.
    std::deque<Call> waiting;
    quint64 nextId = 0;
};

PacedCalls::PacedCalls(const QDBusConnection& bus, int timeoutMs) : m_state(std::make_shared<State>(bus, timeoutMs))
{
    QObject::connect(m_state->watch, &QTimer::timeout, m_state->watch,
                     [weak = std::weak_ptr<State>(m_state)] {
                         if (const std::shared_ptr<State> state = weak.lock(); state && !state->waiting.empty())
                             settle(state, state->waiting.front().id, nullptr);
                     });
}

PacedCalls::~PacedCalls() = default;

void PacedCalls::call(const QDBusMessage& message, Answer onAnswer)
{
    State& s = *m_state;
    const quint64 id = s.nextId++;
    // The bus's own timeout only frees what a partner never answers: every call ahead of this
    // one may take its whole time first.
    const qint64 latest = qint64(s.timeout) * qint64(s.waiting.size() + 2);
    s.waiting.push_back({id, std::move(onAnswer)});
    if (s.waiting.size() == 1)
        s.watchFirst();
    auto* answer = new QDBusPendingCallWatcher(s.bus.asyncCall(message, int(std::min<qint64>(latest, INT_MAX - 1))));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer,
                     [weak = std::weak_ptr<State>(m_state), id](QDBusPendingCallWatcher* pending) {
                         pending->deleteLater();
                         if (const std::shared_ptr<State> state = weak.lock()) {
                             const QDBusMessage reply = pending->reply();
                             settle(state, id, &reply);
                         }
                     });
}

void PacedCalls::settle(const std::shared_ptr<State>& state, quint64 id, const QDBusMessage* reply)
{
    const auto found = std::find_if(state->waiting.begin(), state->waiting.end(),
                                    [id](const State::Call& c) { return c.id == id; });
    // Already told: its timeout came first.
    if (found == state->waiting.end())
        return;
    const bool first = found == state->waiting.begin();
    const Answer onAnswer = std::move(found->onAnswer);
    state->waiting.erase(found);
    if (first)
        state->watchFirst();
    // Last: the answer may end the owner, and this object with it.
    onAnswer(reply ? *reply : QDBusMessage::createError(QDBusError::NoReply, kNoReply));
}

} // namespace dalvora::platform
