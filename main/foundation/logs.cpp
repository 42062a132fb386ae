#include "logs.h"

#include "agentidentity.h"
#include "platform/cp1252.h"

#include <QFile>

namespace dalvora::foundation {
namespace {

// One open for appending, one write, one close. A file that cannot be opened loses the
// line, as the Part says; nothing is reported (there is nowhere left to report it).
void appendLine(const QString& path, const QString& line)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    f.write(platform::toCp1252(line));
    f.write("\r\n", 2);
    f.close();
}

} // namespace

Logs::Logs(QString appPath, const AgentIdentity& identity)
    : m_appPath(std::move(appPath)), m_identity(identity),
      m_errLogPath(m_appPath + QStringLiteral("/log/Err.log"))
{
}

QString Logs::stamp() const
{
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    return now.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ")
           + now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("  ");
}

QString Logs::errorLogPath() const
{
    return m_appPath + QStringLiteral("/vylErr_") + m_identity.nameBv() + QStringLiteral(".log");
}

QString Logs::traceLogPath() const
{
    return m_appPath + QStringLiteral("/InfoVyl_") + m_identity.nameBv() + QStringLiteral(".log");
}

QString Logs::fictifLogPath() const
{
    return m_appPath + QStringLiteral("/InfoFictif_") + m_identity.nameBv() + QStringLiteral(".log");
}

QString Logs::kitLogPath() const
{
    return m_appPath + QStringLiteral("/InfoKitVyl.log");
}

qint64 Logs::TailleFichier(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = f.size();
    f.close();
    return size < 0 ? 0 : (size & 0xFFFFFFFFLL);
}

void Logs::append(const QString& path, const QString& text, qint64 cap, Restart restart) const
{
    const QString line = stamp() + text;
    appendLine(path, line);
    if (restart == Restart::None || TailleFichier(path) <= cap)
        return;
    QFile::remove(path);
    const QString word = stamp() + QStringLiteral("suppression");
    if (restart == Restart::Inline) {
        appendLine(path, word + text);
    } else {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        f.write(platform::toCp1252(word));
        f.write("\r\n", 2);
        f.write(platform::toCp1252(line));
        f.write("\r\n", 2);
    }
}

void Logs::LogErreur(const QString& where, const QString& description) const
{
    append(errorLogPath(), where + QStringLiteral(" - Err=  ") + description, kErrorCap,
           Restart::NextLine);
}

void Logs::TraceInfo(const QString& text) const
{
    append(traceLogPath(), text, kTraceCap, Restart::Inline);
}

void Logs::TraceFictif(const QString& text) const
{
    append(fictifLogPath(), text, kFictifCap, Restart::NextLine);
}

void Logs::TraceKit(const QString& text) const
{
    append(kitLogPath(), text, kKitCap, Restart::NextLine);
}

void Logs::EcrireErrLog(const QString& where, const QString& source, const QString& description,
                        const QString& extra) const
{
    // The folder of this file is never created: a missing folder loses the line.
    append(m_errLogPath,
           where + QStringLiteral("  -   ") + source + QStringLiteral("       ") + description
               + QStringLiteral(" ==>") + extra,
           0, Restart::None);
}

void Logs::EcrireTraceErr(const QString& text) const
{
    const QString line = stamp();
    // stamp() ends in two blanks; this line has "  ++++++++  : " right after the time.
    appendLine(m_errLogPath, line.left(line.size() - 2) + QStringLiteral("  ++++++++  : ") + text);
}

} // namespace dalvora::foundation
