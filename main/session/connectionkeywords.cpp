/*
 * Carries out the text-style keywords about the connection: the answers to the login, the server's
 * capabilities and the agent's feature rights. handle picks the method by keyword, and the method
 * takes its arguments one by one from the front of the remaining fields. An accepted login clears
 * three rights and asks for config_vyl, whose answer comes back through handle and sets them
 * again. A refused login, or a warning that is not taken over, ends in abandon. Flags and login
 * data live in the shared LinkFlags and LinkSession, and windows follow through signals.
 */
#include "connectionkeywords.h"
#include "foundation/waits.h"

#include "acdsettings.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"
#include "link/linkflags.h"
#include "linksession.h"
#include "loginacceptance.h"
#include "common/opcodes.h"
#include "link/secretmask.h"
#include "common/fields.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace dalvora::session {

namespace {

using common::ExtraireChamp;

const QString kCrLf = QStringLiteral("\r\n");
const QString kBullet = QStringLiteral("    ° ");
constexpr int kTitle = textids::kConnectionToCTIServer;

// Only the exact capital "T" counts as true; "t", "1" and an empty field are false.
bool isTrue(const QString& value) { return value == QLatin1String("T"); }

} // namespace

void CtiLinkCloser::WinsockClose()
{
    // The window is asked for at each call because the link may have none, in which case there is
    // nothing to close.
    if (link::FrmWinsock* window = m_link.ObjFrmWinsock())
        window->WinsockClose();
}

// Must stay in step with handle: a keyword listed here without a branch there is accepted with no
// effect, as "liste_acd" is.
QStringList ConnectionKeywords::keywords() const
{
    return {QStringLiteral("V7"),          QStringLiteral("liste_acd"),   QStringLiteral("zor_version"),
            QStringLiteral("cnx_refused"), QStringLiteral("cnx_warning"), QStringLiteral("cnx_ok"),
            QStringLiteral("csta"),        QStringLiteral("serveur_info"), QStringLiteral("config_vyl")};
}

void ConnectionKeywords::handle(const QString& keyword, QString& fields)
{
    if (keyword == QLatin1String("V7")) {
        m_state.flags.setFlag_ProtocoleTexte(true);
        m_state.session.Flag_HideAnnuaire = true;
    } else if (keyword == QLatin1String("cnx_ok")) {
        connectionAccepted(fields);
    } else if (keyword == QLatin1String("cnx_refused")) {
        connectionRefused(fields);
    } else if (keyword == QLatin1String("cnx_warning")) {
        connectionWarning(fields);
    } else if (keyword == QLatin1String("csta")) {
        csta(fields);
    } else if (keyword == QLatin1String("serveur_info")) {
        m_services.sender.setFlag_9993(isTrue(ExtraireChamp(fields)));
    } else if (keyword == QLatin1String("zor_version")) {
        m_state.session.VersionZOR = ExtraireChamp(fields);
        m_services.logs.TraceInfo(QStringLiteral(" Version ZOR : ") + m_state.session.VersionZOR);
        // Set by the arrival of the keyword itself, whatever version text it carries, even an
        // empty one.
        m_state.session.Flag_ZOR662 = true;
    } else if (keyword == QLatin1String("config_vyl")) {
        configVyl(fields);
    }
    // "liste_acd": the ACD table is filled by opcode 541.
}

// Without a socket the message is dropped silently; nothing is queued for later.
void ConnectionKeywords::send(int opcode, const QString& text)
{
    if (foundation::FrameSink* socket = m_services.socket.ObjSocket())
        socket->SendSocket(opcode, text);
}

void ConnectionKeywords::connectionAccepted(QString& fields)
{
    LinkSession& session = m_state.session;
    // Cleared before the rights are requested, because configVyl changes only the rights its
    // message names. Without this, a right from an earlier connection would survive when the new
    // answer leaves it out.
    session.Flag_FctPick = false;
    session.Flag_FctChat = false;
    session.Flag_FctPark = false;
    m_services.acceptance.Acceptation_cnx(fields);
    const QString nameBv = m_state.identity.nameBv();
    send(common::opcode::CDE_TEXTE, QStringLiteral("ask_config_vyl|") + nameBv + QLatin1Char('|'));
    send(common::opcode::CDE_MESSAGERIE, QStringLiteral("vm_request_nbmsg|") + nameBv + QStringLiteral("|Inbox|"));
    m_services.acceptance.nameAgent();
    if (m_services.settings.LireParam(foundation::sections::kVyl, acdkeys::kZoiper) == foundation::values::kOui)
        Q_EMIT softphoneRequested();
}

void ConnectionKeywords::abandon()
{
    // The flag goes up before the close, so whatever runs during the close sequence already sees a
    // requested disconnection.
    m_state.flags.setFlag_DemandeDeconnexion(true);
    m_services.closer.WinsockClose();
}

void ConnectionKeywords::connectionRefused(QString& fields)
{
    const QString reason = ExtraireChamp(fields);
    // The link is closed before the message box opens, so the close does not wait for the user. A
    // reason other than the two known words, or none, shows the title text alone.
    abandon();
    const foundation::Texts& t = m_services.texts;
    QString text;
    if (reason == QLatin1String("unknown"))
        text = t.ReadString(textids::kConnectionToCTIServerFailed) + kCrLf + kBullet + t.ReadString(textids::kCheckThatCTIServerIs) + kCrLf;
    else if (reason == QLatin1String("password"))
        text = t.ReadString(textids::kConnectionToCTIServerFailed) + kCrLf + kBullet + t.ReadString(textids::kCheckServerNameAndPort) + kCrLf;
    else
        text = t.ReadString(kTitle) + kCrLf;
    m_services.questions.errorMessage(waits::kConnectionRefused, text, t.ReadString(kTitle));
}

void ConnectionKeywords::connectionWarning(QString& fields)
{
    const QString subWord = ExtraireChamp(fields);
    const QString a = ExtraireChamp(fields);
    const QString b = ExtraireChamp(fields);
    // Logged for every warning, known or not, with the login fields passed through SecretMask
    // first.
    m_services.logs.LogErreur(QStringLiteral("MessageForVYL"), QStringLiteral(" cnx_warning: ") + subWord
                                                                     + QStringLiteral(" - ")
                                                                     + link::SecretMask::loginFields(m_state.session.LOGINFIELDS));
    int question = 0;
    if (subWord == QLatin1String("user_already_used"))
        question = textids::kUser;
    else if (subWord == QLatin1String("station_already_used"))
        question = textids::kStation;
    // Zero means the sub-word matched neither known case. There is no question to put to the user,
    // so the connection is given up at once.
    if (question == 0) {
        abandon();
        return;
    }
    const foundation::Texts& t = m_services.texts;
    const QString text = t.ReadString(question) + QLatin1Char(' ') + a + QLatin1Char(' ') + t.ReadString(textids::kIsAlreadyConnectedFrom)
                         + QLatin1Char(' ') + b + QStringLiteral("    ") + t.ReadString(textids::kTakeConnectionOverQuestion) + kCrLf;
    // The answer is for the log-in that asked: a connection made meanwhile has its own.
    const std::uint64_t connection = m_state.flags.connection();
    const bool takeOver = m_services.questions.criticalQuestion(waits::kTakeOverQuestion, text, t.ReadString(kTitle));
    // If the number was 7 before the question and is 8 after it, the answer belongs to a login
    // that is gone. Returning here neither sends an acknowledgement on the new connection nor
    // closes it.
    if (m_state.flags.connection() != connection) {
        m_services.logs.TraceInfo(QStringLiteral(" cnx_warning : la connexion qui demandait est fermee"));
        return;
    }
    if (takeOver)
        send(common::opcode::CDE_TEXTE, QStringLiteral("cnx_vyl_ack|") + m_state.session.LOGINFIELDS);
    else
        abandon();
}

void ConnectionKeywords::csta(QString& fields)
{
    if (!isTrue(ExtraireChamp(fields)) || !m_peers.sessions)
        return;
    // reception takes a modifiable reference, so the empty payload needs a variable of its own.
    // The receiver sees the same opcode as when the binary dispatcher routes it.
    QString none;
    m_peers.sessions->reception(common::opcode::APPLICSTA_VYL_START, none);
}

void ConnectionKeywords::configVyl(QString& fields)
{
    LinkSession& session = m_state.session;
    // The transfer value starts again from 0 with each message, whereas the rights flags keep
    // their value when their key is absent.
    session.Transfert_GC = 0;
    for (;;) {
        const QString key = ExtraireChamp(fields).trimmed();
        // An empty or blank key ends the list, even if more fields follow. An empty value does
        // not: it reads as false for a flag.
        if (key.isEmpty())
            break;
        // The value is read before the key is examined, so an unknown key is skipped together with
        // its value and the pairs stay aligned.
        const QString value = ExtraireChamp(fields).trimmed();
        if (key == QLatin1String("transfert_gc")) {
            // Rounds to a whole number, in the default mode with halves going to the even
            // neighbour: 2.5 gives 2 and 3.5 gives 4. The range is tested on the double because
            // converting one that does not fit in qint32 is undefined; such a value is logged and
            // not stored.
            const double n = std::nearbyint(platform::val(value));
            if (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
                session.Transfert_GC = qint32(n);
            else
                m_services.logs.TraceInfo(QStringLiteral(" config_vyl : transfert_gc hors limites : ") + value);
        } else if (key == QLatin1String("fct_pick")) {
            session.Flag_FctPick = isTrue(value);
        } else if (key == QLatin1String("fct_chat")) {
            session.Flag_FctChat = isTrue(value);
        } else if (key == QLatin1String("fct_park")) {
            session.Flag_FctPark = isTrue(value);
            Q_EMIT unparkButtonVisible(session.Flag_FctPark);
        } else if (key == QLatin1String("fct_hide_annuaire")) {
            // Despite its name, the flag is true when the directory is offered: "T" stores false
            // and the signal withdraws the directory.
            session.Flag_HideAnnuaire = !isTrue(value);
            Q_EMIT directoryVisible(session.Flag_HideAnnuaire);
        }
    }
}

} // namespace dalvora::session
