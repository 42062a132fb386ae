#include "logtail.h"

#include "foundation/durations.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace dalvora::appinterface {

namespace {
// A log line longer than this without its end is not a line of our logs.
constexpr qsizetype kLigneMax = 64 * 1024;
} // namespace

LogTail::LogTail(std::function<QString()> chemin, const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_chemin(std::move(chemin))
{
    m_timer.setInterval(durations.kitTracePoll);
    connect(&m_timer, &QTimer::timeout, this, &LogTail::lire);
}

void LogTail::demarrer()
{
    suivre(m_chemin());
    m_timer.start();
}

void LogTail::suivre(const QString& chemin)
{
    m_suivi = chemin;
    m_position = QFileInfo(chemin).size();
    m_reste.clear();
}

void LogTail::lire()
{
    const QString chemin = m_chemin();
    if (chemin != m_suivi)
        suivre(chemin);
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Smaller than what was read: the log was deleted and restarted.
    if (f.size() < m_position) {
        m_position = 0;
        m_reste.clear();
    }
    if (f.size() == m_position || !f.seek(m_position))
        return;
    const QByteArray ajout = f.readAll();
    m_position += ajout.size();
    m_reste += ajout;

    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype fin = m_reste.indexOf("\r\n"); fin >= 0; fin = m_reste.indexOf("\r\n", debut)) {
        lignes << platform::fromCp1252(m_reste.mid(debut, fin - debut));
        debut = fin + 2;
    }
    m_reste.remove(0, debut);
    if (m_reste.size() > kLigneMax) {
        lignes << platform::fromCp1252(m_reste);
        m_reste.clear();
    }
    if (!lignes.isEmpty())
        Q_EMIT lignesAjoutees(lignes);
}

} // namespace dalvora::appinterface
