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
    // chemin: the file's path, asked afresh at each look (it follows the agent's identifier).
    LogTail(std::function<QString()> chemin, const foundation::Durations& durations,
            QObject* parent = nullptr);

    // Looks every kitTracePoll ms. The lines already in the file when a path is first seen
    // are not shown: only what is traced from then on.
    void demarrer();
    void arreter() { m_timer.stop(); }
    // One look now.
    void lire();

Q_SIGNALS:
    void lignesAjoutees(const QStringList& lignes);

private:
    void suivre(const QString& chemin);

    std::function<QString()> m_chemin;
    QTimer m_timer;
    QString m_suivi;     // the path being followed
    qint64 m_position = 0;
    QByteArray m_reste;  // a line not yet ended by CR LF
};

} // namespace dalvora::appinterface
