/*
 * Turns the server's login and link messages into session flags, profile values, replies and
 * window signals. An accepted login names the agent, empties the session, marks the link logged
 * in, answers the server and sets the profile's defaults, and then reads the profile fields over
 * them. The fields are consumed in place from one string, so the order of the reads is the message
 * format. Notices are queued, since one may arrive while another is on screen.
 */
#include "loginacceptance.h"
#include "foundation/waits.h"

#include "agentprofile.h"
#include "link/linkflags.h"
#include "linksession.h"
#include "common/opcodes.h"
#include "serverversion.h"
#include "common/fields.h"
#include "foundation/acdtable.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/timeofday.h"
#include "platform/numbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace dalvora::session {

namespace {
using common::ExtraireChamp;
using foundation::sections::kConnexion;

constexpr int kLoggedIn = 2;
constexpr int kReply210 = 210;
constexpr int kReply208 = 208;
const QString kVersionHideSupAgent = QStringLiteral("6.63.00");

QString programVersion()
{
    return QString::number(DALVORA_VERSION_MAJOR) + QLatin1Char('.') + QString::number(DALVORA_VERSION_MINOR);
}

bool startsWithNumber(const QString& field)
{
    // Blanks, one optional sign, then a digit or a point followed by a digit. "12abc" and "-.5"
    // match, while "abc", "." and an empty field do not. What follows the number is not looked at.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    return number.match(field).hasMatch();
}

} // namespace

LoginAcceptance::LoginAcceptance(State state, Services services, Peers peers, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_peers(peers)
{
}

void LoginAcceptance::reply(int opcode, const QString& text)
{
    // Without a socket object the reply is dropped, and the caller is not told.
    if (foundation::FrameSink* sink = m_services.socket.ObjSocket())
        sink->SendSocket(opcode, text);
}

void LoginAcceptance::OPWS_Accepte(QString& StrData)
{
    nameAgent();
    resetSession();
    m_services.logs.LogErreur(QStringLiteral("Dataarrival : OPWS_Accepte "), QStringLiteral("Init Connection "));
    markLoggedIn();
    reply(kReply210, QString());
    reply(kReply208, QString());
    // Must come before readProfile: a configuration level refused there keeps the 2 set here, and
    // a message without a profile leaves all these defaults in force.
    resetProfile();

    if (StrData.trimmed().isEmpty()) {
        const foundation::Texts& t = m_services.texts;
        Q_EMIT infoRequested(t.ReadString(textids::kLoginAcceptedByServer) + QStringLiteral("\r\n") + t.ReadString(textids::kServerSentNoProfileFor)
                             + QStringLiteral("\r\n") + t.ReadString(textids::kDefaultSettingsApply));
    } else {
        readProfile(StrData);
    }
    // Sent with or without a profile, once the profile has been dealt with.
    reply(common::opcode::OPWS_VersionClient, programVersion());
    reply(common::opcode::OPWS_AdresseIP, m_services.window.LocalIP());
}

void LoginAcceptance::nameAgent()
{
    AgentProfile& profile = m_state.profile;
    const QString nameBv = m_state.identity.nameBv();
    profile.Tel = m_services.settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel);
    if (!m_peers.subscribers)
        return;
    // NomAgent ends as the last name found. Two subscribers on the mailbox give two logon events,
    // and the second name stays in the profile. With no match the earlier NomAgent stays, and no
    // event goes out.
    for (const QString& name : m_peers.subscribers->namesOfMailbox(nameBv)) {
        profile.NomAgent = name;
        if (m_peers.application)
            m_peers.application->EnvoyerEvtLogonAgent(profile.NomAgent, nameBv, profile.Tel);
    }
}

void LoginAcceptance::resetSession()
{
    AgentProfile& profile = m_state.profile;
    profile.Flag_Vorka = false;
    profile.Flag_Enr = false;
    m_state.flags.setFlag_SessionACD(false);
    m_state.TabACD.clear();
    // Flag_Vorka was cleared above, so this hides the control.
    Q_EMIT copyCodeClientVisible(profile.Flag_Vorka);
    // LoginSequence::connected takes its first-connection path while this setting is "1", so
    // writing "0" here makes the next stored login an ordinary one.
    m_services.settings.EcrireGestion(kConnexion, foundation::keys::kInitConfig, QStringLiteral("0"));
    m_services.settings.EcrireGestion(kConnexion, foundation::keys::kSetupConfig, foundation::values::kNon);
}

void LoginAcceptance::markLoggedIn()
{
    m_state.flags.endSessions();
    // The result is ignored: the login counts as accepted even when no connection window is there
    // to show it.
    m_services.window.setEtatConnection(kLoggedIn);
    m_state.flags.setFlag_CnxAcceptee(true);
}

void LoginAcceptance::resetProfile()
{
    AgentProfile& profile = m_state.profile;
    profile.Flag_Renvoi = false;
    profile.Flag_Redirection = false;
    profile.Flag_Stat = false;
    profile.Flag_Supervision = false;
    profile.Flag_RenvPause = false;
    profile.Niveau_Configuration = 2;
    profile.NumeroMessagerie.clear();
}

// A field that does not begin like a number is logged under the given name, but its value is still
// taken from val. A blank field is not logged. The flag is set when the value is exactly 1, so
// another nonzero value leaves it false.
bool LoginAcceptance::numericIsOne(const QString& field, const char* name)
{
    if (!field.trimmed().isEmpty() && !startsWithNumber(field))
        m_services.logs.TraceInfo(QStringLiteral(" OPWS_Accepte : ") + QLatin1String(name)
                                  + QStringLiteral(" n'est pas un nombre : ") + field);
    return platform::val(field) == 1.0;
}

void LoginAcceptance::readProfile(QString& StrData)
{
    // The reads below follow the order of the fields on the wire. Each ExtraireChamp removes a
    // field from StrData, so adding, dropping or moving one shifts the meaning of all that follow.
    AgentProfile& profile = m_state.profile;
    profile.Flag_Renvoi = numericIsOne(ExtraireChamp(StrData), "renvoi");
    profile.Flag_Redirection = numericIsOne(ExtraireChamp(StrData), "redirection");
    profile.Flag_Stat = numericIsOne(ExtraireChamp(StrData), "statistiques");

    const QString level = ExtraireChamp(StrData);
    // CInt: the nearest whole number, halves to the even one; outside 16 bits it is refused.
    const double rounded = std::nearbyint(platform::val(level));
    // The range is tested after rounding: 2.5 gives 2, 3.5 gives 4, and 32767.4 still fits as
    // 32767. A value of 40000 is logged and leaves the level as resetProfile set it.
    if (rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max())
        profile.Niveau_Configuration = qint16(rounded);
    else
        m_services.logs.TraceInfo(QStringLiteral(" OPWS_Accepte : niveau de configuration hors limites : ") + level);
    if (!level.trimmed().isEmpty() && !startsWithNumber(level))
        m_services.logs.TraceInfo(QStringLiteral(" OPWS_Accepte : niveau de configuration n'est pas un nombre : ") + level);

    const QString supervision = ExtraireChamp(StrData);
    // The reverse of the three flags at the start: here zero turns the flag on.
    profile.Flag_Supervision = platform::val(supervision) == 0.0;
    profile.NumeroMessagerie = ExtraireChamp(StrData).trimmed();
    // From here on flags are compared as text, so " 1" or "01" does not count as set, unlike in
    // numericIsOne.
    if (ExtraireChamp(StrData) == QLatin1String("1")) {
        Q_EMIT supervisionMenuVisible(true);
        Q_EMIT supervisionTrayRequested();
    } else {
        Q_EMIT supervisionMenuVisible(false);
    }
    profile.Flag_HideBV = ExtraireChamp(StrData) == QLatin1String("1");
    profile.Flag_HideTel = ExtraireChamp(StrData) == QLatin1String("1");
    const bool pause = ExtraireChamp(StrData) == QLatin1String("1");
    profile.Flag_RenvPause = pause;
    profile.Flag_RenvoiPause = pause;
    // Forwarding during a pause needs a mailbox number. With a pause field of "1" and no number,
    // Flag_RenvPause ends false while Flag_RenvoiPause stays true.
    if (profile.NumeroMessagerie.isEmpty())
        profile.Flag_RenvPause = false;

    const QString field11 = ExtraireChamp(StrData);
    QString time;
    // The eleventh field is either a flag or already the time. "1" sets the flag and the time is
    // read further on; "10:30:00" is taken as the time itself, and the hide flags keep their
    // earlier values.
    if (field11 == QLatin1String("0") || field11 == QLatin1String("1")) {
        profile.Flag_HideCancelRappel = field11 == QLatin1String("1");
        // This field is read for servers above the version alone. For the others the next field is
        // the time, and reading it here would swallow it. VersionZOR must therefore be known
        // before the profile is read.
        if (versionAbove(m_state.session.VersionZOR, kVersionHideSupAgent))
            profile.Flag_HideSupAgent = ExtraireChamp(StrData) == QLatin1String("1");
        time = ExtraireChamp(StrData);
    } else {
        time = field11;
    }
    // The clock is touched when the setting allows it and the server sent a time.
    if (m_services.settings.LireGestion(kConnexion, foundation::keys::kHorloge) == foundation::values::kOui
        && !time.isEmpty())
        setClock(time);
}

void LoginAcceptance::setClock(const QString& field)
{
    const std::optional<QTime> time = foundation::parseTimeOfDay(field.trimmed());
    if (!time) {
        // A time that cannot be parsed is logged, and the clock stays as it is.
        m_services.logs.TraceInfo(QStringLiteral(" OPWS_Accepte : heure refusée : ") + field);
        return;
    }
    m_services.clock.setTimeOfDay(*time);
}

// The box's own event loop goes on with the stream: a notice that arrives while one is open
// waits its turn instead of opening a box inside the box, which a burst of notices would nest
// until the stack ran out.
void LoginAcceptance::OPWS_Info(const QString& StrData)
{
    m_infos.push_back(StrData);
    if (m_infoShown)
        return;
    m_infoShown = true;
    // The queue is looked at again after each box closes. If B arrives while A is shown, the
    // nested call queues B and returns at the m_infoShown test, and this loop shows B next, so
    // notices appear in order of arrival.
    while (!m_infos.empty()) {
        const QString text = std::move(m_infos.front());
        m_infos.pop_front();
        m_services.box.information(waits::kLoginInformation, text, m_services.texts.ReadString(textids::kInformation));
    }
    m_infoShown = false;
}

void LoginAcceptance::OPWS_ClientEXCHANGE()
{
    // Has no effect in the text style.
    if (m_state.flags.Flag_ProtocoleTexte())
        return;
    m_state.profile.Flag_Binaire5 = true;
    Q_EMIT messageMenuHidden();
}

void LoginAcceptance::startWebService()
{
    if (m_peers.application)
        m_peers.application->ConnecterWebService();
}

void LoginAcceptance::Echo()
{
    reply(common::opcode::OPWS_Echo, QString());
}

void LoginAcceptance::endCtiSession()
{
    m_state.flags.endSessions();
    if (m_peers.agent)
        m_peers.agent->MnuDeconnexion_Click();
    // Comes after the disconnection, so the flag ends false whatever the click handler left in it.
    // This and the log entry also happen when there is no agent peer.
    m_state.flags.setFlag_DemandeDeconnexion(false);
    m_services.logs.LogErreur(QStringLiteral("VYL : Reception socket "), QStringLiteral("CSTA_VYL_STOP"));
}

void LoginAcceptance::MenuSupervision(QString& StrData)
{
    // Any value other than "1", an empty field included, hides the menu.
    Q_EMIT supervisionMenuVisible(ExtraireChamp(StrData) == QLatin1String("1"));
}

} // namespace dalvora::session
