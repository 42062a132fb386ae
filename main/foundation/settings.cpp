/*
 * Reads and writes one setting at a time in the station file, the agent's parameter file and
 * Client.ini; registry reads stand apart. The named operations pick the file and go through
 * LireIni and EcrireIni, which apply the shared rules: the length limit, "..." as empty,
 * protection of the mailbox code and fault reports. m_cheminConfig and m_modeReseau decide which
 * parameter file is active. choosePaths() must run after either changes, since LireParam uses the
 * path it built.
 */
#include "settings.h"

#include "agentidentity.h"
#include "logs.h"
#include "platform/dataprotection.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>

namespace dalvora::foundation {
namespace {

const QString kValueOfNothing = QStringLiteral("...");

bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    // Names of one size mostly differ from their first letter: an ASCII pair that is not the
    // same letter in either case is told apart without the case-folded comparison.
    if (!a.isEmpty()) {
        // Setting bit 0x20 turns an ASCII capital into its small letter: 'A' (0x41) and 'a' (0x61)
        // both give 0x61. Pairs such as '@' and '`' also come out equal, which only leaves the
        // decision to the full comparison below. Characters from 0x80 up skip the shortcut because
        // case folding can cross that border, as with the Kelvin sign and 'k'.
        const char16_t x = a.front().unicode();
        const char16_t y = b.front().unicode();
        if (x < 0x80 && y < 0x80 && (x | 0x20) != (y | 0x20))
            return false;
    }
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A file name as shown in an error line: control characters would break the line.
QString printable(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    return text;
}

} // namespace

// The paths are built from m_appPath, since appPath has been moved from; m_appPath is declared
// ahead of them and so is set first.
Settings::Settings(QString appPath, Logs& logs, const AgentIdentity& identity,
                   const platform::RegistryStore& registry,
                   const platform::DataProtection& protection)
    : m_appPath(std::move(appPath)), m_logs(logs), m_identity(identity), m_registry(registry),
      m_protection(protection), m_store(&logs.changeWatch()),
      m_stationFile(platform::joinWindowsPath(m_appPath, kStationConfig)),
      m_clientIniFile(platform::joinWindowsPath(m_appPath, kClientIni))
{
    choosePaths();
}

bool Settings::isCodeKey(const QString& section, const QString& key)
{
    return sameName(section, sections::kConnexion) && sameName(key, keys::kAzt);
}

void Settings::choosePaths()
{
    // For agent 42 and the application folder C:\App, the name is "\file\42.txt" without a network
    // and is joined to C:\App; in network mode it is "\42.txt" and is joined to the file folder
    // below it. Both lead to the same local file. The station name already holds its \file part,
    // so it is tested whatever m_modeReseau says, which resetToStation() leaves as it was.
    if (m_cheminConfig == kStationConfig || !m_modeReseau)
        m_activeParamFile = platform::joinWindowsPath(m_appPath, m_cheminConfig);
    else
        m_activeParamFile = platform::joinWindowsPath(m_appPath + QStringLiteral("/file"), m_cheminConfig);
}

void Settings::resetToStation()
{
    m_cheminConfig = kStationConfig;
    choosePaths();
}

// ---- fault reports: one error line per file and state ---------------------------------

void Settings::reportOnce(const QString& file, Fault kind, const QString& state, const QString& where,
                          const QString& description) const
{
    QHash<QString, QString>& reported = m_reported[std::size_t(kind)];
    const auto it = reported.constFind(file);
    if (it != reported.constEnd() && *it == state)
        return;
    reported.insert(file, state);
    m_logs.LogErreur(where, description);
}

// Forgetting the fault on success lets the same one be logged again if it returns.
void Settings::clearReported(const QString& file, Fault kind) const
{
    QHash<QString, QString>& reported = m_reported[std::size_t(kind)];
    if (!reported.isEmpty())
        reported.remove(file);
}

void Settings::reportBadFile(const QString& file, int badLine, bool unreadable) const
{
    if (unreadable) {
        reportOnce(file, Fault::Read, QStringLiteral("unreadable"),
                   QStringLiteral("LireIni"),
                   QStringLiteral("Fichier de paramètres illisible : ") + printable(file));
    } else if (badLine > 0) {
        reportOnce(file, Fault::Read, QString::number(badLine), QStringLiteral("LireIni"),
                   QStringLiteral("Ligne ") + QString::number(badLine)
                       + QStringLiteral(" invalide (ignorée) dans ") + printable(file));
    } else {
        clearReported(file, Fault::Read);
    }
}

void Settings::reportWrite(const QString& file, bool ok) const
{
    if (ok)
        clearReported(file, Fault::Write);
    else
        reportOnce(file, Fault::Write, QStringLiteral("failed"),
                   QStringLiteral("EcrireIni"),
                   QStringLiteral("Écriture impossible dans ") + printable(file));
}

// ---- the mailbox code ------------------------------------------------------------------

QString Settings::protectCode(const QString& code) const
{
    // A code that is already protected passes unchanged, so it is not wrapped twice. An empty
    // result for a code that was not empty means that protection failed; EcrireIni relies on this.
    if (code.isEmpty() || platform::DataProtection::isProtected(code))
        return code;
    const std::optional<QString> p = m_protection.protect(code);
    return p ? *p : QString();
}

std::optional<QString> Settings::unprotectCode(const QString& stored) const
{
    return m_protection.unprotect(stored);
}

// ---- raw access -------------------------------------------------------------------------

QString Settings::LireIni(const QString& section, const QString& key, const QString& file) const
{
    const platform::ProfileRead& r = m_store.read(file, section, key);
    QString value = r.value.size() > kMaxValueLength ? r.value.left(kMaxValueLength) : r.value;
    // A clean read of a file with no fault on record has nothing to report or forget.
    if (r.badLine > 0 || r.unreadable || !m_reported[std::size_t(Fault::Read)].isEmpty())
        reportBadFile(file, r.badLine, r.unreadable);
    if (value == kValueOfNothing)
        return QString();
    if (!value.isEmpty() && isCodeKey(section, key))
        return openCode(value, file);
    return value;
}

// The mailbox code as read: opened, or nothing when it cannot be (apart from LireIni, which
// every setting goes through).
QString Settings::openCode(const QString& value, const QString& file) const
{
    const std::optional<QString> clear = unprotectCode(value);
    // The state is a hash of the stored value: the same unreadable code is logged once, a
    // different one again, and the record holds no copy of it.
    if (!clear) {
        // Never the value itself: only that it could not be opened.
        reportOnce(file, Fault::Code, QString::number(qHash(value)), QStringLiteral("LireIni"),
                   QStringLiteral("Code de la boîte vocale illisible dans ") + printable(file));
        return QString();
    }
    clearReported(file, Fault::Code);
    return *clear;
}

void Settings::EcrireIni(const QString& section, const QString& key, const QString& value,
                         const QString& file) const
{
    QString stored = value;
    if (isCodeKey(section, key)) {
        stored = protectCode(value);
        // An empty code is no failure and is written as empty. On failure the return leaves the
        // value already in the file untouched.
        if (stored.isEmpty() && !value.isEmpty()) {
            // No key to protect with: the code is not written at all, never in clear.
            m_logs.LogErreur(QStringLiteral("EcrireIni"),
                             QStringLiteral("Protection du code impossible : code non enregistré"));
            return;
        }
    }
    reportWrite(file, m_store.write(file, section, key, stored));
}

// ---- the store's operations ----------------------------------------------------------

QString Settings::LireGestion(const QString& section, const QString& key) const
{
    return LireIni(section, key, stationFile()).trimmed();
}

void Settings::EcrireGestion(const QString& section, const QString& key, const QString& value) const
{
    EcrireIni(section, key, value, stationFile());
}

QString Settings::LireParam(const QString& section, const QString& key) const
{
    return LireIni(section, key, activeParamFile());
}

void Settings::EcrireParam(const QString& section, const QString& key, const QString& value) const
{
    // Tested ahead of network mode, which can still be set after resetToStation(): the station
    // file is written in one place only.
    if (m_cheminConfig == kStationConfig) {
        EcrireIni(section, key, value, platform::joinWindowsPath(m_appPath, m_cheminConfig));
        return;
    }
    if (m_modeReseau) {
        // Both copies are written, the network one first. LireParam reads the local one, so a
        // write to the network alone would not be seen here.
        const QString path = LireGestion(sections::kConnexion, keys::kPath);
        m_logs.TraceInfo(QStringLiteral(" VYL 6 CheminReseau : ") + path);
        EcrireIni(section, key, value, platform::joinWindowsPath(path, m_cheminConfig));
        EcrireIni(section, key, value,
                  platform::joinWindowsPath(m_appPath + QStringLiteral("/file"), m_cheminConfig));
        return;
    }
    EcrireIni(section, key, value, platform::joinWindowsPath(m_appPath, m_cheminConfig));
}

QString Settings::LireClientIni(const QString& section, const QString& key) const
{
    return LireIni(section, key, clientIniFile());
}

QString Settings::RegLireValeur(platform::RegistryRoot root, const QString& subKey,
                                const QString& name) const
{
    const std::optional<QString> value = m_registry.readValue(root, subKey, name);
    // The 100-character buffer: the value and its NUL must fit, else one blank.
    if (!value || value->size() > 99)
        return QStringLiteral(" ");
    // The length test above counts the whole value, before this cut: 99 characters pass and 100
    // give " ", even with a NUL at position 5. An empty value comes back empty, not as " ".
    const qsizetype nulAt = value->indexOf(QChar(0));
    return nulAt >= 0 ? value->left(nulAt) : *value;
}

void Settings::RegSupprimerCle(platform::RegistryRoot root, const QString& subKey) const
{
    // The outcome is not reported: a missing key is the usual case.
    m_registry.deleteKey(root, subKey);
}

bool Settings::ChoisirFichierParam(const QString& identifier, int place)
{
    // The identifier becomes part of a path below, so it is checked before any member changes. The
    // log line shows at most its first 80 characters.
    if (!AgentIdentity::isSafeIdentifier(identifier)) {
        m_logs.LogErreur(QStringLiteral("ChoisirFichierParam"),
                         QStringLiteral("Identifiant refusé pour un nom de fichier : ")
                             + printable(identifier.left(80)));
        return false;
    }
    const QString path = LireGestion(sections::kConnexion, keys::kPath);
    m_logs.TraceInfo(QStringLiteral(" VYL ") + QString::number(place)
                     + QStringLiteral(" CheminReseau : ") + path);

    QString target;
    if (path.isEmpty()) {
        m_cheminConfig = QStringLiteral("\\file\\") + identifier + QStringLiteral(".txt");
        target = platform::joinWindowsPath(m_appPath, m_cheminConfig);
    } else {
        m_modeReseau = true;
        m_cheminConfig = QStringLiteral("\\") + identifier + QStringLiteral(".txt");
        target = platform::joinWindowsPath(path, m_cheminConfig);
    }
    choosePaths();
    // Only a missing file is created, so an existing one keeps its own values. A failed copy is
    // logged, and the method still returns true with the new path selected.
    if (!QFileInfo::exists(target)) {
        const QString station = stationFile();
        if (QFileInfo::exists(station) && !QFile::copy(station, target))
            m_logs.LogErreur(QStringLiteral("ChoisirFichierParam"),
                             QStringLiteral("Copie impossible vers ") + printable(target));
        // The copy is read next, perhaps within a hold that saw the file missing.
        m_store.lookAgain();
    }
    return true;
}

// ---- the mailbox code through the usual operations --------------------------------------

QString Settings::readGestionCode() const
{
    // Nothing is unprotected here: LireIni recognises the key through isCodeKey(), so the code
    // comes back opened, or empty when it cannot be.
    return LireGestion(sections::kConnexion, keys::kAzt);
}

void Settings::writeGestionCode(const QString& code) const
{
    EcrireGestion(sections::kConnexion, keys::kAzt, code);
}

QString Settings::readParamCode() const
{
    return LireParam(sections::kConnexion, keys::kAzt);
}

void Settings::writeParamCode(const QString& code) const
{
    // In network mode the code is protected anew for each of the two files, since EcrireIni runs
    // once per copy.
    EcrireParam(sections::kConnexion, keys::kAzt, code);
}

} // namespace dalvora::foundation
