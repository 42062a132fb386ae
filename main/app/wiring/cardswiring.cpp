/*
 * Connects the qualification pickers and call cards to the rest of the program. Two adapters stand
 * between them: CardEventsAccess passes the cards' events to the application event sender, the
 * client table and the trace, and CardLookupsAccess spreads lookups over the contact source, the
 * directory, the number formatter, the server and the clipboard. CallCardsUnit builds the adapters
 * first, then the card logic, then the message handling and the windows over that logic. Its last
 * step hands the finished cards to the link's profile view and the decoder's features, through
 * which calls and sessions reach them.
 */
#include "app/wiring/cardswiring.h"

#include "app/wiring/applicationinterface.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/decoderwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "appinterface/applicationclients.h"
#include "appinterface/applicationevents.h"
#include "appinterface/interfacetrace.h"
#include "calls/numberformat.h"
#include "history/directorylookup.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace dalvora::app {

// Read from the client table at the moment of the call and not stored here, so a card that asks
// twice can get two different answers as clients come and go.
bool CardEventsAccess::Flag_OcxConnecte() const { return m_clients.Flag_OcxConnecte(); }
void CardEventsAccess::EnvoyerAppelTelephonique(const QString& caller, const QString& called)
{
    m_events.EnvoyerAppelTelephonique(caller, called);
}
void CardEventsAccess::EnvoyerRequestIdentification(qint32 reference, const QString& caller, const QString& called)
{
    m_events.EnvoyerRequestIdentification(reference, caller, called);
}
void CardEventsAccess::EnvoyerEvtCsta(const QString& code, const QString& reference, const QString& party,
                                      const QString& called)
{
    m_events.EnvoyerEvtCsta(code, reference, party, called);
}
void CardEventsAccess::EnvoyerAutomateAppel(const QString& type, const QString& nameText, const QString& numberValue,
                                            const QString& information)
{
    m_events.EnvoyerAutomateAppel(type, nameText, numberValue, information);
}
void CardEventsAccess::EnvoyerViewDataCTI(const QString& reference, const QString& caller, const QString& called)
{
    m_events.EnvoyerViewDataCTI(reference, caller, called);
}
void CardEventsAccess::EnvoyerEvtDataFromAutomateCrm(const QString& data) { m_events.EnvoyerEvtDataFromAutomateCrm(data); }
void CardEventsAccess::EnvoyerEvtDataPreviewFromAutomateCrm(const QString& data)
{
    m_events.EnvoyerEvtDataPreviewFromAutomateCrm(data);
}
void CardEventsAccess::EnvoyerEvtResultPreviewFromAutomateCrm(const QString& data)
{
    m_events.EnvoyerEvtResultPreviewFromAutomateCrm(data);
}
// The sender takes four values where the cards' port has three: the first is fixed to the text "0"
// here, so a, b and c arrive as the second, third and fourth. A card cannot choose that first
// value.
void CardEventsAccess::EnvoyerViewDataAvancee(const QString& a, const QString& b, const QString& c)
{
    m_events.EnvoyerViewDataAvancee(QStringLiteral("0"), a, b, c);
}
void CardEventsAccess::EnvoyerRappel(const QString& telephone, const QString& codeClient, qint32 action,
                                     const QString& callBackDate)
{
    m_events.EnvoyerRappel(telephone, codeClient, action, callBackDate);
}
void CardEventsAccess::EnvoyerQualification(const QString& acd, qint32 code, const QString& label,
                                            const QString& reference, const QString& party)
{
    m_events.EnvoyerQualification(acd, code, label, reference, party);
}
void CardEventsAccess::TraceKitSortie(const QString& content) { m_trace.TraceKitSortie(content); }

QString CardLookupsAccess::RechercheNomContact(const QString& numberValue)
{
    // The lookup gets a local copy, so the caller's string keeps its value even if the call
    // changes its argument.
    QString n = numberValue;
    return m_s.crm.RechercheNomContact(n, 0);
}
void CardLookupsAccess::CrmIdentification(qint32 refCom, const QString& numberValue)
{
    // The cards have no third value to give, so a null QString fills that place; the reference and
    // the number go through unchanged.
    m_s.applications.CrmIdentification(refCom, numberValue, QString());
}
QString CardLookupsAccess::FindInDirectory(const QString& numberValue) const
{
    // Searches the local directory alone. The contact source is asked separately through
    // RechercheNomContact, and neither method falls back on the other: a card that wants both must
    // call both and choose the order.
    return m_s.directory.RechercheRépertoire(numberValue);
}
QString CardLookupsAccess::FormaterNumero(const QString& numberValue) const { return m_s.formatter.FormaterNumero(numberValue); }
void CardLookupsAccess::EnvoyerInfoServeur(const QString& content) { m_s.server.EnvoyerInfoServeur(content); }
void CardLookupsAccess::copyToClipboard(const QString& content)
{
    // The pointer is tested before use, so without a clipboard the request is dropped silently and
    // the card is not told. Otherwise the old content is cleared first, and an empty text leaves
    // the clipboard without the earlier number or name.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(content);
    }
}

QString CallCardsUnit::soundProgram(const QString& appPath)
{
    // The name is joined to the program folder: "/opt/app" gives "/opt/app/ruvelko". A relative
    // appPath is resolved against the current directory, so the result depends on where the
    // process runs.
    const QFileInfo soundEntry(QDir(appPath).absoluteFilePath(QStringLiteral("ruvelko")));
    // Both tests are needed, because a directory can also carry the executable permission. A
    // missing file fails isFile and gives a null QString, which is what the web call card then
    // receives as its sound program. The check runs once, at construction, so a program installed
    // later is noticed at the next start.
    return soundEntry.isFile() && soundEntry.isExecutable() ? soundEntry.absoluteFilePath() : QString();
}

// qualifications, clock, launcher and notice are missing from this list because they are
// default-constructed. The header declares them ahead of the members that receive them, and that
// order, not this one, decides when they are built.
CallCardsUnit::CallCardsUnit(const Needs& n)
    : windowSender(n.core.link.ctiLink),
      events(n.core.kit.applicationEvents(), n.core.kit.applications.clients(), n.core.kit.applications.trace()),
      lookups({.crm = n.core.kit.crm,
               .applications = n.core.kit.applicationPorts(),
               .directory = n.history.directory,
               .formatter = n.calls.formatter,
               .server = n.core.kit.serverSend}),
      sheet(n.core.station.settings, n.core.station.logs, launcher),
      callBackFile(n.core.station.settings, n.core.station.logs, n.core.shared.dialerCard),
      pickers({.codes = qualifications,
               .window = windowSender,
               .events = events,
               .calls = n.core.link.calls,
               .identity = n.core.station.identity,
               .settings = n.core.station.settings,
               .logs = n.core.station.logs}),
      campaign({.card = n.core.shared.dialerCard,
                .window = windowSender,
                .file = callBackFile,
                .texts = n.core.shared.texts,
                .clock = clock}),
      lostCall({.window = windowSender,
                .events = events,
                .lookups = lookups,
                .calls = n.core.link.calls,
                .identity = n.core.station.identity,
                .texts = n.core.shared.texts,
                .clock = clock,
                .durations = n.core.shared.durations}),
      webCall({.window = windowSender,
               .events = events,
               .lookups = lookups,
               .calls = n.core.link.calls,
               .identity = n.core.station.identity,
               .texts = n.core.shared.texts,
               .durations = n.core.shared.durations,
               .launcher = launcher},
              soundProgram(n.core.station.appPath)),
      messages({.campaign = campaign, .lostCall = lostCall, .webCall = webCall, .notice = notice},
               {.dialer = n.core.shared.dialerCard,
                .sheet = sheet,
                .events = events,
                .announcements = n.decoder.announcements,
                .calls = n.core.link.calls,
                .flags = n.core.link.ctiLink.flags(),
                .profile = n.core.link.profile,
                .start = n.core.station.state,
                .settings = n.core.station.settings,
                .texts = n.core.shared.texts,
                .logs = n.core.station.logs,
                .clock = clock}),
      formQualification(pickers.acd(), n.core.shared.texts),
      formQualificationIn(pickers.incoming(), n.core.shared.texts),
      formQualificationOut(pickers.outgoing(), n.core.shared.texts),
      formFicheAutoAcd(campaign, n.core.shared.texts),
      formRelanceAutoAcd(campaign, n.core.shared.texts),
      formInfo(notice),
      formFicheRappelCallLost(lostCall),
      formFicheWebCall(webCall, n.core.shared.texts)
{
    // Done in the body, once every member exists, so neither receiver can be given a card that is
    // still being built. The profile view gets the same qualifications object that the pickers
    // use, so codes stored through one are seen by the other without copying.
    n.core.link.profileView.setQualifications(qualifications);
    n.decoder.features.setCards({.pickers = pickers,
                                 .lostCall = lostCall,
                                 .webCall = webCall,
                                 .campaign = campaign,
                                 .dialer = n.core.shared.dialerCard});
}

} // namespace dalvora::app
