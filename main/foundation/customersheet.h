#pragma once
// OuvrirFicheClient: opens the customer's own sheet for a phone number from the Fiche
// template of Client.ini, as a program with arguments or as a web address. The number
// comes from outside (callers, campaign data), so it never reaches a shell: the template
// is split into program and arguments before the number goes in.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace dalvora::foundation {

class Settings;
class Logs;

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    virtual bool openUrl(const QUrl& url) = 0;
};

// Starts programs detached and opens addresses in the desktop's browser.
class SystemLauncher final : public ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
};

class CustomerSheet {
public:
    CustomerSheet(const Settings& settings, const Logs& logs, ProgramLauncher& launcher);

    // True when a sheet was started.
    bool OuvrirFicheClient(const QString& numberValue);

    // Digits, blanks and + * # . - only.
    static bool isDiallableNumber(const QString& numberValue);
    // FormatTelSpace "Oui": groups of two characters from the left, single blanks between.
    static QString groupByTwo(const QString& numberValue);

private:
    bool openAddress(const QString& cardTemplate, const QString& numberText);
    bool startCommand(const QString& cardTemplate, const QString& numberText);

    const Settings& m_settings;
    const Logs& m_logs;
    ProgramLauncher& m_launcher;
};

} // namespace dalvora::foundation
