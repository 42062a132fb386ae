#pragma once
// A business application run as a process of its own, its standard error passed on: the
// lines it writes are read while the test serves the program's events.
#include "tests/support/eventwait.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <optional>

namespace dalvora::test {

class ApplicationProcess {
public:
    ApplicationProcess(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
    }
    ~ApplicationProcess() { kill(); }
    ApplicationProcess(const ApplicationProcess&) = delete;
    ApplicationProcess& operator=(const ApplicationProcess&) = delete;

    void send(const QString& line) { m_process.write((line + u'\n').toUtf8()); }
    // Waits, serving the program's events, until a line equal to line came after the line
    // that the previous wait found.
    bool waitFor(const QString& line)
    {
        return waitForStart(line, true).has_value();
    }
    // The same for the first line that starts with beginning; none when the time is up.
    std::optional<QString> waitForStart(const QString& beginning, bool whole = false)
    {
        std::optional<QString> found;
        runEventsUntil(
            [&] {
                read();
                for (qsizetype i = m_next; i < m_lines.size(); ++i) {
                    if (whole ? m_lines[i] == beginning : m_lines[i].startsWith(beginning)) {
                        found = m_lines[i];
                        m_next = i + 1;
                        return true;
                    }
                }
                return m_process.state() == QProcess::NotRunning && !m_process.canReadLine();
            },
            10000);
        return found;
    }
    // The lines after the line that the previous wait found, up to the one it finds now.
    QStringList linesSinceLastWait(const QString& line)
    {
        const qsizetype from = m_next;
        if (!waitFor(line))
            return {};
        return m_lines.mid(from, m_next - from - 1);
    }
    // Some line so far starts with text.
    bool has(const QString& text)
    {
        read();
        for (const QString& l : m_lines)
            if (l.startsWith(text))
                return true;
        return false;
    }
    QStringList lines()
    {
        read();
        return m_lines;
    }
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Waits for the end of a process told to end; its exit code, or none.
    std::optional<int> waitForEnd()
    {
        if (!runEventsUntil([&] { return m_process.state() == QProcess::NotRunning; }, 10000))
            return std::nullopt;
        return m_process.exitStatus() == QProcess::NormalExit ? std::optional<int>(m_process.exitCode()) : std::nullopt;
    }

private:
    void read()
    {
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).chopped(1);
    }
    QProcess m_process;
    QStringList m_lines;
    qsizetype m_next = 0;
};

} // namespace dalvora::test
