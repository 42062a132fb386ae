/*
 * Applies each notice to the object that owns the matter: LinkSession keeps the version and the
 * listened line, AgentProfile the client flags, while dialling and the identification switch go to
 * their own services. Signals carry the changes the windows have to show.
 */
#include "servernotices.h"

#include "agentprofile.h"
#include "link/linkflags.h"
#include "linksession.h"
#include "serverversion.h"
#include "common/fields.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/serversend.h"

namespace dalvora::session {

using common::ExtraireChamp;

ServerNotices::ServerNotices(const link::LinkFlags& flags, LinkSession& session, AgentProfile& profile, foundation::ServerSend& sender,
                             const foundation::Logs& logs, foundation::Dialler* dialler, QObject* parent)
    : QObject(parent), m_flags(flags), m_session(session), m_profile(profile), m_sender(sender), m_logs(logs), m_dialler(dialler)
{
}

void ServerNotices::serverVersion(QString& StrData)
{
    m_session.VersionZOR = ExtraireChamp(StrData);
    m_logs.TraceInfo(QStringLiteral(" Version ZOR : ") + m_session.VersionZOR);
    // Strictly above: "6.62.00" and "6.62" leave the flag false, "6.62.01" sets it.
    m_session.Flag_ZOR662 = versionAbove(m_session.VersionZOR, u"6.62.00");
}

void ServerNotices::listenedLine(const QString& StrData)
{
    m_session.LigneEcoute = StrData;
    m_logs.TraceInfo(QStringLiteral(" Ecoute com by acces : ") + StrData);
}

void ServerNotices::dialRequest(QString& StrData)
{
    const QString numberValue = ExtraireChamp(StrData);
    // Removes the second field, which is not used for dialling.
    ExtraireChamp(StrData);
    if (m_dialler)
        m_dialler->ComposerNumero(numberValue);
}

void ServerNotices::FlagsClient(const QString& StrData)
{
    // The whole payload is compared, with no field cut out. Either flag is only ever set here, not
    // cleared.
    if (StrData == QLatin1String("Vorka")) {
        m_profile.Flag_Vorka = true;
        Q_EMIT copyCodeClientVisible(m_profile.Flag_Vorka);
    } else if (StrData == QLatin1String("ENR")) {
        m_profile.Flag_Enr = true;
        // In the text style the flag is stored without telling the window.
        if (!m_flags.Flag_ProtocoleTexte())
            Q_EMIT recorderButtonVisible(m_profile.Flag_Enr);
    }
}

void ServerNotices::bluetoothLogoffNotice()
{
    Q_EMIT bluetoothLogoffNoticeRequested();
}

void ServerNotices::IdentificationOnOff(QString& StrData)
{
    // Any answer other than "ON", an empty one included, switches it off.
    m_sender.setFlag_9993(ExtraireChamp(StrData) == QLatin1String("ON"));
}

} // namespace dalvora::session
