#pragma once
// The settings store: the station file gestion.txt, the active per-user file (with its
// network copy) and Client.ini, one key per call, no cache; and the registry reads.
#include "platform/registrystore.h"
#include <QString>
#include <QSet>

namespace dalvora::platform { class DataProtection; }

namespace dalvora::foundation {

class Logs;
class AgentIdentity;

namespace sections {
inline const QString kVyl = QStringLiteral("SOFTWARE\\Velmor\\VYL");
inline const QString kConnexion = QStringLiteral("CONNEXION");
inline const QString kTelephone = QStringLiteral("TELEPHONE");
inline const QString kDde = QStringLiteral("DDE");
} // namespace sections

class Settings {
public:
    static inline const QString kStationConfig = QStringLiteral("\\file\\gestion.txt");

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
    void resetToStation() { m_cheminConfig = kStationConfig; }

    // The mailbox code (CONNEXION / AZT), stored only in protected form.
    QString LireCodeGestion() const;
    void EcrireCodeGestion(const QString& code) const;
    QString LireCodeParam() const;
    void EcrireCodeParam(const QString& code) const;

    const QString& AppPath() const { return m_appPath; }
    const QString& CheminConfig() const { return m_cheminConfig; }
    bool ModeReseau() const { return m_modeReseau; }
    QString stationFile() const;
    QString activeParamFile() const; // the file LireParam reads

private:
    QString unprotectCode(const QString& stored) const;
    QString protectCode(const QString& code) const;
    void reportBadFile(const QString& file, int badLine, bool unreadable) const;

    QString m_appPath;
    Logs& m_logs;
    const AgentIdentity& m_identity;
    const platform::RegistryStore& m_registry;
    const platform::DataProtection& m_protection;
    QString m_cheminConfig = kStationConfig;
    bool m_modeReseau = false;
    mutable QSet<QString> m_reported; // files whose fault was already logged, by path and state
};

} // namespace dalvora::foundation
