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
    bool setupOnly = false; // the command line was "setup;": nothing after step 5 ran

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

// Steps 15 to 19: the windows of later issues. Each call returns the description of the
// error it met, empty when none.
class StartWindows {
public:
    virtual ~StartWindows() = default;
    virtual bool mainWindowSet() const = 0;           // ObjMain already set
    virtual QString createMainWindow() = 0;           // 15.1, checkpoint Main1
    virtual QString showMainWindow() = 0;             // 15.2 (runs its load), checkpoint Main2
    virtual void hideMainWindow() = 0;                // 15.3
    virtual QString showStatusBar() = 0;              // 17 (its error is cleared)
    virtual QString placeStatusBarTopmost() = 0;      // 18
    virtual QString normalAndHideStatusBar() = 0;     // 19, checkpoint Main3
};

class StartUp {
public:
    StartUp(Settings& settings, Logs& logs, UserQuestions* questions = nullptr);

    // The version query of step 3 (GetVersionExA): the major number, or nothing when it
    // fails. The platform has no Windows version, so by default it fails.
    void setVersionQuery(std::function<std::optional<int>()> query) { m_versionQuery = std::move(query); }

    // Main. commandLine: the program's argument text (the arguments joined by one blank).
    // windows may be null while the windows do not exist: steps 15 to 19 are then skipped.
    StartupState Main(const QString& commandLine, StartWindows* windows = nullptr);

    // LireToken: the text up to the first blank; text keeps what follows that blank.
    static QString LireToken(QString& text);
    // The command line that ends the program at step 5.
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
