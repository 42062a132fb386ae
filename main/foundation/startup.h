#pragma once
// The start routine Main: command line, environment, station settings and
// dialling plan, with their defaults written back; then the main window and the status bar
// through StartWindows.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace dalvora::foundation {

class Logs;
class Settings;
class UserQuestions;

// One qualification record of TabQualifACD (subsystem 9 fills them later).
struct QualifRecord {
    QStringList numbers; // list of qualification numbers
    QStringList texts;   // list of qualification texts
};

// The globals that Main sets, under their established names.
struct StartupState {
    bool setupOnly = false; // "setup;": Main stopped before the command line's fields and the settings

    qint32 EtatBaseAsset = 0;
    std::vector<QualifRecord> TabQualifACD;
    QString CarSTX;
    QString CarTilde;
    QString CarMonnaie;
    bool Flag_WindowsSeven = false;
    bool Flag_Ruvelko = false;
    QString ParamLigneCde1; // mailbox
    QString ParamLigneCde2; // extension
    QString ParamLigneCde3; // the agent's code: never traced
    QString ParamLigneCde4; // start flag
    QString ParamLigneCde5; // line name
    QString CheminConfig;
    int Niveau_Configuration = 0;
    QString AppPath;
    QString Var_FileInseeQ7N;
    bool Demo = false; // the setting Demo read "Oui"
    int TypePABX = 0;
    bool TraceGoldmine = false;
    QString ChampDDE;
    int LenNumeroLocal = 0;
    QString PrefixeCountry;
    QString PrefixeZone;
    QString PrefixePABX;
    QString PrefixeMasque;
    bool Flag_Lurane = false;
    bool mainWindowShown = false; // ObjMain set by this run
    bool statusBarLoaded = false; // ObjLogVYL set by this run
};

// The windows that Main brings up once the settings are read, in this order: the main
// window made, shown (which runs its load) and hidden again, unless it exists; then the
// status bar. Each call returns the description of the error it met, empty when none.
class StartWindows {
public:
    virtual ~StartWindows() = default;
    virtual bool mainWindowSet() const = 0;           // ObjMain already set
    virtual QString createMainWindow() = 0;           // error logged at place Main1
    virtual QString showMainWindow() = 0;             // error logged at place Main2
    virtual void hideMainWindow() = 0;
    virtual QString showStatusBar() = 0;              // its error is cleared
    virtual QString placeStatusBarTopmost() = 0;      // its error is shown to the agent
    virtual QString normalAndHideStatusBar() = 0;     // error logged at place Main3
};

class StartUp {
public:
    StartUp(Settings& settings, Logs& logs, UserQuestions* questions = nullptr);

    // The Windows version query (GetVersionExA): the major number, or nothing when it fails.
    // The platform has no Windows version, so by default it fails.
    void setVersionQuery(std::function<std::optional<int>()> query) { m_versionQuery = std::move(query); }

    // Main. commandLine: the program's argument text (the arguments joined by one blank).
    // windows may be null: Main then ends once the settings are read, with no window.
    StartupState Main(const QString& commandLine, StartWindows* windows = nullptr);

    // LireToken: the text up to the first blank; text keeps what follows that blank.
    static QString LireToken(QString& text);
    // The command line ("setup;") that ends the program once the version and ruvelko.exe
    // have been looked at, before anything else is read.
    static bool isSetupCommand(const QString& commandLine);
    // The argument text of a command line: the arguments after the program, one blank apart.
    static QString commandLineText(const QStringList& arguments);
    // Copies each of names from the folder from into the folder to when missing there; a
    // file that cannot be copied is written to the error log.
    static void copyShippedFiles(const QString& from, const QString& to, const QStringList& names,
                                 Logs& logs);

private:
    QString readWithDefault(const QString& section, const QString& key, const QString& fallback);

    Settings& m_settings;
    Logs& m_logs;
    UserQuestions* m_questions;
    std::function<std::optional<int>()> m_versionQuery;
};

} // namespace dalvora::foundation
