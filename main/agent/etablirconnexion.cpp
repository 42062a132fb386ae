/*
 * Brings a session up along one of two paths, a real connection or a simulated one, which then
 * share the same final set-up. The real path creates the link's connection object, waits in nested
 * event loops until its state settles, and then sorts out what happened meanwhile: taken over,
 * replaced, lost, refused or accepted. Because other code runs during that wait, the connection
 * object is read again from the link afterwards instead of being assumed to be still there. The
 * simulated path writes its settings, picks the PABX type and puts the agent straight into the
 * free state.
 */
#include "etablirconnexion.h"
#include "foundation/waits.h"

#include "agent/connectfrm.h"
#include "agent/connectsettings.h"
#include "agent/legacyregistry.h"
#include "agent/sessionwindows.h"
#include "cti/pabx.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "session/agentprofile.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "session/loginacceptance.h"
#include "session/loginsequence.h"
#include "session/linksession.h"
#include "link/winsockcls.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "common/opcodes.h"
#include "common/pbxmodels.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

namespace dalvora::agent {

namespace {

using foundation::sections::kConnexion;
using foundation::sections::kTelephone;
using foundation::sections::kVyl;
namespace k = connectkeys;

constexpr int kConnecting = 0;
constexpr int kAccepted = 2;
constexpr int kDemonstrationLevel = 2;
const QString kCrLf = QStringLiteral("\r\n");
const QString kBullet = QStringLiteral("    ° ");

} // namespace

ConnectionSequence::ConnectionSequence(State state, Services services, Peers peers, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_peers(peers)
{
}

// Either source is enough. demonstration() writes "Oui" through EcrireGestion, so after one run
// the mode stays on even if the registry value disappears.
bool ConnectionSequence::demonstrationMode() const
{
    const foundation::Settings& s = m_services.settings;
    return s.RegLireValeur(platform::RegistryRoot::LocalMachine, kVyl, foundation::keys::kDemo) == k::kOui
        || s.LireGestion(kVyl, foundation::keys::kDemo) == k::kOui;
}

bool ConnectionSequence::EtablirConnexion()
{
    // Cleared before each attempt, because finishAcceptedConnection() reads it to decide what to
    // send: a value left by an earlier session would wrongly silence the requests.
    m_state.link.flags().setFlag_ProtocoleTexte(false);
    if (demonstrationMode()) {
        demonstration();
    } else if (!connectToServer()) {
        return false;
    }
    finishCommon();
    return true;
}

bool ConnectionSequence::connectToServer()
{
    link::CtiLink& link = m_state.link;
    // An existing link object is left untouched: one attempt at a time, and a second call fails
    // without disturbing the first.
    if (link.objSocket())
        return false;
    // A QPointer turns null when its object is destroyed. A raw pointer could equal the address of
    // a later object, and the test for a replaced connection after the wait would miss it.
    const QPointer<link::WinsockCls> created(&link.createObjSocket());
    created->DemandeConnection();
    waitForServer();
    // Tested before the link is looked at: when an application has asked for the log-in, this
    // sequence leaves without closing or reporting anything.
    if (m_state.session.Flag_LoginOCX)
        return false;

    link::WinsockCls* socket = link.objSocket();
    // An application's log-in replaced this connection inside the wait, and its own sequence
    // has set that one up.
    if (socket && socket != created) {
        m_services.logs.TraceInfo(QStringLiteral(" EtablirConnexion : une autre connexion a remplace celle-ci"));
        return false;
    }
    // The lost-link window is closed before the message and shown again after it, so the two are
    // not on screen together.
    if (!socket) {
        // The link was dropped while connecting.
        if (m_peers.windows)
            m_peers.windows->closeLostLink();
        m_services.questions.errorMessage(waits::kConnectionFailed, failureMessage(), m_services.texts.ReadString(textids::kConnectionToCTIServer));
        if (m_peers.windows)
            m_peers.windows->showLostLink();
        return false;
    }
    // Reached after a refusal, but also when the program's end cut the wait short with the state
    // still at kConnecting. An error number of 0 closes the link without a message here.
    if (socket->EtatConnection() != kAccepted) {
        if (const qint32 error = socket->ErrorConnection(); error != 0) {
            const QString detail = QString::number(error) + QStringLiteral(" - ") + socket->ErrorDecription();
            m_services.questions.errorMessage(waits::kConnectionNetworkError, failureMessage() + kCrLf + kCrLf + kBullet + m_services.texts.ReadString(textids::kNetworkErrorNo)
                                                   + detail + kCrLf,
                                               m_services.texts.ReadString(textids::kConnectionToCTIServer));
            m_services.logs.LogErreur(QStringLiteral("EtablirConnexion "), detail);
        }
        // This close is ours: the lost-link notice is not offered on top of the message.
        link.flags().setFlag_DemandeDeconnexion(true);
        link.releaseObjSocket();
        return false;
    }
    finishAcceptedConnection();
    return true;
}

// No time limit: the wait lasts as long as the connection attempt, which the link itself
// ends (acceptance, refusal, socket error, close, the agent's log-off), or until the
// program's end is asked: from then on the nested loop returns at once and nothing would
// move the attempt on.
void ConnectionSequence::waitForServer()
{
    link::CtiLink& link = m_state.link;
    // The socket is fetched again on each pass, since events run in the nested loop can release or
    // replace it. A wake-up proves nothing by itself: the state is tested again, and only a value
    // other than kConnecting, a missing socket or the program's end leaves the wait.
    while (link::WinsockCls* socket = link.objSocket()) {
        if (socket->EtatConnection() != kConnecting || platform::ProgramEnd::asked())
            return;
        QEventLoop loop;
        // Destruction must wake the loop too, or it would go on waiting for a state change that
        // can no longer come. These connections end with the local loop at the end of each pass,
        // so they do not pile up.
        connect(socket, &QObject::destroyed, &loop, &QEventLoop::quit);
        if (link::FrmWinsock* window = socket->window()) {
            connect(window, &link::FrmWinsock::etatConnectionChanged, &loop, &QEventLoop::quit);
            connect(window, &link::FrmWinsock::unloaded, &loop, &QEventLoop::quit);
            connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        }
        // The server's answer is what the wait is for: the link's frames run inside it.
        platform::runNested(waits::kServerAnswerWait, platform::NestedWaits::Kind::Arrivals, [&] { loop.exec(); });
    }
}

// A heading followed by one bulleted line per thing to check, each ended by a line break, so that
// the caller can append the network error below.
QString ConnectionSequence::failureMessage() const
{
    const foundation::Texts& t = m_services.texts;
    QString message = t.ReadString(textids::kConnectionToCTIServerFailed) + kCrLf;
    for (const QString& line : {t.ReadString(textids::kCheckThatCTIServerIs), t.ReadString(textids::kCheckServerNameAndPort), t.ReadString(textids::kCheckStationNetworkCable), t.ReadString(textids::kCheckYourMailboxNumberAnd),
                                 t.ReadString(textids::kIfProblemPersistsContactYour)})
        message += kBullet + line + kCrLf;
    return message;
}

void ConnectionSequence::finishAcceptedConnection()
{
    link::CtiLink& link = m_state.link;
    link.flags().setFlag_CnxAcceptee(true);
    if (!link.flags().Flag_ProtocoleTexte()) {
        // Without a subscribers peer the list is requested, as if none had been received. The
        // request goes out before the end-of-connection message; with the text protocol neither is
        // sent.
        if (!m_peers.subscribers || !m_peers.subscribers->Flag_ListeAbonnes())
            link.SendSocket(common::opcode::OPWS_DemandeListeAbonnes, QString());
        link.SendSocket(common::opcode::kEndOfConnection, QString());
    }
    if (m_peers.windows)
        m_peers.windows->loadDdeWindow();
    if (m_services.settings.LireGestion(kVyl, k::kKitShow) == k::kOui) {
        if (m_peers.windows)
            m_peers.windows->showKit();
        if (m_peers.crm)
            m_peers.crm->InitAppliInformatique();
    }
    // Runs after each accepted connection; once the old key is gone, it finds nothing and changes
    // nothing.
    LegacyRegistryMigration(m_services.settings).migrate();
}

void ConnectionSequence::demonstration()
{
    foundation::Settings& s = m_services.settings;
    s.EcrireGestion(kVyl, foundation::keys::kDemo, k::kOui);
    if (platform::val(s.LireGestion(kVyl, foundation::keys::kPabxNortel)) == 1.0) {
        m_state.pabx.setTypePABX(common::pbx::kNortel);
        identificationNortel();
    } else {
        m_state.pabx.setTypePABX(common::pbx::kSiemens);
    }
    // Tested before the state is set to kLibre just below: a repeated call with the agent already
    // in another state does not build the simulated session again.
    if (m_state.agent.AgentACD() == etat::kIndisponible)
        simulatedSession();
    m_state.agent.setAgentACD(etat::kLibre);
    m_state.link.flags().setFlag_ConnexionOK(true);
    if (m_peers.application)
        m_peers.application->ConnecterWebService();
}

void ConnectionSequence::identificationNortel()
{
    foundation::Settings& s = m_services.settings;
    // Without an answer, the line name already in the session is kept and written back below. A
    // refused identifier is only logged, cut to 80 characters, and the line name of that answer is
    // still taken.
    if (const std::optional<session::IdentificationAnswer> answer = m_services.identification.ask()) {
        if (!m_state.identity.setNameBv(answer->NameBv))
            m_services.logs.LogErreur(QStringLiteral("EtablirConnexion "),
                                      QStringLiteral("identifiant refusé : ") + answer->NameBv.left(80));
        m_state.session.LineName = answer->TxtLineName;
    }
    s.EcrireParam(kTelephone, k::kLineName, m_state.session.LineName);
    s.EcrireGestion(kTelephone, k::kLineName, m_state.session.LineName);
    m_services.logs.TraceInfo(QStringLiteral(" FrmUtilisateur EtablirConnexion 1"));
}

// For the name 1234, the file is \file\1234.txt under the program's folder, or \1234.txt under the
// configured path when there is one. The name goes into the path as it is, so it must have passed
// setNameBv() first.
QString ConnectionSequence::agentFile(const QString& nameBv) const
{
    const foundation::Settings& s = m_services.settings;
    const QString path = s.LireGestion(kConnexion, foundation::keys::kPath);
    return path.isEmpty()
        ? platform::joinWindowsPath(s.AppPath(), QStringLiteral("\\file\\") + nameBv + QStringLiteral(".txt"))
        : platform::joinWindowsPath(path, QStringLiteral("\\") + nameBv + QStringLiteral(".txt"));
}

void ConnectionSequence::simulatedSession()
{
    foundation::Settings& s = m_services.settings;
    m_services.questions.message(waits::kDemonstrationNotice, m_services.texts.ReadString(textids::kDalvoraStartsInDemonstrationMode), m_services.texts.ReadString(textids::kDemonstrationMode));
    m_state.profile.Niveau_Configuration = kDemonstrationLevel;

    const QString nameBv = s.LireParam(kConnexion, k::kNameBv).trimmed();
    if (!m_state.identity.setNameBv(nameBv)) {
        // No per-user file is made from a name that could leave the program's folders.
        m_services.logs.LogErreur(QStringLiteral("EtablirConnexion "),
                                  QStringLiteral("identifiant refusé : ") + nameBv.left(80));
    } else {
        // Read before ChoisirFichierParam() selects the file, so that the telephone number is
        // preset to the mailbox name only for a file that was not there before; an existing user's
        // number is kept.
        const bool existed = QFileInfo::exists(agentFile(nameBv));
        if (s.ChoisirFichierParam(nameBv, 2)) {
            if (!existed)
                s.EcrireParam(kTelephone, k::kTel, nameBv);
            // The stored mailbox code is left as it is: the simulated session has none.
            s.EcrireParam(kConnexion, k::kNameBv, nameBv);
        }
    }
    if (m_peers.database)
        m_peers.database->InitBaseDonnees();
    if (m_peers.windows)
        m_peers.windows->reloadKeypad();
    // Without a windows peer the condition holds, so the business application is still
    // initialised. When the DDE window is already loaded, both steps are skipped.
    if (!m_peers.windows || !m_peers.windows->ddeWindowLoaded()) {
        if (m_peers.windows)
            m_peers.windows->loadDdeWindow();
        if (m_peers.crm)
            m_peers.crm->InitAppliInformatique();
    }
    if (m_peers.windows)
        m_peers.windows->showKit();
}

void ConnectionSequence::finishCommon()
{
    foundation::Settings& s = m_services.settings;
    if (m_peers.windows) {
        m_peers.windows->loadMessageWindow();
        m_peers.windows->loadCallWindow();
    }
    // Only blank values receive "Oui"; a choice already stored, such as "Non", survives each new
    // session.
    for (const QString& key : {k::kFenetreGestionCom, k::kFenetreAppelEntrant, k::kAffAppel, k::kAffAttente,
                               k::kJournalAppellant}) {
        if (s.LireParam(kVyl, key).trimmed().isEmpty())
            s.EcrireParam(kVyl, key, k::kOui);
    }
    // Must follow the loop above: a blank kAffAttente has just become "Oui" there, so the queue
    // windows are shown by default.
    m_affAttente = s.LireParam(kVyl, k::kAffAttente) == k::kOui;
}

} // namespace dalvora::agent
