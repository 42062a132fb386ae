/*
 * Settles which agent logs in once the socket connects, and sends the login in the text or binary
 * style. After a pause that handles events, connected picks one of three paths. Each path obtains
 * an identifier, has adopt select that agent's settings file, stores the identity there, opens the
 * database, sends the login and ends with the history check. Application logins arrive through the
 * shared session, whose Flag_LoginOCX tells that the data are waiting. A refused identifier closes
 * the connection and ends the path before anything is sent.
 */
#include "loginsequence.h"
#include "foundation/waits.h"

#include "acdsettings.h"
#include "link/ctiframe.h"
#include "link/linkflags.h"
#include "linksession.h"
#include "link/messagetrace.h"
#include "common/opcodes.h"
#include "link/secretmask.h"
#include "common/fields.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/numbers.h"

#include <QFileInfo>

namespace dalvora::session {

namespace {
using foundation::sections::kConnexion;
using foundation::sections::kTelephone;
using foundation::sections::kVyl;

using foundation::keys::kInitConfig;
using foundation::keys::kLineName;
using foundation::keys::kNameBv;
using foundation::keys::kNom;
using foundation::keys::kPath;
using foundation::keys::kPrenom;
using foundation::keys::kTel;
using foundation::values::kOui;

const QString kNbHisto = QStringLiteral("NbHisto");

// Control characters of an outside text kept out of a log line.
QString printable(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    return text;
}

QString programVersion()
{
    return QString::number(DALVORA_VERSION_MAJOR) + QLatin1Char('.') + QString::number(DALVORA_VERSION_MINOR);
}

} // namespace

LoginSequence::LoginSequence(State state, Services services, Peers peers, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_peers(peers)
{
}

QString LoginSequence::versionAndStation()
{
    return QStringLiteral("V ") + programVersion() + QStringLiteral(" - ") + platform::computerName();
}

QString LoginSequence::frame(int opcode, const QString& payload)
{
    return QString::fromLatin1(link::FrameEncoder::header(opcode, link::MessageTrace::wireLength(payload))) + payload;
}

void LoginSequence::connected()
{
    // Set before any path runs, because loginFields and the binary frames both send this stored
    // text.
    m_versionAndStation = versionAndStation();
    // Noted before the pause, to be compared with the number after it.
    const std::uint64_t connection = m_state.flags.connection();
    // A text-style server announces itself ("V7") in this pause: its frames run inside it.
    platform::pumpEventsWithArrivals(waits::kLoginPause, 0);
    platform::pumpEventsWithArrivals(waits::kLoginPause, m_services.durations.loginPause);
    platform::pumpEventsWithArrivals(waits::kLoginPause, 0);
    // Events handled in the pause may have closed the socket or removed its window, so the link is
    // looked at again before anything is sent.
    if (!m_services.connection.isConnected()) {
        m_services.logs.TraceInfo(QStringLiteral(" Connexion perdue avant la demande de Log"));
        return;
    }
    // The link reset and connected again inside the pause: that connection has logged in
    // by itself.
    if (m_state.flags.connection() != connection) {
        m_services.logs.TraceInfo(QStringLiteral(" Nouvelle connexion pendant la pause avant la demande de Log"));
        return;
    }
    const foundation::Settings& settings = m_services.settings;
    const foundation::StartupState& start = m_services.start;
    // The stored identity is used when the setting is on and at least one of the two startup
    // parameters is empty. With both filled in, the login goes through identificationWindow even
    // though the setting is on.
    const bool stored = settings.LireGestion(kConnexion, foundation::keys::kIdentification) == kOui
        && (start.ParamLigneCde1.isEmpty() || start.ParamLigneCde2.isEmpty());
    if (!stored)
        identificationWindow();
    else if (settings.LireGestion(kConnexion, kInitConfig) == QLatin1String("1"))
        firstConnection();
    else
        storedIdentity();
}

void LoginSequence::firstConnection()
{
    foundation::Settings& settings = m_services.settings;
    // Read before adopt selects the agent's own file, then written into that file below.
    const QString nameBv = settings.LireParam(kConnexion, kNameBv);
    const QString displayName = settings.LireParam(kConnexion, kNom) + QLatin1Char(' ')
        + settings.LireParam(kConnexion, kPrenom);
    // With false, a file new to this agent is not given an extension; extension() falls back to
    // the identifier when none is stored.
    if (!adopt(nameBv, 19, false))
        return;
    settings.EcrireParam(kConnexion, kNameBv, nameBv);
    // A first connection has no code yet: the stored one is emptied, and the text login below
    // passes an empty code too.
    settings.writeParamCode(QString());
    // The setting stays "1" until LoginAcceptance::resetSession writes "0" on acceptance. A login
    // that the server does not accept therefore takes this path again at the next connect with a
    // stored identity.
    settings.EcrireGestion(kConnexion, kInitConfig, QStringLiteral("1"));
    if (m_peers.database)
        m_peers.database->InitBaseDonnees();
    Q_EMIT keypadReloadRequested();
    const QString tel = extension(nameBv);

    if (m_state.flags.Flag_ProtocoleTexte()) {
        m_state.session.LOGINFIELDS = loginFields(nameBv, tel, QString());
        common::FieldString names;
        names.add(settings.LireParam(kConnexion, kNom));
        names.add(settings.LireParam(kConnexion, kPrenom));
        m_services.connection.SendSocket(common::opcode::CDE_TEXTE, QStringLiteral("cnx_vylnew|")
                                             + m_state.session.LOGINFIELDS + names.text());
    } else {
        // The frames are joined and leave in one send, with the one that names the user last.
        QString burst = frame(common::opcode::OPWS_UserPosteAgent, tel);
        // The whole setting, rounded: a site that is not a number ("7b"), or out of range,
        // sends no frame.
        const std::optional<qint32> site = platform::toInt32(settings.LireGestion(kConnexion, acdkeys::kSitePabx));
        // Zero and negative sites send no frame either.
        if (site && *site > 0)
            burst += frame(common::opcode::OPWS_SitePabx, QString::number(*site));
        burst += frame(common::opcode::OPWS_ComputerName, m_versionAndStation);
        // The display name follows the "@" here, where login() puts the code.
        burst += frame(common::opcode::OPWS_UserNameCreate, nameBv + QLatin1Char('@') + displayName);
        m_services.logs.TraceKit(link::SecretMask::mask(common::opcode::OPWS_ComputerName, burst));
        m_services.connection.SendFrames(burst);
    }
    initAppliInformatique();
    historyCheck();
}

void LoginSequence::storedIdentity()
{
    foundation::Settings& settings = m_services.settings;
    QString nameBv = settings.LireParam(kConnexion, kNameBv);
    QString code = settings.readParamCode();
    // An application's identifier and code replace the stored ones. Its extension is read into a
    // variable that is then left aside.
    if (m_state.session.Flag_LoginOCX) {
        QString ignoredTel;
        takeApplicationLogin(nameBv, code, ignoredTel);
        // The agent's file must be selected before the line name is written, or the name would go
        // into the file selected earlier.
        if (!adopt(nameBv, 20, true))
            return;
        settings.EcrireParam(kTelephone, kLineName, m_state.session.LineName);
        settings.EcrireGestion(kTelephone, kLineName, m_state.session.LineName);
    }
    m_state.session.Flag_LoginOCX = false;
    // Runs for both origins of the identity. After an application login it selects the same agent
    // a second time.
    if (!adopt(nameBv, 21, true))
        return;
    settings.EcrireParam(kConnexion, kNameBv, nameBv);
    settings.writeParamCode(code);
    if (m_peers.database)
        m_peers.database->InitBaseDonnees();
    // The extension stored for the agent, even when an application gave one.
    login(nameBv, code, extension(nameBv));
    initAppliInformatique();
    historyCheck();
}

void LoginSequence::identificationWindow()
{
    foundation::Settings& settings = m_services.settings;
    LinkSession& session = m_state.session;
    QString nameBv;
    QString code;
    QString tel;
    if (!session.Flag_LoginOCX) {
        // No agent is identified while the window is open.
        m_state.identity.clear();
        // The window is modal but events go on, so an application's request can set Flag_LoginOCX
        // during this call. That is why the flag is tested again after it.
        const std::optional<IdentificationAnswer> answer = m_services.identification.ask();
        // An application asked for the login while the window was open: its own login runs.
        if (session.Flag_LoginOCX)
            return;
        // Without an answer nameBv stays empty, which closes the connection further down.
        if (answer) {
            nameBv = answer->NameBv;
            code = answer->MotPasse;
            tel = answer->NumtelAgent;
            session.LineName = answer->TxtLineName;
        }
    } else {
        takeApplicationLogin(nameBv, code, tel);
    }
    // Cleared once the data are taken, so that the same request does not serve a later login.
    session.Flag_LoginOCX = false;
    m_services.logs.TraceInfo(QStringLiteral(" FrmUtilisateur Connect OK  "));
    if (nameBv.isEmpty()) {
        m_services.connection.closeAndUnload();
        return;
    }
    if (!adopt(nameBv, 22, true))
        return;
    settings.EcrireParam(kConnexion, kNameBv, nameBv);
    settings.writeParamCode(code);
    if (m_peers.database)
        m_peers.database->InitBaseDonnees();
    // A blank extension becomes the identifier: agent "120" without an extension logs in from
    // "120".
    if (tel.trimmed().isEmpty())
        tel = nameBv;
    // Stored in the agent's file as well as in the general settings; LoginAcceptance::nameAgent
    // reads it back from the agent's file once the login is accepted.
    settings.EcrireParam(kTelephone, kTel, tel);
    settings.EcrireGestion(kTelephone, kTel, tel);
    settings.EcrireParam(kTelephone, kLineName, session.LineName);
    settings.EcrireGestion(kTelephone, kLineName, session.LineName);
    login(nameBv, code, tel);
    initAppliInformatique();
    historyCheck();
}

// Overwrites all three arguments, with empty values too, and sets the session's line name as a
// side effect. Clearing Flag_LoginOCX is left to the caller.
void LoginSequence::takeApplicationLogin(QString& nameBv, QString& code, QString& tel)
{
    const LoginOCX& app = m_state.session.LoginOCX_;
    nameBv = app.Agent;
    code = app.Motpasse;
    tel = app.Tel;
    m_state.session.LineName = app.Line;
}

// Makes nameBv the current agent and selects its settings file; EcrireParam calls for the agent
// belong after it. On false the connection has already been closed, so callers just return. The
// place number is passed on to ChoisirFichierParam unchanged.
bool LoginSequence::adopt(const QString& nameBv, int place, bool newFileGetsTel)
{
    // The identifier names the agent's files: one that could leave the program's folders
    // logs nobody in.
    if (nameBv.isEmpty() || !m_state.identity.setNameBv(nameBv)) {
        m_services.logs.LogErreur(QStringLiteral("Connexion Winsock"),
                                  QStringLiteral("Identifiant refusé : ") + printable(nameBv.left(80)));
        m_services.connection.closeAndUnload();
        return false;
    }
    // Must be asked before ChoisirFichierParam, since the file may exist once that call has run.
    const bool existed = perUserFileExists(nameBv);
    if (!m_services.settings.ChoisirFichierParam(nameBv, place)) {
        m_services.connection.closeAndUnload();
        return false;
    }
    // Gives a new file the identifier as its extension. An existing file keeps what it holds.
    if (!existed && newFileGetsTel)
        m_services.settings.EcrireParam(kTelephone, kTel, nameBv);
    return true;
}

bool LoginSequence::perUserFileExists(const QString& nameBv) const
{
    const QString path = m_services.settings.LireGestion(kConnexion, kPath);
    // With no path configured, agent "120" has \file\120.txt under the program's folder; otherwise
    // 120.txt directly under the configured path. This has to match where ChoisirFichierParam
    // looks, or adopt would mistake an existing file for a new one.
    const QString file = path.isEmpty()
        ? platform::joinWindowsPath(m_services.settings.AppPath(), QStringLiteral("\\file\\") + nameBv + QStringLiteral(".txt"))
        : platform::joinWindowsPath(path, QStringLiteral("\\") + nameBv + QStringLiteral(".txt"));
    return QFileInfo::exists(file);
}

QString LoginSequence::extension(const QString& nameBv) const
{
    const QString tel = m_services.settings.LireParam(kTelephone, kTel);
    // Blanks alone count as no extension, but a real one is returned untrimmed.
    return tel.trimmed().isEmpty() ? nameBv : tel;
}

QString LoginSequence::loginFields(const QString& nameBv, const QString& tel, const QString& code) const
{
    common::FieldString fields;
    // The order is the format of the text login: identifier, extension, code, version and station,
    // local address, program version. On a first connection the agent's names are appended after
    // these.
    fields.add(nameBv).add(tel).add(code).add(m_versionAndStation);
    fields.add(m_services.connection.LocalIP()).add(programVersion());
    return fields.text();
}

void LoginSequence::login(const QString& nameBv, const QString& code, const QString& tel)
{
    // The text style sends one keyword message and keeps its fields in the session. The binary
    // style sends three frames in one write, the identifier and code coming last as "120@code".
    if (m_state.flags.Flag_ProtocoleTexte()) {
        m_state.session.LOGINFIELDS = loginFields(nameBv, tel, code);
        m_services.connection.SendSocket(common::opcode::CDE_TEXTE, QStringLiteral("cnx_vyl|") + m_state.session.LOGINFIELDS);
        return;
    }
    m_services.connection.SendFrames(frame(common::opcode::OPWS_UserPosteAgent, tel)
                                        + frame(common::opcode::OPWS_ComputerName, m_versionAndStation)
                                        + frame(common::opcode::OPWS_UserName, nameBv + QLatin1Char('@') + code));
}

void LoginSequence::initAppliInformatique()
{
    if (m_peers.crm)
        m_peers.crm->InitAppliInformatique();
}

void LoginSequence::historyCheck()
{
    foundation::Settings& settings = m_services.settings;
    const QString path = settings.LireGestion(kConnexion, kPath);
    m_services.logs.TraceInfo(QStringLiteral(" VYL 24 CheminReseau : ") + path);
    // Empty without a database peer or when the database does not open; the limit is then neither
    // read nor given its default.
    const std::optional<qint64> count = m_peers.database ? m_peers.database->countHistory() : std::nullopt;
    if (count) {
        qint64 limit = platform::valInteger(settings.LireParam(kVyl, kNbHisto));
        // A limit that reads as 0 becomes 1000 and is stored, so the setting holds a usable number
        // next time.
        if (limit == 0) {
            limit = 1000;
            settings.EcrireParam(kVyl, kNbHisto, QStringLiteral("1000"));
        }
        // The limit itself is still allowed: with 1000, a history of 1000 records is silent and
        // 1001 raises the notice.
        if (*count > limit)
            Q_EMIT historyNoticeRequested();
    }
    // Reset on each login that gets this far, whether or not the history could be counted.
    m_state.session.NbACDAgent = 0;
}

} // namespace dalvora::session
