// Business applications on the bus that take their events at their own pace: a burst of a
// call centre's events reaches each of them whole and in order, however slowly it answers
// within the push's delay, and only the one that never answers loses its slot.
#include "loggedinprogram.h"

#include "platform/cp1252.h"
#include "tests/support/ctiframes.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using namespace dalvora;

namespace {

// The shipped delay for one push, 10 s, cut to a tenth; the applications' paces keep their
// ratio to it.
constexpr int kPushTimeout = 1000;

std::string joined(const QStringList& texts) { return texts.join(u'\n').toStdString(); }

// A business application in a process of its own, which reads the program's objects as a
// client that builds its calls from introspection does before it registers.
struct Listener {
    QProcess process;
    QStringList lines;
    QString slot;

    void take()
    {
        while (process.canReadLine())
            lines << QString::fromUtf8(process.readLine()).chopped(1);
    }
    void send(const QByteArray& line)
    {
        process.write(line + '\n');
        process.waitForBytesWritten(5000);
    }
    // The events it took after the line marker, in order.
    QStringList heardAfter(const QString& marker) const
    {
        QStringList texts;
        for (qsizetype i = lines.indexOf(marker) + 1; i > 0 && i < lines.size(); ++i)
            if (lines[i].startsWith(QLatin1String("EVT ")))
                texts << lines[i].mid(4);
        return texts;
    }
};

// Reads every listener's lines on the script's thread until done holds; false when the time
// is up.
bool waitAll(std::array<Listener, 5>& listeners, const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (Listener& l : listeners)
            l.take();
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        // The script's thread runs no event loop: each process's output is read here.
        for (Listener& l : listeners)
            if (l.process.state() == QProcess::Running)
                l.process.waitForReadyRead(5);
    }
}

bool waitLine(std::array<Listener, 5>& listeners, Listener& l, const QString& line, qsizetype from = 0)
{
    return waitAll(listeners, [&] { return l.lines.indexOf(line, from) >= 0; });
}

// Six calls that ring on set 2001 and are cleared unanswered, the frames in one write: five
// events each for a listener of level 1, thirty in all.
QByteArray burstFrames()
{
    QByteArray frames;
    for (int call = 0; call < 6; ++call) {
        const QByteArray reference = QByteArray::number(4711 + call);
        const QByteArray caller = "010203040" + QByteArray::number(call);
        frames += test::ctiFrame(9999, "2001|09|" + reference + '|' + caller + "|2001|2001||||||||||")
                  + test::ctiFrame(9999, "2001|03|" + reference + '|');
    }
    return frames;
}

QStringList burstEvents()
{
    QStringList texts;
    for (int call = 0; call < 6; ++call) {
        const QString reference = QString::number(4711 + call);
        const QString caller = QStringLiteral("010203040") + QString::number(call);
        texts << QStringLiteral("3|%1|%2|2001|").arg(reference, caller) << QStringLiteral("1|%1|2001|").arg(caller)
              << QStringLiteral("9|09|%1|%2|2001|").arg(reference, caller) << QStringLiteral("5|%1|2001|").arg(caller)
              << QStringLiteral("9|03|%1|%2||").arg(reference, caller);
    }
    return texts;
}

// The drop lines of the interface trace, as the file holds them.
QStringList dropLines(test::ProgramHarness& harness)
{
    const QString trace = platform::fromCp1252(harness.folder().read(QStringLiteral("Interface Informatique_101.doc")));
    QStringList lines;
    for (const QString& line : trace.split(QStringLiteral("\r\n")))
        if (line.contains(QStringLiteral(" ERROR : WriteVYLOCX N°:")))
            lines << line;
    return lines;
}

TEST(ProgramApplicationPace, EveryApplicationOnTheBusGetsABurstWholeAtItsPaceAndOnlyTheSilentOneIsDropped)
{
    foundation::Durations durations = test::fastDurations();
    durations.appPushTimeout = kPushTimeout;
    test::ProgramHarness harness(durations);
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());

        // Milliseconds per event, as the shipped delay's 0, 0.3, 1.5 and 2.5 s; the last never
        // answers.
        const std::array<QByteArray, 5> paces = {"SLOW 0", "SLOW 30", "SLOW 150", "SLOW 250", "MUTE"};
        std::array<Listener, 5> listeners;
        for (Listener& l : listeners) {
            l.process.start(QStringLiteral(VYLCLIENT_PATH), {harness.applicationBusAddress(), QStringLiteral("--introspect")});
            ASSERT_TRUE(l.process.waitForStarted(5000));
            ASSERT_TRUE(waitAll(listeners, [&] { return !l.lines.isEmpty() && l.lines.last().startsWith(QLatin1String("SLOT ")); }))
                << joined(l.lines);
            ASSERT_EQ(l.lines.first(), QStringLiteral("INTROSPECTED"));
            l.slot = l.lines.last().mid(5);
            const qsizetype from = l.lines.size();
            l.send("CMD 3|" + l.slot.toLatin1() + "|1|");
            ASSERT_TRUE(waitLine(listeners, l, QStringLiteral("RESULT true"), from)) << joined(l.lines);
        }
        // Event 14 reaches everyone behind the registrations' own events: what follows it is
        // the burst alone.
        listeners[0].send("CMD 21|");
        ASSERT_TRUE(waitAll(listeners, [&] {
            for (const Listener& l : listeners)
                if (!l.lines.contains(QStringLiteral("EVT 14")))
                    return false;
            return true;
        })) << joined(listeners[4].lines);
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            const qsizetype from = listeners[i].lines.size();
            listeners[i].send(paces[i]);
            ASSERT_TRUE(waitLine(listeners, listeners[i], QStringLiteral("OK"), from)) << joined(listeners[i].lines);
        }

        s.server.send(burstFrames());
        const QStringList expected = burstEvents();
        const QString marker = QStringLiteral("EVT 14");
        // The slowest takes 30 events at a quarter of the delay each.
        const bool served = waitAll(
            listeners,
            [&] {
                for (std::size_t i = 0; i < 4; ++i)
                    if (listeners[i].heardAfter(marker).size() < expected.size())
                        return false;
                return listeners[4].lines.contains(QStringLiteral("RELEASE"));
            },
            30000);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(paces[i].constData());
            EXPECT_EQ(joined(listeners[i].heardAfter(marker)), joined(expected));
            EXPECT_FALSE(listeners[i].lines.contains(QStringLiteral("RELEASE")));
        }
        EXPECT_TRUE(served);

        // The silent one had the burst and answered none of it: it was dropped with the trace
        // line, alone.
        const Listener& silent = listeners[4];
        QStringList held;
        for (const QString& text : expected)
            held << QStringLiteral("HELD ") + text;
        EXPECT_EQ(joined(silent.lines.filter(QStringLiteral("HELD "))), joined(held));
        const QStringList drops = dropLines(harness);
        ASSERT_EQ(drops.size(), 1) << joined(drops);
        EXPECT_TRUE(drops.first().contains(QStringLiteral(" ERROR : WriteVYLOCX N°:%1 - ").arg(silent.slot)))
            << joined(drops);

        // The others still hold their slots: the next event reaches each of them.
        s.server.sendFrame(9999, "2001|09|4800|0607080910|2001|2001||||||||||");
        const QString next = QStringLiteral("EVT 3|4800|0607080910|2001|");
        EXPECT_TRUE(waitAll(listeners, [&] {
            for (std::size_t i = 0; i < 4; ++i)
                if (!listeners[i].lines.contains(next))
                    return false;
            return true;
        }));
        EXPECT_FALSE(listeners[4].lines.contains(QStringLiteral("HELD 3|4800|0607080910|2001|")));
        for (Listener& l : listeners) {
            l.process.kill();
            l.process.waitForFinished(5000);
        }
    });
}

} // namespace
