/*
 * Polls a log file on a timer and emits the complete lines appended since the previous look.
 * follow() sets the starting offset at the file's current end; readPending() moves it on by the
 * bytes it reads and keeps an unfinished tail in m_rest, so a line split between two looks still
 * comes out whole.
 */
#include "logtail.h"

#include "foundation/durations.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace dalvora::appinterface {

namespace {
// A log line longer than this without its end is not a line of our logs.
constexpr qsizetype kLineMax = 64 * 1024;
} // namespace

LogTail::LogTail(std::function<QString()> path, const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_path(std::move(path))
{
    m_timer.setInterval(durations.kitTracePoll);
    connect(&m_timer, &QTimer::timeout, this, &LogTail::readPending);
}

void LogTail::start()
{
    follow(m_path());
    m_timer.start();
}

void LogTail::follow(const QString& path)
{
    m_followed = path;
    m_position = QFileInfo(path).size();
    m_rest.clear();
}

void LogTail::readPending()
{
    const QString path = m_path();
    if (path != m_followed)
        follow(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Smaller than what was read: the log was deleted and restarted.
    if (f.size() < m_position) {
        m_position = 0;
        m_rest.clear();
    }
    if (f.size() == m_position || !f.seek(m_position))
        return;
    const QByteArray addition = f.readAll();
    m_position += addition.size();
    m_rest += addition;

    QStringList lines;
    qsizetype beginning = 0;
    for (qsizetype finish = m_rest.indexOf("\r\n"); finish >= 0; finish = m_rest.indexOf("\r\n", beginning)) {
        lines << platform::fromCp1252(m_rest.mid(beginning, finish - beginning));
        beginning = finish + 2;
    }
    // With "ab\r\ncd" the line "ab" goes out, beginning is 4, and "cd" stays until its CR LF
    // arrives.
    m_rest.remove(0, beginning);
    // An overlong tail goes out as it stands, so m_rest does not pile up between looks.
    if (m_rest.size() > kLineMax) {
        lines << platform::fromCp1252(m_rest);
        m_rest.clear();
    }
    if (!lines.isEmpty())
        Q_EMIT linesAdded(lines);
}

} // namespace dalvora::appinterface
