#include "foundation/aboutbox.h"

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
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kZero = QStringLiteral("0");

// RegLireValeur reads a missing value as one blank.
QString registryText(const Settings& settings, const QString& key, const QString& name)
{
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
    const QString path = registryText(m_s.settings, k::kMsInfoKey, QStringLiteral("PATH"));
    if (!path.isEmpty())
        return path;
    const QString folder = registryText(m_s.settings, k::kMsInfoLocationKey, QStringLiteral("MSINFO"));
    if (!folder.isEmpty()) {
        const QString file = folder + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(file).isFile())
            return file;
    }
    return QStandardPaths::findExecutable(k::kLinuxSysInfo);
}

QRect AboutBox::communicationWindowDefault(QSize screen, QSize window)
{
    constexpr int kMargin = 500;
    return QRect(screen.width() - (window.width() + kMargin), screen.height() - (window.height() + kMargin), 6200,
                 1600);
}

bool AboutBox::StartSysInfo()
{
    // The program alone, no shell and no arguments: a path with blanks stays one program.
    const QString program = sysInfoProgram();
    if (!program.isEmpty() && m_s.launcher.startDetached(program, {}))
        return true;
    m_s.questions.message(m_s.texts.ReadString(textids::kSystemInformationIsUnavailableAt), m_s.texts.ReadString(textids::kMainCaption));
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
    s.EcrireParam(k::kSectionLog, kLeft, kZero);
    s.EcrireParam(k::kSectionLog, kTop, kZero);
    w.statusBarToTopLeft();
    s.EcrireParam(k::kSectionVyl, QStringLiteral("AffCallLeft"), kZero);
    s.EcrireParam(k::kSectionVyl, QStringLiteral("AffCallTop"), kZero);
    s.EcrireParam(k::kSectionWinCom, kLeft, kZero);
    s.EcrireParam(k::kSectionWinCom, kTop, kZero);
    s.EcrireParam(k::kSectionWinCom, QStringLiteral("Size"), kZero);
    w.resetCommunicationWindow();
    s.EcrireParam(k::kSectionQualif, kLeft, kZero);
    s.EcrireParam(k::kSectionQualif, kTop, kZero);
    w.qualificationToScreenCentre();
    s.EcrireParam(k::kSectionQualifOut, kLeft, kZero);
    s.EcrireParam(k::kSectionQualifOut, kTop, kZero);
    s.EcrireParam(k::kSectionQualifIn, kLeft, kZero);
    s.EcrireParam(k::kSectionQualifIn, kTop, kZero);
    s.EcrireParam(k::kSectionSupervision, QStringLiteral("Top_SupVyl"), kZero);
    s.EcrireParam(k::kSectionSupervision, QStringLiteral("Left_SupVyl"), kZero);
    w.supervisionToTopLeft();
    for (int n = 1; n <= kMaxQueue; ++n) {
        const QString section = k::kSectionAcdPrefix + QString::number(n);
        if (platform::val(s.LireParam(section, kTop)) != 0) {
            s.EcrireParam(section, kTop, kZero);
            s.EcrireParam(section, QStringLiteral("left"), kZero);
        }
    }
    s.EcrireParam(k::kSectionRepertoire, kLeft, kZero);
    s.EcrireParam(k::kSectionRepertoire, kTop, kZero);
    w.directoryToTopLeft();
    s.EcrireParam(k::kSectionConfigAttente, QStringLiteral("Init"), QStringLiteral("Non"));
}

} // namespace dalvora::foundation
