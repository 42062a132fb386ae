/*
 * Turns a phone number into a started program or an opened web address, following the template in
 * Client.ini. The settings are read again at each call, the number is checked once for both
 * routes, and KeyUrl then selects the route. Both routes end in the launcher interface, which
 * keeps the actual start replaceable, and both report failure as false after a log entry in nearly
 * every case; a missing template is a silent false.
 */
#include "customersheet.h"

#include "logs.h"
#include "settings.h"

#include <QDesktopServices>
#include <QProcess>

namespace dalvora::foundation {

namespace {
const QString kPlaceholder = QStringLiteral("%1");
const QString kPlace = QStringLiteral("OuvrirFicheClient");
} // namespace

// True tells that the process could be started, nothing about how it ends: a detached process
// lives on by itself.
bool SystemLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool SystemLauncher::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

CustomerSheet::CustomerSheet(const Settings& settings, const Logs& logs, ProgramLauncher& launcher)
    : m_settings(settings), m_logs(logs), m_launcher(launcher)
{
}

// Accepts or refuses the whole string at its first foreign character: "+33 1.23" passes, "12a"
// does not. An empty string passes, as there is nothing to refuse.
bool CustomerSheet::isDiallableNumber(const QString& numberValue)
{
    for (const QChar c : numberValue) {
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ')
            || c == QLatin1Char('+') || c == QLatin1Char('*') || c == QLatin1Char('#')
            || c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!allowed)
            return false;
    }
    return true;
}

QString CustomerSheet::groupByTwo(const QString& numberValue)
{
    QString grouped;
    // Counts characters, not digits, so a sign takes a place: "+33123" gives "+3 31 23". With an
    // odd length the last group is a single character, and the trim removes the blank added after
    // it.
    for (qsizetype i = 0; i < numberValue.size(); i += 2)
        grouped += numberValue.mid(i, 2) + QLatin1Char(' ');
    return grouped.trimmed();
}

bool CustomerSheet::OuvrirFicheClient(const QString& numberValue)
{
    const QString cardTemplate = m_settings.LireClientIni(sections::kClient, keys::kFiche).trimmed();
    const QString keyUrl = m_settings.LireClientIni(sections::kClient, keys::kKeyUrl).trimmed();
    const QString formatTelSpace = m_settings.LireClientIni(sections::kClient, keys::kFormatTelSpace).trimmed();
    if (cardTemplate.isEmpty() || !cardTemplate.contains(kPlaceholder))
        return false;
    if (!isDiallableNumber(numberValue)) {
        m_logs.TraceInfo(QStringLiteral(" OuvrirFicheClient : numéro refusé : ") + numberValue);
        return false;
    }
    const QString numberText = formatTelSpace == values::kOui ? groupByTwo(numberValue) : numberValue.trimmed();
    return keyUrl == values::kOui ? openAddress(cardTemplate, numberText) : startCommand(cardTemplate, numberText);
}

bool CustomerSheet::openAddress(const QString& cardTemplate, const QString& numberText)
{
    QString address = cardTemplate;
    // Encoding keeps the number's signs as data: a bare "#" would begin the URL fragment and "+"
    // is often read as a blank, so "+33#" goes in as "%2B33%23".
    address.replace(kPlaceholder, QString::fromLatin1(QUrl::toPercentEncoding(numberText)));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Checked after the number is in place, so the verdict covers the address that will really be
    // opened. Other schemes, such as file, would make the desktop open something else than a web
    // page.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        m_logs.TraceInfo(QStringLiteral(" OuvrirFicheClient : adresse refusée : ") + address);
        return false;
    }
    if (!m_launcher.openUrl(url)) {
        m_logs.LogErreur(kPlace, QStringLiteral("Ouverture impossible : ") + address);
        return false;
    }
    return true;
}

bool CustomerSheet::startCommand(const QString& cardTemplate, const QString& numberText)
{
    // Split before the replacement, so a number with blanks stays one argument: with "01 23", the
    // template "app /tel %1" gives "/tel" and "01 23", not three arguments.
    QStringList arguments = QProcess::splitCommand(cardTemplate);
    if (arguments.isEmpty())
        return false;
    // The number goes into the arguments only: it never chooses the program.
    const QString program = arguments.takeFirst();
    for (QString& argument : arguments)
        argument.replace(kPlaceholder, numberText);
    QString commandLine = cardTemplate;
    // Traced before the start, so the log shows the attempted command even when the launch fails.
    // This joined text is for reading; the launcher gets the separate list.
    m_logs.TraceInfo(commandLine.replace(kPlaceholder, numberText));
    if (program.isEmpty() || !m_launcher.startDetached(program, arguments)) {
        m_logs.LogErreur(kPlace, QStringLiteral("Lancement impossible : ") + program);
        return false;
    }
    return true;
}

} // namespace dalvora::foundation
