// A business application in a process of its own, for the tests of the program's classes on
// the bus. It registers a callback object through API and speaks line by line:
//   vylclient <bus address> [--introspect]: with --introspect it first reads the program's API
//           object as a client that builds its calls from introspection does, and ends with
//           code 5 when ConnexionInformatique(o) -> i is not there;
//   stdout: "INTROSPECTED" once it has read it, "SLOT n", "EVT <text>" for each event,
//           "RESULT <b>" after a command, "DIALED <n>", "RELEASE" when the program drops it;
//   stdin:  "CMD <text>" sends a command, "DIAL <number>", "CRM <ref>|<name>|<first name>|
//           <company>|<id1>|<id2>|<id3>" (answered "CRM done"), "FAIL" or "CANT" makes the next
//           event fail with a generic error or with the refusal that keeps the slot, "SLOW <ms>"
//           makes every later event take that long before the program has its answer (a busy
//           application, which takes its events one after the other; "SLOW 0" ends it),
//           "MUTE" leaves every later event unanswered, "HELD <text>" written as it comes (all
//           three answered "OK"), "QUIT".
#include "common/automation.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <cstdio>
#include <deque>
#include <unistd.h>

namespace automation = dalvora::common::automation;

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

class Callback : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    enum class Next { Take, Fail, CantCallOut };
    Next next = Next::Take;
    int takeMs = 0;
    bool mute = false;

public Q_SLOTS:
    void SendOCX(const QString& message)
    {
        if (mute) {
            setDelayedReply(true);
            say(QStringLiteral("HELD ") + message);
            return;
        }
        if (takeMs > 0) {
            // The answer leaves once the time is up, counted from the answer before when one
            // was still being worked on; the client's own loop goes on meanwhile.
            setDelayedReply(true);
            m_working.push_back({message, QDBusContext::message(), connection()});
            if (m_working.size() == 1)
                workOnFirst();
            return;
        }
        const Next n = next;
        next = Next::Take;
        if (n == Next::Fail) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("client en panne"));
            return;
        }
        if (n == Next::CantCallOut) {
            sendErrorReply(QLatin1String(automation::kErrorCantCallOut), QStringLiteral("appel en cours"));
            return;
        }
        say(QStringLiteral("EVT ") + message);
    }
    void Release() { say(QStringLiteral("RELEASE")); }

private:
    struct Event {
        QString message;
        QDBusMessage request;
        QDBusConnection bus;
    };
    void workOnFirst()
    {
        QTimer::singleShot(takeMs, this, [this] {
            Event done = m_working.front();
            m_working.pop_front();
            say(QStringLiteral("EVT ") + done.message);
            done.bus.send(done.request.createReply());
            if (!m_working.empty())
                workOnFirst();
        });
    }
    std::deque<Event> m_working;
};

QDBusMessage call(const char* path, const char* interface, const QString& method, const QVariantList& args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(automation::kBusName), QLatin1String(path),
                                                    QLatin1String(interface), method);
    m.setArguments(args);
    return m;
}

// The call, with this client's events served while it waits. Not QDBus::BlockWithGui: with
// the Qt of Debian 12 its wait can miss an answer that comes back at once, and never end.
QDBusMessage waitFor(QDBusConnection& bus, const QDBusMessage& message)
{
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, 30000));
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return watcher.reply();
}

// ConnexionInformatique(o) -> i as the introspection of the API object shows it.
bool introspectionOffersRegistration(const QString& xml)
{
    QXmlStreamReader r(xml);
    QString interface;
    bool inside = false;
    QString in;
    QString out;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("method") && inside) {
            if (in == QLatin1String("o") && out == QLatin1String("i"))
                return true;
            inside = false;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = r.attributes().value(QStringLiteral("name")).toString();
        if (r.name() == QLatin1String("interface")) {
            interface = name;
        } else if (r.name() == QLatin1String("method")) {
            inside = interface == QLatin1String(automation::kApiInterface) && name == QLatin1String("ConnexionInformatique");
            in.clear();
            out.clear();
        } else if (r.name() == QLatin1String("arg") && inside) {
            const QString type = r.attributes().value(QStringLiteral("type")).toString();
            (r.attributes().value(QStringLiteral("direction")) == QLatin1String("out") ? out : in) += type;
        }
    }
    return false;
}

// The program owns its name a moment before its objects are all exported: asked again until
// the member shows, 15 s at most.
bool introspect(QDBusConnection& bus)
{
    for (int attempt = 0; attempt < 150; ++attempt) {
        const QDBusMessage reply = waitFor(
            bus, QDBusMessage::createMethodCall(QLatin1String(automation::kBusName), QLatin1String(automation::kApiPath),
                                                QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                QStringLiteral("Introspect")));
        if (reply.type() == QDBusMessage::ReplyMessage
            && introspectionOffersRegistration(reply.arguments().value(0).toString()))
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), QStringLiteral("client"));
    if (!bus.isConnected())
        return 3;
    Callback callback;
    const QString path = QStringLiteral("/ClassVYL");
    bus.registerObject(path, QLatin1String(automation::kCallbackInterface), &callback,
                       QDBusConnection::ExportAllSlots);
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("--introspect")) {
        if (!introspect(bus))
            return 5;
        say(QStringLiteral("INTROSPECTED"));
    }
    const QDBusMessage slot = waitFor(bus, call(automation::kApiPath, automation::kApiInterface,
                                                QStringLiteral("ConnexionInformatique"),
                                                {QVariant::fromValue(QDBusObjectPath(path))}));
    if (slot.type() != QDBusMessage::ReplyMessage)
        return 4;
    const int id = slot.arguments().value(0).toInt();
    say(QStringLiteral("SLOT %1").arg(id));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    bool closed = false;
    const auto handle = [&](const QString& line) {
        if (line == QLatin1String("QUIT")) {
            input.setEnabled(false);
            waitFor(bus, call(automation::kApiPath, automation::kApiInterface, QStringLiteral("DeconnexionInformatique"),
                              {id}));
            app.quit();
        } else if (line.startsWith(QLatin1String("CMD "))) {
            // While the command runs, the program's events to this client are served.
            const QDBusMessage r = waitFor(bus, call(automation::kApiPath, automation::kApiInterface,
                                                     QStringLiteral("MessageOCXVYL"), {line.mid(4)}));
            say(QStringLiteral("RESULT ") + r.arguments().value(0).toString());
        } else if (line.startsWith(QLatin1String("DIAL "))) {
            const QDBusMessage r = waitFor(bus, call(automation::kDialPath, automation::kDialInterface,
                                                     QStringLiteral("Dialing"), {line.mid(5)}));
            say(QStringLiteral("DIALED ") + r.arguments().value(0).toString());
        } else if (line.startsWith(QLatin1String("CRM "))) {
            const QStringList f = line.mid(4).split(u'|');
            if (f.size() != 7)
                return;
            QVariantList args{f[0].toInt()};
            for (int i = 1; i < 7; ++i)
                args << f[i];
            waitFor(bus,
                    call(automation::kDialPath, automation::kDialInterface, QStringLiteral("CRM_Identification"), args));
            say(QStringLiteral("CRM done"));
        } else if (line == QLatin1String("FAIL")) {
            callback.next = Callback::Next::Fail;
            say(QStringLiteral("OK"));
        } else if (line == QLatin1String("CANT")) {
            callback.next = Callback::Next::CantCallOut;
            say(QStringLiteral("OK"));
        } else if (line.startsWith(QLatin1String("SLOW "))) {
            callback.takeMs = line.mid(5).toInt();
            say(QStringLiteral("OK"));
        } else if (line == QLatin1String("MUTE")) {
            callback.mute = true;
            say(QStringLiteral("OK"));
        }
    };
    // Several lines may come in one read: each is handled in turn.
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            closed = true;
        } else {
            pending.append(buffer, qsizetype(n));
        }
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            handle(line);
        }
        if (closed)
            handle(QStringLiteral("QUIT"));
    });
    return app.exec();
}

#include "vylclient.moc"
