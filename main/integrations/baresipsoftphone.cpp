/*
 * Drives baresip over one socket and keeps a table of lines that mirrors its calls. Commands leave
 * through command, which files a callback under a token; received splits the incoming bytes into
 * messages, and take hands each one to the callback of its token or to the event handling. Call
 * events change a line through setState, and report queues a notice that deliver passes on later
 * from a timer, after the table has changed. Of the commands, only those sent through ask wait for
 * their answer.
 */
#include "integrations/baresipsoftphone.h"

#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "platform/numbers.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace dalvora::integrations {

namespace {

const QString kTrace = QStringLiteral(" Softphone : ");

// The user part of a SIP URI, which is the number the program shows.
QString numberOf(const QString& uri)
{
    // For sip:200@pbx the scheme goes first, leaving 200@pbx, and the cut at the @ leaves 200. A
    // text that does not start with sip keeps its colon, and one without an @ is returned whole.
    QString rest = uri;
    if (const qsizetype colon = rest.indexOf(QLatin1Char(':')); colon >= 0 && rest.startsWith(QLatin1String("sip")))
        rest = rest.mid(colon + 1);
    const qsizetype at = rest.indexOf(QLatin1Char('@'));
    return at >= 0 ? rest.left(at) : rest;
}

struct Account {
    QString aor;
    QString status; // the registration columns, colours removed
};

// The accounts of the answer to "reginfo", one line each: "> aor status" for the current
// one, "  aor status" for the others.
QList<Account> accountsOf(const QString& reginfo)
{
    // The colour codes are removed before the lines are matched, because they would end up inside
    // the captured columns or hide the two leading characters the pattern needs. A row such as ">
    // sip:10@pbx OK" gives the address sip:10@pbx and the status OK; rows of another shape, such
    // as blank ones, are skipped.
    static const QRegularExpression colours(QStringLiteral("\x1b\\[[0-9;]*m"));
    static const QRegularExpression line(QStringLiteral("^[> ] (\\S+)\\s*(.*)$"));
    QList<Account> accounts;
    QString text = reginfo;
    text.remove(colours);
    for (const QString& row : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(row);
        if (m.hasMatch())
            accounts.append({m.captured(1), m.captured(2).trimmed()});
    }
    return accounts;
}

// An account without a registrar ("regint=0") reaches its peers directly: it is as ready
// as a registered one.
qint32 registrationOf(const QString& status)
{
    // The order matters only for a status holding both marks: OK wins over zzz. Any other text
    // that is not empty counts as a failure.
    if (status.isEmpty() || status.contains(QLatin1String("OK")))
        return kRegistered;
    if (status.contains(QLatin1String("zzz")))
        return kRegistering;
    return kRegistrationFailed;
}

} // namespace

BaresipSoftphone::BaresipSoftphone(std::unique_ptr<QTcpSocket> socket, SoftphoneEvents& events,
                                   const foundation::Logs& logs, int commandTimeout, QObject* parent)
    : QObject(parent), m_socket(std::move(socket)), m_events(&events), m_logs(logs), m_commandTimeout(commandTimeout)
{
    // Commands are small and each one waits for the one before: none waits for an ack.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &BaresipSoftphone::received);
    // A closed connection is reported as an exit with code 1, unless an exit has already been
    // recorded.
    connect(m_socket.get(), &QTcpSocket::disconnected, this,
            [this] { exited(1, QStringLiteral("connexion de controle fermee")); });
}

BaresipSoftphone::~BaresipSoftphone()
{
    // The signals are cut before the abort, which would otherwise emit disconnected and call
    // exited on an object being destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

// After this no handler is called again: waiting notices are dropped, report ignores new ones, and
// a deliver loop in progress stops at its next check of m_events.
void BaresipSoftphone::detach()
{
    m_events = nullptr;
    m_reports.clear();
}

QString BaresipSoftphone::command(const QString& name, const QString& params, Answer answer)
{
    // Without a connection the callback is never run, so a caller that needs an outcome must not
    // rely on it alone. The empty return tells this case apart, since real tokens start at "1".
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return {};
    const QString token = QString::number(m_nextToken++);
    QJsonObject json{{QStringLiteral("command"), name}, {QStringLiteral("token"), token}};
    if (!params.isEmpty())
        json.insert(QStringLiteral("params"), params);
    // The callback is filed before the bytes are sent, so an answer finds it whenever it is read.
    // Commands sent without one get no entry, and take drops their answers.
    if (answer)
        m_answers.emplace(token, std::move(answer));
    m_socket->write(netstring(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    // Flushing hands the bytes to the system now rather than at the next turn of the event loop,
    // which ask does not wait for.
    m_socket->flush();
    return token;
}

// The callback writes to local variables of this call, so it must not outlive it: it is either
// consumed by the answer or erased after a timeout. An empty result covers a refusal, a timeout
// and a lost connection; only a refusal also stores its text in m_refusal.
std::optional<QString> BaresipSoftphone::ask(const QString& name)
{
    bool answered = false;
    std::optional<QString> result;
    const QString token = command(name, {}, [&](bool ok, const QString& data) {
        answered = true;
        if (ok)
            result = data;
        else
            // A baresip without the module of its commands answers "command not found".
            m_refusal = data.trimmed();
    });
    // The answer is waited for on the socket itself: nothing else of the program runs
    // meanwhile, and the events that come before it are reported afterwards.
    const QDeadlineTimer deadline(m_commandTimeout);
    QPointer<BaresipSoftphone> alive(this);
    // Each pass waits for the time that remains, so unrelated events cannot extend the total
    // beyond the limit. One read may bring several messages, or none that answers this command,
    // hence the loop.
    while (!answered && m_socket->state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        if (m_socket->waitForReadyRead(int(deadline.remainingTime())))
            received();
        // The members are gone if the object was released meanwhile, so the loop must leave before
        // it tests the socket again.
        if (!alive)
            return std::nullopt;
    }
    if (!answered) {
        m_logs.TraceInfo(kTrace + QStringLiteral("pas de reponse a ") + name);
        m_answers.erase(token); // a late answer must not reach this frame's variables
    }
    return result;
}

QStringList BaresipSoftphone::accountList()
{
    QStringList names;
    if (const std::optional<QString> reginfo = ask(QStringLiteral("reginfo"))) {
        for (const Account& account : accountsOf(*reginfo))
            names.append(account.aor);
    }
    return names;
}

// The account must match the listed address exactly. An unknown account and a query without an
// answer both give no value, so callers cannot tell them apart from the result.
std::optional<qint32> BaresipSoftphone::registrationState(const QString& account)
{
    const std::optional<QString> reginfo = ask(QStringLiteral("reginfo"));
    if (!reginfo)
        return std::nullopt;
    for (const Account& a : accountsOf(*reginfo)) {
        if (a.aor == account)
            return registrationOf(a.status);
    }
    return std::nullopt;
}

// True means that the line has a call id and the request was issued, not that baresip has
// confirmed it. The command that follows relies on baresip handling the two in the order they were
// sent.
bool BaresipSoftphone::current(qint32 index)
{
    if (!valid(index) || m_lines[size_t(index)].callId.isEmpty())
        return false;
    command(QStringLiteral("callfind"), m_lines[size_t(index)].callId);
    return true;
}

// The active line is the one the agent talks on: a held line that becomes active is resumed.
void BaresipSoftphone::selectLine(qint32 index)
{
    if (!valid(index))
        return;
    // The line becomes active even when it has no call. In that case current returns false and
    // nothing is sent.
    m_active = index;
    if (current(index) && m_lines[size_t(index)].state == linestate::kHeld)
        toggleHold(index);
}

void BaresipSoftphone::hold()
{
    if (current(m_active))
        toggleHold(m_active);
}

// The index must be valid and its call already selected through current, since the command itself
// names no call.
void BaresipSoftphone::toggleHold(qint32 index)
{
    const bool held = m_lines[size_t(index)].state == linestate::kHeld;
    // The id is remembered because the line may have ended and taken another call by the time the
    // answer comes; that call's state must not be changed. The state moves only once baresip has
    // accepted the command.
    const QString callId = m_lines[size_t(index)].callId;
    command(held ? QStringLiteral("resume") : QStringLiteral("hold"), {}, [this, index, held, callId](bool ok, const QString&) {
        if (ok && m_lines[size_t(index)].callId == callId)
            setState(index, held ? linestate::kConnected : linestate::kHeld);
    });
}

void BaresipSoftphone::answer(qint32 index)
{
    // The selection is tested last because it sends a command, which should happen only for a line
    // that is really ringing.
    if (!valid(index) || m_lines[size_t(index)].state != linestate::kRinging || !current(index))
        return;
    m_active = index;
    command(QStringLiteral("accept"));
}

void BaresipSoftphone::dial(const QString& number, const QString&)
{
    // A call is refused when every line is in use or the number is empty, and the table is left as
    // it was.
    const qint32 index = freeLine();
    if (index < 0 || number.isEmpty()) {
        m_logs.TraceInfo(kTrace + QStringLiteral("appel refuse ") + number);
        return;
    }
    Line& line = m_lines[size_t(index)];
    // The line is reset before use because a closed call leaves its number behind. It then stays
    // in the dialling state without an id, which is how pendingDial finds it when the first event
    // of the call arrives.
    line = Line{.callId = {}, .peer = {}, .number = number, .state = linestate::kIdle};
    m_active = index;
    setState(index, linestate::kDialling);
    command(QStringLiteral("dial"), number, [this, index](bool ok, const QString& data) {
        Line& l = m_lines[size_t(index)];
        // A refusal frees the line only while it is still waiting for its id. Once an event has
        // given it one, or has moved it out of dialling, the call events decide its state.
        if (ok || !l.callId.isEmpty() || l.state != linestate::kDialling)
            return;
        m_logs.TraceInfo(kTrace + QStringLiteral("appel refuse ") + l.number + QStringLiteral(" : ") + data.trimmed());
        setState(index, linestate::kIdle);
    });
}

void BaresipSoftphone::hangUp(qint32 index)
{
    if (!valid(index))
        return;
    const Line& line = m_lines[size_t(index)];
    // A call just dialled is baresip's current call until its id comes.
    if (current(index) || line.state == linestate::kDialling)
        command(QStringLiteral("hangup"));
}

void BaresipSoftphone::transfer(qint32 heldIndex, qint32 activeIndex)
{
    // baresip transfers blind only: the held party is sent to the active party, whose call
    // then ends here.
    if (!valid(activeIndex) || m_lines[size_t(activeIndex)].peer.isEmpty() || !current(heldIndex))
        return;
    command(QStringLiteral("transfer"), m_lines[size_t(activeIndex)].peer);
    if (current(activeIndex))
        command(QStringLiteral("hangup"));
}

void BaresipSoftphone::received()
{
    const QByteArrayList payloads = m_reader.feed(m_socket->readAll());
    for (const QByteArray& payload : payloads)
        take(payload);
    // Messages that were complete before the bad frame are handled first. After it the framing can
    // no longer be followed, so the connection is given up.
    if (m_reader.failed()) {
        m_logs.TraceInfo(kTrace + QStringLiteral("trame de controle invalide, connexion fermee"));
        // The exit is recorded before the abort, because the abort emits disconnected and exited
        // keeps only the first reason it gets.
        exited(1, QStringLiteral("trame de controle invalide"));
        m_socket->abort();
    }
}

void BaresipSoftphone::take(const QByteArray& payload)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    // A message that is not a JSON object is skipped and the connection goes on. The trace takes
    // at most its first 200 bytes.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_logs.TraceInfo(kTrace + QStringLiteral("message ignore ") + QString::fromUtf8(payload.left(200)));
        return;
    }
    const QJsonObject json = document.object();
    if (json.value(QStringLiteral("response")).toBool()) {
        const auto it = m_answers.find(json.value(QStringLiteral("token")).toString());
        // No entry means that the command had no callback or that ask stopped waiting for it.
        if (it == m_answers.end())
            return;
        // The callback is moved out and its entry erased before it runs, so it may send further
        // commands that change the map.
        const Answer answer = std::move(it->second);
        m_answers.erase(it);
        answer(json.value(QStringLiteral("ok")).toBool(), json.value(QStringLiteral("data")).toString());
        return;
    }
    if (!json.value(QStringLiteral("event")).toBool())
        return;
    const QString type = json.value(QStringLiteral("type")).toString();
    const QString account = json.value(QStringLiteral("accountaor")).toString();
    if (type == QLatin1String("REGISTER_OK")) {
        report([account](SoftphoneEvents& e) { e.OnRegistrationEvent(account, kRegistered); });
    } else if (type == QLatin1String("REGISTER_FAIL")) {
        report([account](SoftphoneEvents& e) { e.OnRegistrationEvent(account, kRegistrationFailed); });
    } else if (type == QLatin1String("UNREGISTERING")) {
        report([account](SoftphoneEvents& e) { e.OnUnregistrationEvent(account, unregistration::kSuccessful); });
    } else if (type == QLatin1String("SHUTDOWN") || type == QLatin1String("EXIT")) {
        exited(0, type);
    } else if (json.value(QStringLiteral("class")).toString() == QLatin1String("call")) {
        callEvent(type, json);
    }
}

void BaresipSoftphone::callEvent(const QString& type, const QJsonObject& event)
{
    const QString callId = event.value(QStringLiteral("id")).toString();
    // Lines without a call also have an empty id, so an event without one would match such a line
    // in lineOf.
    if (callId.isEmpty())
        return;
    const QString peer = event.value(QStringLiteral("peeruri")).toString();
    const bool outgoing = event.value(QStringLiteral("direction")).toString() == QLatin1String("outgoing");
    qint32 index = lineOf(callId);
    if (index < 0) {
        // A new call: an incoming one takes a free line, an outgoing one the line it was
        // dialled on. A call that came any other way is none of the program's.
        if (type == QLatin1String("CALL_INCOMING") && !outgoing)
            index = freeLine();
        else if (outgoing)
            index = pendingDial();
        if (index < 0)
            return;
        Line& line = m_lines[size_t(index)];
        line.callId = callId;
        line.peer = peer;
        // An outgoing call keeps the number as it was dialled; an incoming one takes it from the
        // caller's address, replacing what an earlier call left on the line.
        if (line.number.isEmpty() || !outgoing)
            line.number = numberOf(peer);
    }
    // Other call events leave the state alone, but may already have given a dialled line its id
    // above.
    if (type == QLatin1String("CALL_INCOMING"))
        setState(index, linestate::kRinging);
    else if (type == QLatin1String("CALL_ESTABLISHED"))
        setState(index, linestate::kConnected);
    else if (type == QLatin1String("CALL_CLOSED")) {
        // Clearing the id and setting the line idle together make it free again. The number stays,
        // so that the notice of the end can still carry it.
        m_lines[size_t(index)].callId.clear();
        m_lines[size_t(index)].peer.clear();
        setState(index, linestate::kIdle);
    }
}

void BaresipSoftphone::setState(qint32 index, qint32 state)
{
    Line& line = m_lines[size_t(index)];
    line.state = state;
    // The notice is delivered later, when the line may already hold another call, so it carries
    // copies of the values as they are now.
    const QString number = line.number;
    report([index, state, number](SoftphoneEvents& e) { e.OnLineStateEvent(index, state, number); });
}

qint32 BaresipSoftphone::lineOf(const QString& callId) const
{
    for (qint32 i = 0; i < kSoftphoneLines; ++i) {
        if (m_lines[size_t(i)].callId == callId)
            return i;
    }
    return -1;
}

qint32 BaresipSoftphone::freeLine() const
{
    for (qint32 i = 0; i < kSoftphoneLines; ++i) {
        // Both conditions are needed: a line just dialled has no id yet but is not idle. The
        // lowest free line is taken.
        if (m_lines[size_t(i)].callId.isEmpty() && m_lines[size_t(i)].state == linestate::kIdle)
            return i;
    }
    return -1;
}

qint32 BaresipSoftphone::pendingDial() const
{
    for (qint32 i = 0; i < kSoftphoneLines; ++i) {
        if (m_lines[size_t(i)].callId.isEmpty() && m_lines[size_t(i)].state == linestate::kDialling)
            return i;
    }
    return -1;
}

// Only the first exit is reported. When baresip announces SHUTDOWN and the connection then closes,
// the program sees code 0 and not the later code 1.
void BaresipSoftphone::exited(qint32 code, const QString& text)
{
    if (m_exited)
        return;
    m_exited = true;
    report([code, text](SoftphoneEvents& e) { e.OnExit(code, text); });
}

// Events reach the program from the event loop, never from inside a socket signal or a
// command, so that their handlers may release this object or wait.
void BaresipSoftphone::report(std::function<void(SoftphoneEvents&)> event)
{
    if (!m_events)
        return;
    m_reports.push_back(std::move(event));
    // One timer serves all the notices queued before it fires, and they go out in the order they
    // were made.
    if (m_deliveryQueued)
        return;
    m_deliveryQueued = true;
    QTimer::singleShot(0, this, &BaresipSoftphone::deliver);
}

void BaresipSoftphone::deliver()
{
    // The flag is cleared before any handler runs, so a notice made while a handler runs its own
    // event loop gets a timer of its own and does not wait for that handler to return.
    m_deliveryQueued = false;
    // A handler may release this object and run the event loop before it returns.
    QPointer<BaresipSoftphone> alive(this);
    while (m_events && !m_reports.empty()) {
        // The notice leaves the queue before it is called, because the handler may detach, which
        // clears the queue, or cause a nested delivery, which would otherwise call it again.
        const std::function<void(SoftphoneEvents&)> event = std::move(m_reports.front());
        m_reports.pop_front();
        event(*m_events);
        if (!alive)
            return;
    }
}

std::unique_ptr<SoftphoneRoles> BaresipSoftphoneFactory::create(SoftphoneEvents& events)
{
    const qint64 setting = platform::valInteger(m_settings.LireParam(foundation::sections::kVyl, softphonekeys::kPortZoiper));
    // The range is checked before the conversion, which would wrap: 70000 would become port 4464.
    // Values such as 0 or 70000 use the default port instead.
    const quint16 port = setting > 0 && setting <= 65535 ? quint16(setting) : softphonekeys::kZoiperDefaultPort;
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    // This blocks the caller until the connection is made, fails or times out. On failure the
    // socket is released on return and the null result means that no softphone is available.
    if (!socket->waitForConnected(m_durations.softphoneConnectTimeout)) {
        m_logs.TraceInfo(kTrace + QStringLiteral("pas de controle sur 127.0.0.1:") + QString::number(port) + QStringLiteral(" (")
                         + socket->errorString() + QLatin1Char(')'));
        return nullptr;
    }
    m_logs.TraceInfo(kTrace + QStringLiteral("controle sur 127.0.0.1:") + QString::number(port));
    return std::make_unique<BaresipSoftphone>(std::move(socket), events, m_logs, m_durations.softphoneCommandTimeout);
}

} // namespace dalvora::integrations
