/*
 * Builds the version text, finds and starts a system-information program, opens the product's web
 * page and resets stored window places. The two start actions both answer false on failure, but
 * the first tells the user in a message while the second only writes a log line. The reset goes
 * through the settings section by section and calls the windows interface between the writes, so
 * open windows move along with their stored places.
 */
#include "foundation/aboutbox.h"
#include "foundation/waits.h"

#include "foundation/customersheet.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/numbers.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace dalvora::foundation {

namespace {
using platform::RegistryRoot;
namespace k = aboutkeys;
using keys::kLeft;
using keys::kTop;
const QString kZero = QStringLiteral("0");

// RegLireValeur reads a missing value as one blank.
QString registryText(const Settings& settings, const QString& key, const QString& name)
{
    // The trim turns that blank into an empty string, which the isEmpty tests in sysInfoProgram
    // depend on.
    return settings.RegLireValeur(RegistryRoot::LocalMachine, key, name).trimmed();
}
} // namespace

QString AboutBox::versionText() const
{
    return m_s.texts.ReadString(textids::kVersion) + QLatin1Char(' ') + QString::number(DALVORA_VERSION_MAJOR) + QLatin1Char('.')
        + QString::number(DALVORA_VERSION_MINOR);
}

QUrl AboutBox::webAddress()
{
    return QUrl(QStringLiteral("https://www.velmor.example/dalvora"));
}

QString AboutBox::sysInfoProgram() const
{
    // A PATH value ends the search at once, without a look at the disk; only the folder value
    // below is tested with isFile.
    const QString path = registryText(m_s.settings, k::kMsInfoKey, QStringLiteral("PATH"));
    if (!path.isEmpty())
        return path;
    const QString folder = registryText(m_s.settings, k::kMsInfoLocationKey, QStringLiteral("MSINFO"));
    if (!folder.isEmpty()) {
        const QString file = folder + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(file).isFile())
            return file;
    }
    // findExecutable returns an empty string when nothing is found, and StartSysInfo takes that as
    // nothing to start.
    return QStandardPaths::findExecutable(k::kLinuxSysInfo);
}

QRect AboutBox::communicationWindowDefault(QSize screen, QSize window)
{
    constexpr int kMargin = 500;
    // With a screen of 20000 × 15000 and a window of 6200 × 1600 the corner is 20000 - 6700 =
    // 13300 and 15000 - 2100 = 12900. The corner comes from the size passed in while the returned
    // size is fixed, so the margin is exactly 500 only for a window already 6200 × 1600.
    return QRect(screen.width() - (window.width() + kMargin), screen.height() - (window.height() + kMargin), 6200,
                 1600);
}

bool AboutBox::StartSysInfo()
{
    // The program alone, no shell and no arguments: a path with blanks stays one program.
    const QString program = sysInfoProgram();
    // The empty test comes first, so the launcher is not called without a program; no program and
    // a failed start end in the same message.
    if (!program.isEmpty() && m_s.launcher.startDetached(program, {}))
        return true;
    m_s.questions.message(waits::kSystemInformationUnavailable, m_s.texts.ReadString(textids::kSystemInformationIsUnavailableAt), m_s.texts.ReadString(textids::kMainCaption));
    return false;
}

bool AboutBox::openWebPage()
{
    if (m_s.launcher.openUrl(webAddress()))
        return true;
    m_s.logs.LogErreur(QStringLiteral("frmAbout Label3"), QStringLiteral("Ouverture impossible : ")
                                                             + webAddress().toString());
    return false;
}

void AboutBox::CdeAff_Click()
{
    const Settings& s = m_s.settings;
    DefaultDisplayWindows& w = m_s.windows;
    s.EcrireParam(sections::kLog, kLeft, kZero);
    s.EcrireParam(sections::kLog, kTop, kZero);
    w.statusBarToTopLeft();
    s.EcrireParam(sections::kVyl, keys::kAffCallLeft, kZero);
    s.EcrireParam(sections::kVyl, keys::kAffCallTop, kZero);
    s.EcrireParam(sections::kWinCom, kLeft, kZero);
    s.EcrireParam(sections::kWinCom, kTop, kZero);
    s.EcrireParam(sections::kWinCom, keys::kSize, kZero);
    w.resetCommunicationWindow();
    s.EcrireParam(sections::kQualif, kLeft, kZero);
    s.EcrireParam(sections::kQualif, kTop, kZero);
    w.qualificationToScreenCentre();
    s.EcrireParam(sections::kQualifOut, kLeft, kZero);
    s.EcrireParam(sections::kQualifOut, kTop, kZero);
    s.EcrireParam(sections::kQualifIn, kLeft, kZero);
    s.EcrireParam(sections::kQualifIn, kTop, kZero);
    s.EcrireParam(sections::kSupervision, keys::kTopSupVyl, kZero);
    s.EcrireParam(sections::kSupervision, keys::kLeftSupVyl, kZero);
    w.supervisionToTopLeft();
    // The stored top alone decides: a queue section whose top reads as 0 gets no write, which
    // spares up to 4000 writes when few queue windows have a saved place.
    for (int n = 1; n <= kMaxQueue; ++n) {
        const QString section = sections::kAcdPrefix + QString::number(n);
        if (platform::val(s.LireParam(section, kTop)) != 0) {
            s.EcrireParam(section, kTop, kZero);
            s.EcrireParam(section, keys::kLeftLower, kZero);
        }
    }
    s.EcrireParam(sections::kRepertoire, kLeft, kZero);
    s.EcrireParam(sections::kRepertoire, kTop, kZero);
    w.directoryToTopLeft();
    // This section gets the No value under its init key instead of zeros, and no window call
    // follows.
    s.EcrireParam(sections::kConfigAttente, keys::kInit, values::kNon);
}

} // namespace dalvora::foundation
