/*
 * Connects the server's keyword messages, the incoming-call identification and the applications'
 * caller display to the rest of the program. The small classes are adapters: each turns a narrow
 * session request into a call on the call table, the event sender, the exports, the subscriber
 * list or the notice window. The unit's constructor builds them, registers the keyword families on
 * the dispatcher and connects two connection signals; offer() then puts the caller display on
 * D-Bus as a separate step.
 */
#include "app/wiring/servermessages.h"

#include "appinterface/applicationevents.h"
#include "common/automation.h"
#include "foundation/logs.h"
#include "cti/menumodel.h"
#include "cti/tabcom.h"
#include "session/acdpeers.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "session/loginacceptance.h"
#include "link/winsockcls.h"
#include "voicemail/majboite.h"

namespace dalvora::app {

// The code goes to the active call only. An index of 0 or below means there is none, and the code
// is then dropped without a log entry.
void TabComCallCode::setCodeClient(const QString& code)
{
    if (const qint32 i = m_calls.ChercherComActive(); i > 0)
        m_calls[i].CodeClient = code;
}

void CustomerCodeApplications::EnvoyerAppelIdClientEntrant(const QString& idClient, const QString& called)
{
    m_events.EnvoyerAppelIdClientEntrant(idClient, called);
}

void CustomerCodeApplications::FichierInsee_Q7N(const QString& target, const QString& code)
{
    m_exports.FichierInsee_Q7N(target, code);
}

// The subscriber table counts from 1, so the loop runs up to and including NbAbonnes(). The first
// record with an equal mailbox number wins: NomAbo "Durand" and PrenomAbo "Anne" give "Durand
// Anne".
std::optional<QString> MailboxDisplayNames::displayName(const QString& mailboxNumber) const
{
    for (qsizetype i = 1; i <= m_tables.NbAbonnes(); ++i) {
        const voicemail::AbonneRecord& a = m_tables.subscriberAt(i);
        if (a.NumeroBV == mailboxNumber)
            return a.NomAbo + QLatin1Char(' ') + a.PrenomAbo;
    }
    return std::nullopt;
}

void CallerNoticeWindow::showFor(const QString& text)
{
    if (!m_window)
        m_window = std::make_unique<calls::FormaffAppel>(m_texts);
    m_window->showFor(text);
}

ServerMessageUnit::ServerMessageUnit(const Inputs& in)
    : closer(in.link),
      connection(in.state,
                 {in.acceptance, in.settings, in.logs, in.texts, in.questions, in.link, in.sender, closer},
                 in.peers),
      recording(in.recording),
      callCode(in.recording.calls),
      customerCodes(in.events, in.exports),
      identification({in.state.flags, in.state.session, in.start},
                     {in.settings, in.logs, in.sound, in.agent, callCode, customerCodes}),
      simulatedLineResults(in.state.identity, in.logs, in.simulatedLines, in.decoder),
      displayNames(in.subscribers),
      notice(in.texts),
      callerDisplay(in.settings, in.texts, displayNames, notice),
      callerDisplayBus(callerDisplay)
{
    dispatcher.add(connection);
    dispatcher.add(recording);
    for (session::KeywordFamily* family : in.families)
        dispatcher.add(*family);

    QObject::connect(&connection, &session::ConnectionKeywords::softphoneRequested, &in.softphone,
                     &integrations::Zoiper::load);
    // The lambda outlives this constructor, so it captures the menu itself and not the inputs,
    // whose lifetime ends with the caller's.
    cti::MenuModel& menu = in.callMenu;
    QObject::connect(&connection, &session::ConnectionKeywords::directoryVisible, &connection,
                     [&menu](bool visible) { menu.setVisible(QStringLiteral("MnuRépertoire"), visible); });
}

bool ServerMessageUnit::offer(QDBusConnection& bus, const foundation::Logs& logs)
{
    // Registration fails, for instance, when another object already holds the path.
    if (bus.registerObject(QLatin1String(common::automation::kAppliClientPath),
                           QLatin1String(common::automation::kAppliClientInterface), &callerDisplayBus,
                           QDBusConnection::ExportAllSlots))
        return true;
    logs.LogErreur(QStringLiteral("Interface applications D-Bus"), QStringLiteral("Objet AppliClientCls non enregistre"));
    return false;
}

} // namespace dalvora::app
