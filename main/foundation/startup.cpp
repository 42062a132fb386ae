#include "startup.h"
#include "foundation/waits.h"

#include "logs.h"
#include "platform/numbers.h"
#include "settings.h"
#include "userquestions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace dalvora::foundation {
namespace {

const QString kSetup = QStringLiteral("setup;");
const QString kStart = QStringLiteral("START");
const QString kProgramTitle = QStringLiteral("Dalvora");

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

StartUp::StartUp(Settings& settings, Logs& logs, UserQuestions* questions)
    : m_settings(settings), m_logs(logs), m_questions(questions),
      m_versionQuery([] { return std::optional<int>(); })
{
}

QString StartUp::LireToken(QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char(' '));
    if (p < 0) {
        QString token = text;
        text.clear();
        return token;
    }
    QString token = text.left(p);
    text = text.mid(p + 1);
    return token;
}

bool StartUp::isSetupCommand(const QString& commandLine)
{
    return commandLine == kSetup;
}

QString StartUp::commandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

void StartUp::copyShippedFiles(const QString& from, const QString& to, const QStringList& names,
                               Logs& logs)
{
    for (const QString& name : names) {
        const QString target = to + QLatin1Char('/') + name;
        if (QFileInfo::exists(target))
            continue;
        const QString source = from + QLatin1Char('/') + name;
        if (!QFile::copy(source, target)) {
            logs.LogErreur(QStringLiteral("Fichiers livrés"),
                           QStringLiteral("Copie impossible de ") + source + QStringLiteral(" vers ")
                               + target);
            continue;
        }
        // The shipped copy may be read-only; the program's own copy is its to change.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
}

QString StartUp::readWithDefault(const QString& section, const QString& key, const QString& fallback)
{
    const QString value = m_settings.LireGestion(section, key);
    if (!blank(value))
        return value;
    m_settings.EcrireGestion(section, key, fallback);
    return fallback;
}

StartupState StartUp::Main(const QString& commandLine, StartWindows* windows)
{
    StartupState s;
    QStringList pending; // errors of Main's own statements, reported at checkpoint Main00

    // The asset base not yet opened, the qualification table with its empty first record.
    s.EtatBaseAsset = -1;
    s.TabQualifACD.assign(1, QualifRecord{QStringList{QString()}, QStringList{QString()}});

    // The command line to split, and the special characters the messages use.
    QString work = commandLine;
    s.CarSTX = QString(QChar(2));
    s.CarTilde = QStringLiteral("~");
    s.CarMonnaie = QStringLiteral("¤");

    // The Windows version: traced, and whether it is Seven.
    const std::optional<int> major = m_versionQuery ? m_versionQuery() : std::nullopt;
    if (!major) {
        m_logs.TraceInfo(QStringLiteral(" Impossible de récupérer la verison windows "));
    } else {
        m_logs.TraceInfo(QStringLiteral(" Version Windows : ") + QString::number(*major));
        if (*major == 6) {
            m_logs.TraceInfo(QStringLiteral(" Version Windows Seven"));
            s.Flag_WindowsSeven = true;
        }
    }

    // A file (not a folder) named exactly ruvelko.exe in the program folder.
    const QFileInfo ruvelko(m_settings.AppPath() + QStringLiteral("/ruvelko.exe"));
    s.Flag_Ruvelko = ruvelko.isFile() && ruvelko.fileName() == QStringLiteral("ruvelko.exe");

    if (isSetupCommand(commandLine)) {
        s.setupOnly = true;
        return s;
    }

    // The command line's five fields: mailbox, extension, agent's code, start flag, line name.
    s.ParamLigneCde1 = LireToken(work);
    s.ParamLigneCde2 = LireToken(work);
    s.ParamLigneCde3 = LireToken(work);
    s.ParamLigneCde4 = LireToken(work);
    s.ParamLigneCde5 = LireToken(work);

    // The settings address the station file.
    m_settings.resetToStation();
    s.CheminConfig = m_settings.CheminConfig();
    s.Niveau_Configuration = 2;
    s.AppPath = m_settings.AppPath();
    if (!QFileInfo(s.AppPath).isDir())
        pending << QStringLiteral("Dossier du programme introuvable : ") + s.AppPath;

    // The CTI trace switch, the export file's name and the demonstration's PBX model.
    readWithDefault(sections::kVyl, keys::kTraceCti, values::kNon);
    s.Var_FileInseeQ7N = m_settings.LireGestion(sections::kVyl, keys::kFileInseeQ7N).trimmed();
    m_logs.TraceInfo(QStringLiteral("Var_FileInseeQ7N : ") + s.Var_FileInseeQ7N);
    if (m_settings.LireGestion(sections::kVyl, keys::kDemo) == values::kOui) {
        s.Demo = true;
        const double nortel = platform::val(m_settings.LireGestion(sections::kVyl, keys::kPabxNortel));
        s.TypePABX = nortel == 1.0 ? 106 : 100;
    }

    // Environment values, through the registry reader (the process environment), take the
    // place of the command line's fields.
    using platform::RegistryRoot;
    using platform::RegistryStore;
    const auto user = [&](const QString& name) {
        return m_settings.RegLireValeur(RegistryRoot::CurrentUser, RegistryStore::kUserEnvironment, name);
    };
    const auto machine = [&](const QString& name) {
        return m_settings.RegLireValeur(RegistryRoot::LocalMachine, RegistryStore::kMachineEnvironment,
                                        name);
    };
    if (const QString v = user(QStringLiteral("VylAbonne")); !blank(v))
        s.ParamLigneCde1 = v;
    if (const QString v = user(QStringLiteral("VylCode")); !blank(v))
        s.ParamLigneCde3 = v;
    if (const QString v = machine(QStringLiteral("VylTelephone")); !blank(v))
        s.ParamLigneCde2 = v;
    if (const QString v = machine(QStringLiteral("LineName")); !blank(v))
        s.ParamLigneCde5 = v;
    if (machine(QStringLiteral("VylStart")) == values::kOui) {
        s.ParamLigneCde4 = kStart;
        m_settings.EcrireGestion(sections::kConnexion, keys::kIdentification, values::kOui);
        if (s.ParamLigneCde1.isEmpty() || s.ParamLigneCde2.isEmpty()) {
            s.ParamLigneCde4.clear();
            m_settings.EcrireGestion(sections::kConnexion, keys::kIdentification, values::kNon);
        }
    }

    // Evt goes through the per-user routines, which address the station file here.
    if (blank(m_settings.LireParam(sections::kVyl, keys::kEvt)))
        m_settings.EcrireParam(sections::kVyl, keys::kEvt, defaults::kEvt);
    if (m_settings.LireGestion(sections::kVyl, keys::kTraceGoldmine).trimmed() == values::kOui)
        s.TraceGoldmine = true;
    s.TraceGoldmine = true; // set in every case, whatever the settings say
    s.ChampDDE = m_settings.LireGestion(sections::kDde, keys::kChamp);

    // The agent's code (ParamLigneCde3) is not traced.
    m_logs.TraceInfo(QStringLiteral("Dalvora ========= Main ==============="));
    m_logs.TraceInfo(QStringLiteral("Dalvora : ") + s.ParamLigneCde1 + QLatin1Char('-')
                     + s.ParamLigneCde2 + QLatin1Char('-') + s.ParamLigneCde4 + QLatin1Char('-')
                     + s.ParamLigneCde5);

    // Dialling plan. The length is a 16-bit integer: a value outside its range fails
    // the assignment (overflow), which leaves 0 and so the default.
    const double len = std::nearbyint(platform::val(m_settings.LireGestion(sections::kVyl,
                                                                           keys::kLenNumeroLocal)));
    if (len < double(std::numeric_limits<qint16>::min()) || len > double(std::numeric_limits<qint16>::max()))
        pending << QStringLiteral("Dépassement de capacité");
    else
        s.LenNumeroLocal = int(len);
    if (s.LenNumeroLocal < 1) {
        s.LenNumeroLocal = defaults::kLenNumeroLocal;
        m_settings.EcrireGestion(sections::kVyl, keys::kLenNumeroLocal,
                                 QString::number(defaults::kLenNumeroLocal));
    }
    s.PrefixeCountry = readWithDefault(sections::kVyl, keys::kPrefixeCountry, defaults::kPrefixeCountry);
    s.PrefixeZone = readWithDefault(sections::kVyl, keys::kPrefixeZone, defaults::kPrefixeZone);
    s.PrefixePABX = readWithDefault(sections::kVyl, keys::kPrefixePabx, defaults::kPrefixePabx);
    s.PrefixeMasque = readWithDefault(sections::kVyl, keys::kPrefixeMasque, defaults::kPrefixeMasque);

    // The errors met so far, at one place.
    for (const QString& error : pending)
        m_logs.LogErreur(QStringLiteral("Main00"), error);

    if (m_settings.LireGestion(sections::kVyl, keys::kLurane) == values::kOui) {
        s.Flag_Lurane = true;
        m_logs.TraceInfo(QStringLiteral("Flag_Lurane = True "));
    }

    if (!windows)
        return s;

    // The main window, made and loaded, stays hidden.
    if (!windows->mainWindowSet()) {
        if (const QString e = windows->createMainWindow(); !e.isEmpty())
            m_logs.LogErreur(QStringLiteral("Main1"), e);
        if (const QString e = windows->showMainWindow(); !e.isEmpty())
            m_logs.LogErreur(QStringLiteral("Main2"), e);
        windows->hideMainWindow();
        s.mainWindowShown = true;
    }
    // The status bar: an error of its showing is cleared, not reported.
    windows->showStatusBar();
    s.statusBarLoaded = true;
    if (const QString e = windows->placeStatusBarTopmost(); !e.isEmpty() && m_questions)
        m_questions->message(waits::kLogFileError, QStringLiteral("LogVyl : ") + e, kProgramTitle);
    if (const QString e = windows->normalAndHideStatusBar(); !e.isEmpty())
        m_logs.LogErreur(QStringLiteral("Main3"), e);
    return s;
}

} // namespace dalvora::foundation
