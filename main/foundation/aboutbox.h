#pragma once
// The about box frmAbout: the product's version, the platform's system-information program,
// the product's web page, and the default display, which puts every saved window position
// back to its default and moves the open windows there.
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

namespace dalvora::foundation {

class Logs;
class ProgramLauncher;
class Settings;
class Texts;
class UserQuestions;

// The windows the default display moves when they are open; each does nothing when closed.
class DefaultDisplayWindows {
public:
    virtual ~DefaultDisplayWindows() = default;
    virtual void statusBarToTopLeft() = 0;        // FormLogVYL: top 0, then left 0
    virtual void resetCommunicationWindow() = 0;  // FrmCommunication: bottom right, 1600 × 6200
    virtual void qualificationToScreenCentre() = 0;
    virtual void supervisionToTopLeft() = 0;      // SupVyl
    virtual void directoryToTopLeft() = 0;        // FormAnnuaireVYL
};

namespace aboutkeys {
// The system-information program's keys, read from the registry store.
inline const QString kMsInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString kMsInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// Where neither key is set, the system-information program of the Linux desktop.
inline const QString kLinuxSysInfo = QStringLiteral("hardinfo");
} // namespace aboutkeys

class AboutBox {
public:
    static constexpr int kMaxQueue = 2000;

    struct Services {
        const Settings& settings;
        const Logs& logs;
        const Texts& texts;
        UserQuestions& questions;
        ProgramLauncher& launcher;
        DefaultDisplayWindows& windows;
    };

    explicit AboutBox(Services services) : m_s(services) {}

    // Text 326, a blank and the version "major.minor".
    QString versionText() const;
    static QUrl webAddress();

    // Starts the system-information program; text 430 when there is none or it fails.
    bool StartSysInfo();
    // The shell opens the product's web page.
    bool openWebPage();
    // CdeAff: the default display.
    void CdeAff_Click();

    // The program the system information starts, empty when none is found.
    QString sysInfoProgram() const;

    // The communications window's default place and size, in twips, from its size before.
    static QRect communicationWindowDefault(QSize screen, QSize window);

private:
    Services m_s;
};

} // namespace dalvora::foundation
