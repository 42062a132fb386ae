#include "messagewindow.h"

#include "greetings.h"
#include "boitemessage.h"
#include "voicemailcommands.h"
#include "mailboxsettings.h"
#include "voicemailkeys.h"
#include "studio.h"
#include "studiopeers.h"
#include "cti/pabx.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");
} // namespace

MessageWindow::MessageWindow(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    for (QTimer* t : {&m_timerMessagerie, &m_timerConfig}) {
        t->setSingleShot(true);
        t->setInterval(m_s.durations.voiceMailDeferred);
    }
    m_blinking.setInterval(m_s.durations.messageBlink);
    connect(&m_timerMessagerie, &QTimer::timeout, this, &MessageWindow::timerMessagerie);
    connect(&m_timerConfig, &QTimer::timeout, this, &MessageWindow::timerConfigBv);
    connect(&m_blinking, &QTimer::timeout, this, &MessageWindow::toggle);
    connect(&m_s.texts, &foundation::Texts::languageChanged, this, &MessageWindow::applyLanguage);
}

void MessageWindow::applyLanguage()
{
    if (!m_loaded)
        return;
    m_toolTip = m_s.texts.ReadString(textids::kDalvoraVoiceMail);
    Q_EMIT iconChanged();
}

void MessageWindow::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_screenActif = false;
    m_activeIcon = false;
    m_phase = false;
    m_toolTip = m_s.texts.ReadString(textids::kDalvoraVoiceMail);
    // That PBX model shows no message icon.
    m_icon = !m_s.profile.Flag_HideBV && !m_s.pabx.estNortel();
    Q_EMIT iconChanged();
}

void MessageWindow::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_icon = false;
    m_blinking.stop();
    m_timerMessagerie.stop();
    m_timerConfig.stop();
    closeNotice();
    Q_EMIT iconChanged();
}

bool MessageWindow::MnuMessageVisible() const { return !m_s.profile.Flag_Binaire5; }

void MessageWindow::setScreenActif(bool actif)
{
    if (!m_s.profile.Flag_Binaire5)
        m_screenActif = actif;
}

void MessageWindow::setMessageActif(int nombre)
{
    if (m_s.profile.Flag_Binaire5)
        return;
    if (nombre == 0) {
        m_blinking.stop();
        m_activeIcon = false;
        m_toolTip = m_s.texts.ReadString(textids::kDalvoraVoiceMail);
        Q_EMIT iconChanged();
        closeNotice();
        return;
    }
    if (!m_blinking.isActive())
        m_blinking.start();
    m_toolTip = m_s.texts.ReadString(textids::kMessagesTipPrefix) + QLatin1Char(' ') + QString::number(nombre) + QLatin1Char(' ') +
                  m_s.texts.ReadString(textids::kNewMessagesCount);
    Q_EMIT iconChanged();
    // Under the text generation an open mailbox window already shows the new messages.
    if (m_s.commandes.textProtocol() && m_s.boite.isLoaded())
        return;
    if (m_notice.isLoaded || m_noticeHidden) {
        AvertirMsg(nombre);
    } else if (m_screenActif) {
        m_notice = {};
        m_notice.isLoaded = true;
        m_notice.visible = avertir();
        AvertirMsg(nombre);
    }
}

void MessageWindow::toggle()
{
    m_activeIcon = m_phase;
    m_phase = !m_phase;
    Q_EMIT iconChanged();
}

bool MessageWindow::superviseur()
{
    if (!m_s.profile.Flag_Supervision)
        return false;
    m_s.questions.message(m_s.texts.ReadString(textids::kVoiceMailIsNotAvailable), m_s.texts.ReadString(textids::kMainCaption));
    return true;
}

bool MessageWindow::configurationVerifiee()
{
    if (m_s.settings.LireGestion(foundation::sections::kConnexion, keys::kConfig) != keys::kOui) {
        m_s.questions.information(m_s.texts.ReadString(textids::kThisStationIsNotSet) + kCrLf + m_s.texts.ReadString(textids::kSetItUpBeforeUsing) + kCrLf,
                                  m_s.texts.ReadString(textids::kStationNotSetUp));
        return false;
    }
    return m_s.flags.Flag_CnxAcceptee() || m_s.connexion.EtablirConnexion();
}

void MessageWindow::MnuMessage()
{
    if (superviseur())
        return;
    if (m_s.profile.Flag_Binaire5 || m_s.studio.isLoaded())
        return;
    if (configurationVerifiee())
        m_timerMessagerie.start();
}

void MessageWindow::MnuConfiguration()
{
    if (superviseur())
        return;
    if (configurationVerifiee())
        m_timerConfig.start();
}

void MessageWindow::MnuEnrAccueil()
{
    if (!superviseur())
        m_s.accueils.openWindow();
}

void MessageWindow::MnuSelectAccueil()
{
    if (!superviseur())
        Q_EMIT greetingChoiceRequested();
}

void MessageWindow::timerMessagerie()
{
    if (!m_s.boite.isLoaded()) {
        if (m_s.settings.LireParam(foundation::sections::kTelephone, keys::kTel).isEmpty()) {
            m_s.questions.information(m_s.texts.ReadString(textids::kYourExtensionIsNotSet) + QLatin1Char(' ') + kLf + QLatin1Char(' ') +
                                          m_s.texts.ReadString(textids::kEnterItInSettings) + kLf,
                                      m_s.texts.ReadString(textids::kVoiceMail));
            return;
        }
        if (m_s.accueils.isOpen())
            m_s.accueils.closeWindow();
    }
    Q_EMIT mailboxRequested();
}

void MessageWindow::timerConfigBv()
{
    MailboxSettings& c = m_s.configuration;
    if (c.parametersOpen()) {
        c.redisplay();
        return;
    }
    if (m_s.connexion.modeDemonstration())
        c.openWithoutServer();
    else if (m_s.commandes.linked())
        c.request();
}

bool MessageWindow::avertir() const
{
    return m_s.settings.LireParam(foundation::sections::kVyl, keys::kAvertir) != keys::kNon;
}

void MessageWindow::AvertirMsg(int nombre)
{
    m_notice.CheckAvertir = false;
    if (!avertir()) {
        m_notice.visible = false;
        Q_EMIT noticeChanged();
        return;
    }
    m_notice.LabMessage = m_s.texts.ReadString(textids::kYouHave) + QLatin1Char(' ') + QString::number(nombre) + QLatin1Char(' ');
    if (nombre == 0) {
        m_notice.visible = false;
    } else {
        m_notice.LabMessage += m_s.texts.ReadString(nombre == 1 ? textids::kNewMessage : textids::kNewMessagesSuffix);
        m_notice.visible = m_notice.isLoaded && !m_noticeHidden;
    }
    Q_EMIT noticeChanged();
}

void MessageWindow::setCheckAvertir(bool coche) { m_notice.CheckAvertir = coche; }

void MessageWindow::noticeReadMessages()
{
    Q_EMIT mailboxRequested();
    closeNotice();
}

void MessageWindow::noticeOk()
{
    if (m_notice.CheckAvertir)
        m_s.settings.EcrireParam(foundation::sections::kVyl, keys::kAvertir, keys::kNon);
    closeNotice();
}

void MessageWindow::noticeClose()
{
    if (!m_notice.isLoaded)
        return;
    m_notice = {};
    m_noticeHidden = true;
    Q_EMIT noticeChanged();
}

void MessageWindow::closeNotice()
{
    m_noticeHidden = false;
    if (!m_notice.isLoaded)
        return;
    m_notice = {};
    Q_EMIT noticeChanged();
}

} // namespace dalvora::voicemail
