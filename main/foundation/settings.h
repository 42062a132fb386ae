#pragma once
// The settings store: the station file gestion.txt, the active per-user file (with its
// network copy) and Client.ini, one key per call; and the registry reads. The files are
// kept parsed in memory and read again when another program changes them.
#include "foundation/settingskeys.h"
#include "platform/profilestore.h"
#include "platform/registrystore.h"
#include <QString>
#include <QHash>
#include <array>
#include <optional>

namespace dalvora::platform { class DataProtection; }

namespace dalvora::foundation {

class Logs;
class AgentIdentity;

class Settings {
public:
    static inline const QString kStationConfig = QStringLiteral("\\file\\gestion.txt");
    static inline const QString kClientIni = QStringLiteral("\\file\\Client.ini");
    static constexpr int kMaxValueLength = 2047; // the 2048-character buffer of the read

    Settings(QString appPath, Logs& logs, const AgentIdentity& identity,
             const platform::RegistryStore& registry, const platform::DataProtection& protection);

    // Raw file access with the store's conventions: at most 2047 characters come back,
    // and a value of exactly "..." reads as empty. file is a full path.
    QString LireIni(const QString& section, const QString& key, const QString& file) const;
    void EcrireIni(const QString& section, const QString& key, const QString& value,
                   const QString& file) const;

    QString LireGestion(const QString& section, const QString& key) const; // trimmed
    void EcrireGestion(const QString& section, const QString& key, const QString& value) const;
    QString LireParam(const QString& section, const QString& key) const;   // not trimmed
    void EcrireParam(const QString& section, const QString& key, const QString& value) const;
    QString LireClientIni(const QString& section, const QString& key) const;

    // " " when the value cannot be read.
    QString RegLireValeur(platform::RegistryRoot root, const QString& subKey,
                          const QString& name) const;
    void RegSupprimerCle(platform::RegistryRoot root, const QString& subKey) const;

    // Selects (and creates from the station file) the agent's per-user file. place is the
    // number of the calling place in the " VYL n CheminReseau : " trace. Returns false,
    // selecting nothing, for an identifier that is not a safe file name.
    bool ChoisirFichierParam(const QString& identifier, int place);
    // Back to the station file (link close, log-off).
    void resetToStation();

    // The mailbox code (CONNEXION / AZT), stored only in protected form.
    QString readGestionCode() const;
    void writeGestionCode(const QString& code) const;
    QString readParamCode() const;
    void writeParamCode(const QString& code) const;

    const QString& AppPath() const { return m_appPath; }
    const QString& CheminConfig() const { return m_cheminConfig; }
    bool ModeReseau() const { return m_modeReseau; }
    const QString& stationFile() const { return m_stationFile; }
    const QString& activeParamFile() const { return m_activeParamFile; } // the file LireParam reads
    const QString& clientIniFile() const { return m_clientIniFile; }

    // Holds the files still for one event of the program (see platform::ChangeWatch::Hold).
    platform::ChangeWatch::Hold holdChanges() const { return m_store.hold(); }

    // CONNEXION / AZT: the one key whose value is kept protected in every file.
    static bool isCodeKey(const QString& section, const QString& key);

private:
    std::optional<QString> unprotectCode(const QString& stored) const;
    QString protectCode(const QString& code) const;
    void reportBadFile(const QString& file, int badLine, bool unreadable) const;
    QString openCode(const QString& value, const QString& file) const;
    void reportWrite(const QString& file, bool ok) const;
    // One error-log line per file and fault state: logs when state is new for file.
    enum class Fault { Read, Write, Code };
    void reportOnce(const QString& file, Fault kind, const QString& state, const QString& where,
                    const QString& description) const;
    void clearReported(const QString& file, Fault kind) const;

    QString m_appPath;
    Logs& m_logs;
    const AgentIdentity& m_identity;
    const platform::RegistryStore& m_registry;
    const platform::DataProtection& m_protection;
    platform::ProfileStore m_store;
    QString m_cheminConfig = kStationConfig;
    bool m_modeReseau = false;
    // The full paths, built once for each value of m_cheminConfig and m_modeReseau.
    QString m_stationFile;
    QString m_clientIniFile;
    QString m_activeParamFile;
    void choosePaths();
    // For each kind of fault: path -> fault state already logged.
    mutable std::array<QHash<QString, QString>, 3> m_reported;
};

} // namespace dalvora::foundation
