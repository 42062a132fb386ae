#pragma once
// Follows a log file as the foundation's logs write it (one open, write and close per
// line, CR LF, Windows-1252, deleted and restarted past its cap): every complete line
// added since the last look comes out once, in order.
#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace dalvora::foundation { struct Durations; }

namespace dalvora::appinterface {

class LogTail : public QObject {
    Q_OBJECT
public:
    // path: the file's path, asked afresh at each look (it follows the agent's identify).
    LogTail(std::function<QString()> path, const foundation::Durations& durations,
            QObject* parent = nullptr);

    // Looks every kitTracePoll ms. The lines already in the file when a path is first seen
    // are not shown: only what is traced from then on.
    void start();
    void stop() { m_timer.stop(); }
    // One look now.
    void readPending();

Q_SIGNALS:
    void linesAdded(const QStringList& lines);

private:
    void follow(const QString& path);

    std::function<QString()> m_path;
    QTimer m_timer;
    QString m_followed;     // the path being followed
    qint64 m_position = 0;
    QByteArray m_rest;  // a line not yet ended by CR LF
};

} // namespace dalvora::appinterface
