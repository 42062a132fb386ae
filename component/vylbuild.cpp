/*
 * Translates between the component's members and events, their names and their DISPIDs in each
 * host. Two constant tables hold all the data, and the public functions are thin calls to four
 * templates that search them from the top. Member numbers are stored without kMemberDispidBase,
 * which is added and taken off at the edge, while event numbers are the DISPIDs themselves. Names
 * do not depend on the host, so a name can be found for something the host lacks; only the step to
 * a DISPID shows that.
 */
#include "vylbuild.h"

namespace dalvora::component {

namespace {

// One member or event: its name and its number in each host, 0 where the host lacks it.
template <typename T>
struct Row {
    // The lookups by id return the first row that matches, so an id should have a single row.
    T id;
    const char* name;
    int dll;
    int control;
};
using MemberRow = Row<Member>;
using EventRow = Row<Event>;

// The two columns agree up to 24 and then part: 25 is FctFinFicheCRM in the Dll host but
// FctFinWrapUp in the control. A number must stay unique within its column, since fromNumber stops
// at the first match. Hosts call members by these numbers, so changing one redirects existing
// calls.
constexpr MemberRow kMembers[] = {
    {Member::AppelUnClient, "AppelUnClient", 6, 6},
    {Member::SendIdentificationVYL, "SendIdentificationVYL", 7, 7},
    {Member::ReceptionMsg, "ReceptionMsg", 10, 10},
    {Member::StartMode, "StartMode", 11, 11},
    {Member::FctCstaMakeCall, "FctCstaMakeCall", 12, 12},
    {Member::FctCstaConsultCall, "FctCstaConsultCall", 13, 13},
    {Member::FctCstaReconnectCall, "FctCstaReconnectCall", 14, 14},
    {Member::FctCstaAnswerCall, "FctCstaAnswerCall", 15, 15},
    {Member::FctCstaClearCall, "FctCstaClearCall", 16, 16},
    {Member::FctCstaTransfertCall, "FctCstaTransfertCall", 17, 17},
    {Member::FctPrivateTransfertData, "FctPrivateTransfertData", 18, 18},
    {Member::FctCstaRedirectCall, "FctCstaRedirectCall", 19, 19},
    {Member::FctAgentEtatACD, "FctAgentEtatACD", 20, 20},
    {Member::Quit, "Quit", 21, 21},
    {Member::FctCstaHoldCall, "FctCstaHoldCall", 22, 22},
    {Member::FctCstaRetrieveCall, "FctCstaRetrieveCall", 23, 23},
    {Member::FctAckAppelOut, "FctAckAppelOut", 24, 24},
    {Member::FctFinFicheCRM, "FctFinFicheCRM", 25, 31},
    {Member::FctFinCallCRM, "FctFinCallCRM", 26, 32},
    {Member::FctAckFichePreview, "FctAckFichePreview", 27, 33},
    {Member::FctLogOnCampagne, "FctLogOnCampagne", 28, 34},
    {Member::FctLogOffCampagne, "FctLogOffCampagne", 29, 35},
    {Member::FctFinWrapUp, "FctFinWrapUp", 30, 25},
    {Member::FctAbortAppelOut, "FctAbortAppelOut", 31, 26},
    {Member::FctRappelAppelOut, "FctRappelAppelOut", 32, 27},
    {Member::FctQualifieAppelOut, "FctQualifieAppelOut", 33, 28},
    {Member::FctRelanceAppelOut, "FctRelanceAppelOut", 34, 29},
    {Member::FctAskSupervisionVYL, "FctAskSupervisionVYL", 35, 30},
    {Member::FctNortel_LogOn, "FctNortel_LogOn", 36, 0},
    {Member::FctNortel_LogOff, "FctNortel_LogOff", 37, 0},
    {Member::FctNortel_SetReady, "FctNortel_SetReady", 38, 0},
    {Member::FctNortel_SetNotReady, "FctNortel_SetNotReady", 39, 0},
    {Member::Fct_Initialize, "Fct_Initialize", 40, 0},
    {Member::Fct_StopVYL, "Fct_StopVYL", 41, 0},
    {Member::FctLogin_Agent, "FctLogin_Agent", 42, 36},
    {Member::Fct_BreakVYL, "Fct_BreakVYL", 43, 37},
    {Member::TraceFileDebug, "TraceFileDebug", 44, 38},
};

// The columns differ in EvtCallACD and EvtVYLQuit, which swap 36 and 37, and in the last seven
// events, which the control lacks. An event must have a number here for a host to get a DISPID for
// it.
constexpr EventRow kEvents[] = {
    {Event::AppelTelephonique, "AppelTelephonique", 1, 1},
    {Event::CommunicationTelephonique, "CommunicationTelephonique", 2, 2},
    {Event::FinCommunicationTelephonique, "FinCommunicationTelephonique", 3, 3},
    {Event::AppelIdClientEntrant, "AppelIdClientEntrant", 4, 4},
    {Event::CommunicationIdClientEntrant, "CommunicationIdClientEntrant", 5, 5},
    {Event::ResultatAppel, "ResultatAppel", 6, 6},
    {Event::RequestIdentification, "RequestIdentification", 7, 7},
    {Event::EtatConnectionVYL, "EtatConnectionVYL", 8, 8},
    {Event::JournalAppelant, "JournalAppelant", 9, 9},
    {Event::CstaServiceInitiated, "CstaServiceInitiated", 10, 10},
    {Event::CstaFailed, "CstaFailed", 11, 11},
    {Event::CstaConnectionClear, "CstaConnectionClear", 12, 12},
    {Event::CstaOriginated, "CstaOriginated", 13, 13},
    {Event::CstaDelivered, "CstaDelivered", 14, 14},
    {Event::CstaEstablished, "CstaEstablished", 15, 15},
    {Event::CstaQueue, "CstaQueue", 16, 16},
    {Event::CstaDiverted, "CstaDiverted", 17, 17},
    {Event::CstaAlerting, "CstaAlerting", 18, 18},
    {Event::CstaClearCall, "CstaClearCall", 19, 19},
    {Event::CstaConference, "CstaConference", 20, 20},
    {Event::CstaHoldMe, "CstaHoldMe", 21, 21},
    {Event::CstaNetworkReached, "CstaNetworkReached", 22, 22},
    {Event::CstaRetrieved, "CstaRetrieved", 23, 23},
    {Event::CstaHoldOther, "CstaHoldOther", 24, 24},
    {Event::CstaTransferred, "CstaTransferred", 25, 25},
    {Event::TransferedData, "TransferedData", 26, 26},
    {Event::AutomateAppel, "AutomateAppel", 27, 27},
    {Event::EvtAgentACD, "EvtAgentACD", 28, 28},
    {Event::ViewDataCTI, "ViewDataCTI", 29, 29},
    {Event::EvtSupervisionAgent, "EvtSupervisionAgent", 30, 30},
    {Event::EvtDataFromAutomateCrm, "EvtDataFromAutomateCrm", 31, 31},
    {Event::EvtDataPreviewFromAutomateCrm, "EvtDataPreviewFromAutomateCrm", 32, 32},
    {Event::EvtResultPreviewFromAutomateCrm, "EvtResultPreviewFromAutomateCrm", 33, 33},
    {Event::EvtScriptACD, "EvtScriptACD", 34, 34},
    {Event::EvtLogonAgent, "EvtLogonAgent", 35, 35},
    {Event::EvtCallACD, "EvtCallACD", 36, 37},
    {Event::EvtVYLQuit, "EvtVYLQuit", 37, 36},
    {Event::EvtNortelVYLInitialized, "EvtNortelVYLInitialized", 38, 0},
    {Event::EvtNortelVYLNotInitialized, "EvtNortelVYLNotInitialized", 39, 0},
    {Event::EvtNortelVYLShutDown, "EvtNortelVYLShutDown", 40, 0},
    {Event::EvtNortelLogOn, "EvtNortelLogOn", 41, 0},
    {Event::EvtNortelLogOff, "EvtNortelLogOff", 42, 0},
    {Event::EvtNortelReady, "EvtNortelReady", 43, 0},
    {Event::EvtNortelNotReady, "EvtNortelNotReady", 44, 0},
};

// Picks the column; a host other than Dll reads the control's.
template <typename T>
int number(const Row<T>& l, Host h)
{
    return h == Host::Dll ? l.dll : l.control;
}

// An id that is missing from the table and one whose number is 0 for this host give the same
// answer, none. Taking the table by reference keeps its length N, so the loop covers added rows
// without a count to maintain.
template <typename T, std::size_t N>
std::optional<int> numberOf(const Row<T> (&table)[N], T id, Host h)
{
    for (const Row<T>& l : table)
        if (l.id == id && number(l, h) != 0)
            return number(l, h);
    return std::nullopt;
}

template <typename T, std::size_t N>
std::optional<T> fromNumber(const Row<T> (&table)[N], int n, Host h)
{
    // The test against 0 matters when n is 0: without it, event 0 in the control would match the
    // first row it lacks, EvtNortelVYLInitialized.
    for (const Row<T>& l : table)
        if (number(l, h) != 0 && number(l, h) == n)
            return l.id;
    return std::nullopt;
}

template <typename T, std::size_t N>
QString nameOf(const Row<T> (&table)[N], T id)
{
    for (const Row<T>& l : table)
        if (l.id == id)
            return QString::fromLatin1(l.name);
    // An id without a row gives an empty name.
    return QString();
}

template <typename T, std::size_t N>
std::optional<T> named(const Row<T> (&table)[N], const QString& name)
{
    // The whole name must match, upper and lower case included: "quit" does not find Quit.
    for (const Row<T>& l : table)
        if (name == QLatin1String(l.name))
            return l.id;
    return std::nullopt;
}

} // namespace

// FctFinWrapUp is the base plus 30 in the Dll host and the base plus 25 in the control;
// FctNortel_LogOn has no DISPID in the control.
std::optional<qint32> memberDispid(Member m, Host h)
{
    const std::optional<int> n = numberOf(kMembers, m, h);
    return n ? std::optional<qint32>(kMemberDispidBase + *n) : std::nullopt;
}

// The inverse of memberDispid for the same host: the base plus 31 is FctAbortAppelOut in the Dll
// host and FctFinFicheCRM in the control. A DISPID at or below the base leaves 0 or a negative
// number, which matches no row.
std::optional<Member> memberFromDispid(qint32 dispid, Host h)
{
    return fromNumber(kMembers, dispid - kMemberDispidBase, h);
}

QString memberName(Member m) { return nameOf(kMembers, m); }

// Finds a member whatever the host; memberDispid then tells whether that host has it.
std::optional<Member> memberNamed(const QString& name) { return named(kMembers, name); }

std::optional<qint32> eventDispid(Event e, Host h) { return numberOf(kEvents, e, h); }

// The host must be the one the DISPID came from: 36 is EvtCallACD for the Dll host and EvtVYLQuit
// for the control.
std::optional<Event> eventFromDispid(qint32 dispid, Host h) { return fromNumber(kEvents, dispid, h); }

QString eventName(Event e) { return nameOf(kEvents, e); }

std::optional<Event> eventNamed(const QString& name) { return named(kEvents, name); }

} // namespace dalvora::component
