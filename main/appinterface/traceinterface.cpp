/*
 * Turns the coded commands and events of the application interface into readable lines, appended
 * to a text file and mirrored in the kit's two lists. TracerCdeAppli words what comes in and
 * TracerEvtAppli what goes out: both peel the code off a working copy, pick a title by that code,
 * then consume the remaining fields from left to right. The order of calls in a case is therefore
 * the order of fields in the message. Their lines pass through TraceKitEntree and TraceKitSortie,
 * which serve the matching list first and the file second. The socket traces bypass that file.
 */
#include "appinterface/traceinterface.h"

#include "common/linestatus.h"
#include "common/opcodes.h"

#include "appinterface/commanddecoder.h"
#include "common/fields.h"
#include "common/linestatus.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <QFile>
#include <cmath>

namespace dalvora::appinterface {

namespace {
// The two marks tell the directions apart in the shared file. They are added by write, so the
// kit's lists receive the line without mark or time stamp.
const QString kInputMark = QStringLiteral("================>> ");
const QString kOutputMark = QStringLiteral(" <<=== ");
const QString kEnd = QString(40, u'-');

// Takes the next field and shortens rest, so two calls in a row return two different fields.
QString field(QString& rest) { return common::ExtraireChamp(rest); }

// The code field; a bare code without its "|" counts whole.
QString codeField(QString& rest)
{
    const qsizetype bar = rest.indexOf(u'|');
    const QString code = bar < 0 ? rest : rest.left(bar);
    // Later reads start at the first argument: "2|A|B" returns "2" and leaves "A|B", while a bare
    // "16" leaves nothing.
    rest = bar < 0 ? QString() : rest.mid(bar + 1);
    return code;
}

// The code at the start of a field: 0 when it does not start with a number, -1 for a number
// with decimals, which matches no code.
int codeOf(const QString& codeField)
{
    // "11" gives 11, and "11.5" differs from its floor and gives -1, so it is not rounded to a
    // neighbouring command.
    const double v = platform::val(codeField);
    return v == std::floor(v) ? int(v) : -1;
}
} // namespace

QString TraceInterface::filePath() const
{
    // The path is built anew for each line, so a change of identity moves the trace to another
    // file from the next line on. Despite its extension, the file holds plain text lines.
    return m_s.logs.appPath() + QStringLiteral("/Interface Informatique_") + m_s.identity.nameBv() +
           QStringLiteral(".doc");
}

bool TraceInterface::isOn(const QString& key) const
{
    return m_s.settings.LireGestion(foundation::sections::kVyl, key) == foundation::values::kOui;
}

// Either switch opens the kit's lists. The demonstration switch alone also triggers the simulated
// Nortel replies and the rule after a connection line.
bool TraceInterface::kitOn() const { return isOn(foundation::keys::kDemo) || isOn(foundation::keys::kKitShow); }

bool TraceInterface::traceOn() const
{
    // An active kit implies the trace, whatever the CTI switch says. That switch is read through
    // LireParam and the other two through LireGestion, so the two readers are not interchangeable
    // here.
    return kitOn() ||
           m_s.settings.LireParam(foundation::sections::kVyl, foundation::keys::kTraceCti) == foundation::values::kOui;
}

QString TraceInterface::text(int id) const { return m_s.texts.ReadString(id); }

// Appends one line to the file and restarts the file when it has grown past cap. Both directions
// share the file but not the cap: at 1,500,000 bytes an output line is simply added, whereas an
// input line starts the file over.
void TraceInterface::write(const QString& mark, const QString& line, qint64 cap)
{
    const QString path = filePath();
    const QByteArray bytes = platform::toCp1252(mark + m_s.logs.stamp() + line) + "\r\n";
    QFile file(path);
    // A file that cannot be opened costs the line and nothing else; the caller is not told.
    if (!file.open(QIODevice::Append))
        return;
    file.write(bytes);
    // Closing flushes the bytes, so the size then read through the path includes the line just
    // written.
    file.close();
    if (foundation::Logs::TailleFichier(path) <= cap)
        return;
    // Restarted with the line that crossed the cap, which is kept.
    QFile fresh(path);
    // The bytes are reused as already encoded, so the kept line has the same mark and stamp as
    // when it was first appended.
    if (fresh.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fresh.write(platform::toCp1252(m_s.logs.stamp() + QStringLiteral("suppression")) + "\r\n" + bytes);
}

// Clears a list that has reached 251 lines. Callers run it before adding, never after, so the
// newest lines stay visible; a command or event is checked once for its whole block, and the list
// may pass the limit until the next one.
void TraceInterface::emptyIfFull(KitTraces::List list)
{
    if (m_kit && kitOn() && m_kit->lines(list).size() >= kListFull)
        m_kit->empty(list);
}

void TraceInterface::TraceKitEntree(const QString& line)
{
    // The switches govern the list only. The file gets the line in any case, so a caller that
    // wants silence has to test traceOn first.
    if (m_kit && kitOn())
        m_kit->add(KitTraces::TraceInfoVYL, line);
    write(kInputMark, line, kInputCap);
}

void TraceInterface::TraceKitSortie(const QString& line)
{
    // Outgoing lines reach the list only while appLink reports an application. The file does not
    // depend on it.
    if (m_kit && kitOn() && m_s.appLink())
        m_kit->add(KitTraces::TraceVYLInfo, line);
    write(kOutputMark, line, kOutputCap);
}

void TraceInterface::TraceSocketEntree(const QString& line)
{
    // The log receives the raw line even with the kit off; only the list below depends on the
    // switches.
    m_s.logs.TraceKit(line);
    if (m_kit && kitOn()) {
        emptyIfFull(KitTraces::TraceInfoVYL);
        m_kit->add(KitTraces::TraceInfoVYL, line);
    }
}

void TraceInterface::TraceSocketSortie(const QString& line)
{
    if (m_kit && kitOn()) {
        emptyIfFull(KitTraces::TraceVYLInfo);
        m_kit->add(KitTraces::TraceVYLInfo, line);
    }
}

// Does not test traceOn, so connections and disconnections are in the file even when commands and
// events are not traced.
void TraceInterface::TracerConnexionAppli(bool onConnected)
{
    TraceKitEntree(text(onConnected ? textids::kApplicationConnected : textids::kApplicationDisconnected));
    if (isOn(foundation::keys::kDemo))
        TraceKitEntree(kEnd);
}

void TraceInterface::TracerCdeAppli(const QString& commandText, qint32 source)
{
    // The demonstration switch makes traceOn true, so this return cannot suppress the Nortel
    // replies at the end of the method.
    if (!traceOn())
        return;
    // The decoder hands the command over masked; masking again keeps any other caller safe.
    QString rest = ApplicationCommandDecoder::maskCode(commandText);
    // Written before the code is cut off, so that the DDE line shows the whole masked command.
    if (source == source::kDde && m_s.dde.Flag_DDE)
        TraceKitEntree(QStringLiteral("CdeDDE:") + rest);
    const int code = codeOf(codeField(rest));
    emptyIfFull(KitTraces::TraceInfoVYL);
    // Each call of t or tl consumes one field, even when that field has nothing to show, so
    // adding, removing or reordering a call shifts the labels of those after it. The two differ
    // only in the space after the label: labels given to tl bring their own.
    const auto t = [&](const QString& label) { TraceKitEntree(u'\t' + label + u' ' + field(rest)); };
    const auto tl = [&](const QString& label) { TraceKitEntree(u'\t' + label + field(rest)); };
    const auto title = [&](const QString& line) { TraceKitEntree(line); };
    const QString outgoing = text(textids::kOutboundCall);
    switch (code) {
    case 0:
        // Code 0 also covers text that does not start with a number. Only DDE gives it a meaning,
        // a registration; from another source it leaves no title, and in both cases the closing
        // rule is skipped.
        if (source == source::kDde) {
            title(text(textids::kDDERegistration));
            t(text(textids::kDDEApplication));
            t(text(textids::kDDETopic));
        }
        return;
    case 1: title(text(textids::kCallCustomer)); t(text(textids::kTraceNumber)); break;
    case 2: title(text(textids::kIdentificationOfCall)); t(text(textids::kTraceCommandCallReference)); t(text(textids::kTraceName)); t(text(textids::kTraceFirstName)); t(text(textids::kTraceCompany)); break;
    case 3:
        title(text(textids::kEventLevel));
        // Sources other than DDE send one more field between the code and the level. It is read
        // and dropped, otherwise it would be shown as the level.
        if (source != source::kDde)
            field(rest);
        t(text(textids::kLevel));
        break;
    case 4: title(QStringLiteral("FctCsta_MakeCall ")); tl(QStringLiteral("Number : ")); break;
    case 5: title(QStringLiteral("FctCsta_ConsultCall ")); tl(QStringLiteral("Number : ")); break;
    case 6: title(QStringLiteral("FctCsta_ReconnectCall ")); tl(QStringLiteral("HoldRefCom : ")); break;
    case 7: title(QStringLiteral("FctCsta_ClearCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 8: title(QStringLiteral("FctCsta_TransfertCall ")); tl(QStringLiteral("HoldRefCom : ")); break;
    case 9: title(QStringLiteral("FctCsta_AnswerCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 10: title(QStringLiteral("FctPrivate_TransfertData ")); tl(QStringLiteral("Data : ")); break;
    case 11: {
        title(QStringLiteral("FctAgent_EtatACD "));
        static const char* const kNames[] = {" Evt_Agent_Connect ", " Evt_Agent_Disconnect ", " Evt_Agent_Pause ",
                                            " Evt_Agent_EndPause ", " Evt_Agent_PauseAdministrative ",
                                            " Evt_Agent_EndPauseAdministrative "};
        const double v = platform::val(field(rest));
        // Values 1 to 6 index the table from 0: 2 gives kNames[1], the disconnect text. The range
        // and whole-number tests come before the index, so 0, 7 or 2.5 yield the error text
        // instead of a read outside the table.
        const QString name = v >= 1 && v <= 6 && v == std::floor(v) ? QString::fromLatin1(kNames[int(v) - 1])
                                                                     : QStringLiteral(" Evt_Agent_Error !!!!!  ");
        TraceKitEntree(QStringLiteral("\tCde Agent : ") + name);
        break;
    }
    case 12: title(QStringLiteral("FctCsta_HoldCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 13: title(QStringLiteral("FctCsta_RetrieveCall ")); tl(QStringLiteral("RefCom : ")); break;
    case 14:
        title(QStringLiteral("FctCsta_RedirectedCall "));
        tl(QStringLiteral("RefCom : "));
        tl(QStringLiteral("NewDestination : "));
        break;
    case 15: title(outgoing + QStringLiteral("  FctAckAppelOut  ")); break;
    case 16: title(QStringLiteral("FctFinWrapUp ")); break;
    case 17: title(outgoing + QStringLiteral("  FctAbortAppelOut  ")); break;
    case 18:
        title(outgoing + QStringLiteral("  FctRappelAppelOut  "));
        t(text(textids::kDay));
        t(text(textids::kFrom));
        t(text(textids::kTo));
        break;
    case 19: title(outgoing + QStringLiteral("  FctQualifieAppelOut  ")); t(text(textids::kTraceQualification)); break;
    case 20:
        title(outgoing + QStringLiteral("  FctRelanceAppelOut  "));
        t(text(textids::kCampaign));
        t(text(textids::kDay));
        t(text(textids::kFrom));
        t(text(textids::kTo));
        t(text(textids::kCallType));
        break;
    case 22: title(QStringLiteral("NORTEL : LogOn")); break;
    case 23: title(QStringLiteral("NORTEL : LogOff")); break;
    case 24: title(QStringLiteral("NORTEL :  SetReady")); break;
    case 25: title(QStringLiteral("NORTEL : SetNotReady")); break;
    case 26:
        title(QStringLiteral("NORTEL : Initialize "));
        t(QStringLiteral(" Agent : "));
        t(QStringLiteral(" PassWord : "));
        t(QStringLiteral(" Poste : "));
        t(QStringLiteral(" Equipement : "));
        break;
    case 27: title(QStringLiteral("Demande supervision des agents ")); break;
    // The remainder is printed whole, separators included, not field by field as in most cases.
    // The same holds for codes 29, 32 and 33.
    case 28: title(QStringLiteral("Fin Fiche CRM : ") + rest); break;
    case 29: title(QStringLiteral("Ack Fiche CRM : ") + rest); break;
    case 30:
        title(QStringLiteral("Login agent  "));
        t(QStringLiteral(" Agent : "));
        t(QStringLiteral(" PassWord : "));
        t(QStringLiteral(" Poste : "));
        break;
    case 31: title(QStringLiteral("Fin Call Automate : ")); break;
    case 32: title(QStringLiteral("LogOn Campagne : ") + rest); break;
    case 33: title(QStringLiteral("LogOff Campagne : ") + rest); break;
    case 98: title(QStringLiteral("VYL Stop ")); break;
    case 99: title(QStringLiteral("VYL Quit")); break;
    // Catches the codes without a case, such as 21 or 34, and the -1 of a code with decimals.
    default: title(QStringLiteral("Inconnu *********** ")); break;
    }
    TraceKitEntree(kEnd);
    // The reply comes after the closing rule, so whatever its event traces forms a block of its
    // own below the command. Showing the kit without demonstration mode traces the command but
    // does not answer it.
    if (code >= 22 && code <= 26 && isOn(foundation::keys::kDemo))
        answerNortel(code);
}

// Plays the PBX for one command: sends the matching event, then sets the state on the bar. Without
// an event target nothing happens, not even on the bar; without a bar the event is still sent.
void TraceInterface::answerNortel(int code)
{
    if (!m_nortelEvents)
        return;
    namespace nortel = common::nortel;
    const auto answerCall = [this](void (cti::NortelApplicationEvents::*event)(), qint32 etat) {
        (m_nortelEvents->*event)();
        // An etat of 0 means that the command changes no state: code 26 announces the
        // initialisation and leaves the bar as it is.
        if (m_nortelBar && etat != 0)
            m_nortelBar->SetImpEtat(etat);
    };
    switch (code) {
    case 22: answerCall(&cti::NortelApplicationEvents::EnvoyerEvtNortelLogOn, nortel::kLogOn); break;
    case 23: answerCall(&cti::NortelApplicationEvents::EnvoyerEvtNortelLogOff, nortel::kLogOff); break;
    case 24: answerCall(&cti::NortelApplicationEvents::EnvoyerEvtNortelReady, nortel::kReady); break;
    case 25: answerCall(&cti::NortelApplicationEvents::EnvoyerEvtNortelNotReady, nortel::kNotReady); break;
    default: answerCall(&cti::NortelApplicationEvents::EnvoyerEvtNortelVYLInitialized, 0); break;
    }
}

// Words one CSTA event, whose own code is the next field of rest. TracerEvtAppli has already
// removed the outer code 9 and adds the closing rule afterwards.
void TraceInterface::cstaEvent(QString& rest)
{
    const QString csta = field(rest);
    const auto tl = [&](const QString& label) { TraceKitSortie(u'\t' + label + field(rest)); };
    const auto t = [&](int id) { TraceKitSortie(u'\t' + text(id) + u' ' + field(rest)); };
    const QString tag = u' ' + text(textids::kCSTALevel) + u' ';
    // The keys are compared as text, so the leading zero counts: "05" is found and "5" is not. The
    // table is built on the first call and kept.
    static const QHash<QString, QString> kLabels{
        {QStringLiteral("01"), QStringLiteral("CstaServiceInitiated - ")},
        {QStringLiteral("02"), QStringLiteral("CstaFailed - ")},
        {QStringLiteral("03"), QStringLiteral("CstaConnectionClear - ")},
        {QStringLiteral("04"), QStringLiteral("CstaOriginated - ")},
        {QStringLiteral("05"), QStringLiteral("CstaDelivered - ")},
        {QStringLiteral("06"), QStringLiteral("CstaEstablished - ")},
        {QStringLiteral("07"), QStringLiteral("CstaQueue - ")},
        {QStringLiteral("08"), QStringLiteral("CstaDiverted - ")},
        {QStringLiteral("09"), QStringLiteral("CstaAlerting - ")},
        {QStringLiteral("10"), QStringLiteral("CstaClearCall - ")},
        {QStringLiteral("11"), QStringLiteral("CstaConference - ")},
        {QStringLiteral("12"), QStringLiteral("CstaHoldMe - ")},
        {QStringLiteral("13"), QStringLiteral("CstaNetworkReached - ")},
        {QStringLiteral("14"), QStringLiteral("CstaRetrieved - ")},
        {QStringLiteral("15"), QStringLiteral("CstaClearCall - ")},
        {QStringLiteral("16"), QStringLiteral("CstaHoldOther - ")},
        {QStringLiteral("17"), QStringLiteral("CstaTransferred - ")},
        {QStringLiteral("18"), QStringLiteral("TransferedData - ")},
    };
    const auto label = kLabels.constFind(csta);
    // An unlisted code stops here with its fields unread, and the block then consists of the
    // closing rule alone.
    if (label == kLabels.cend())
        return;
    TraceKitSortie(*label + tag);
    // A transfer carries an old and a new reference around the other party, so it must leave
    // before the single reference is read below.
    if (csta == QLatin1String("17")) {
        tl(QStringLiteral("OldRefCom: "));
        t(textids::kOtherParty);
        tl(QStringLiteral("NewRefCom: "));
        return;
    }
    tl(QStringLiteral("RefCom: "));
    // Codes 11 and 18 have to be tested before the general rule for 4 and above, which would
    // otherwise take them and label their fields as the other party.
    if (csta == QLatin1String("11")) {
        tl(QStringLiteral("Conf1: "));
        tl(QStringLiteral("Conf2: "));
    } else if (csta == QLatin1String("18")) {
        t(textids::kNumberCalled);
    } else if (csta.toInt() >= 4) {
        // Codes 01 to 03 stop at the call reference. toInt reads in base ten, so "09" is 9: it
        // shows the reference, the other party and then the number called.
        t(textids::kOtherParty);
        if (csta == QLatin1String("09"))
            t(textids::kNumberCalled);
    }
}

void TraceInterface::TracerEvtAppli(const QString& event, qint32 level)
{
    if (!traceOn())
        return;
    // Level -1 marks an error text, not a coded event: it is written as one line, without decoding
    // or closing rule.
    if (level == -1) {
        TraceKitSortie(QStringLiteral(" *** ERROR *** : ") + event);
        return;
    }
    if (m_s.dde.Flag_DDE)
        TraceKitSortie(QStringLiteral("ActionDDE:") + event);
    QString rest = event;
    const int code = int(platform::valInteger(codeField(rest)));
    emptyIfFull(KitTraces::TraceVYLInfo);
    // Level 0 is tagged as application level and the others as CSTA level. The tag starts with a
    // space, so a, which adds one, leaves two before it and b leaves one.
    const QString tag = u' ' + text(level == 0 ? textids::kApplicationLevel : textids::kCSTALevel) + u' ';
    const auto a = [&](const QString& label) { TraceKitSortie(label + u' ' + tag); };
    const auto b = [&](const QString& label) { TraceKitSortie(label + tag); };
    const auto t = [&](int id) { TraceKitSortie(u'\t' + text(id) + u' ' + field(rest)); };
    const auto tb = [&](const QString& label) { TraceKitSortie(QStringLiteral("\t ") + label + u' ' + field(rest)); };
    const auto p = [&](int id) { TraceKitSortie(text(id) + u' ' + field(rest)); };
    const auto alone = [&](const char* line) { TraceKitSortie(QString::fromLatin1(line)); };
    switch (code) {
    case 1: a(text(textids::kTraceIncomingCall)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 2: a(text(textids::kIncomingCallWithCustomerCode)); tb(text(textids::kCustomerCode)); tb(text(textids::kCalled)); break;
    case 3: a(text(textids::kIdentificationRequest)); tb(text(textids::kTraceCallReference)); tb(text(textids::kTraceCaller)); tb(text(textids::kCalled)); break;
    case 4: {
        a(text(textids::kCallResult));
        t(textids::kOtherParty);
        static const int kTexts[] = {textids::kCallResultInProgress, textids::kCallResultAnswered, textids::kCallResultBusy, textids::kCallResultRefused, textids::kCallResultEndOfCall, textids::kCallResultEndOfConversation};
        const qint64 r = platform::valInteger(field(rest));
        QString resultat;
        // Results 0 to 5 index kTexts, and 0 and 2 go without the trailing space: 1 gives the
        // answered text plus a space. Outside the range the line holds only its tab.
        if (r >= 0 && r <= 5)
            resultat = text(kTexts[r]) + (r == 0 || r == 2 ? QString() : QStringLiteral(" "));
        TraceKitSortie(u'\t' + resultat);
        break;
    }
    case 5: a(text(textids::kTraceCallerJournal)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 6: b(text(textids::kCallConnected)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 7: a(text(textids::kConversationWithCustomerCode)); break;
    case 8: b(text(textids::kConversationEnded)); t(textids::kTraceCaller); t(textids::kCalled); break;
    case 9: cstaEvent(rest); break;
    case 10: {
        b(text(textids::kAgentACDState));
        const qint64 e = platform::valInteger(field(rest));
        // The state is an offset from the first ACD text, so those nine texts must keep
        // consecutive ids: 3 reads first + 3. A value outside 0 to 8 keeps the label and leaves
        // the state blank.
        TraceKitSortie(u'\t' + text(textids::kTraceState) + u' ' + (e >= 0 && e <= 8 ? text(textids::kAgentAcdStates.first + int(e)) : QString()));
        break;
    }
    // The last item takes all that remains, so separators inside the information do not cut it
    // short.
    case 11: a(text(textids::kDiallerCall)); p(textids::kCampaignType); p(textids::kCampaignName); p(textids::kTraceDiallerNumber); TraceKitSortie(text(textids::kTraceInformation) + u' ' + rest); break;
    case 12: a(QStringLiteral("ViewData")); tb(text(textids::kTraceCallReference)); tb(text(textids::kTraceCaller)); tb(text(textids::kCalled)); break;
    case 13: TraceKitSortie(rest); break;
    case 14: alone(" Synchro Socket"); break;
    case 15: alone("Evt_Nortel_VYLInitialized"); break;
    case 16: alone("Evt_Nortel_VYLnotInitialized"); break;
    case 17: alone("Evt_VylQuit"); break;
    case 18: alone("Evt_Nortel_VYLShutDown"); break;
    case 19: alone(" Evt_Nortel_LogOn"); break;
    case 20: alone("Evt_Nortel_LogOff"); break;
    case 21: alone("Evt_Nortel_Ready"); break;
    case 22: alone("Evt_Nortel_NotReady"); break;
    case 23:
        alone("Evt_Nortel_TapiErr ");
        TraceKitSortie(QStringLiteral("Fct: ") + field(rest));
        TraceKitSortie(QStringLiteral("Err: ") + field(rest));
        TraceKitSortie(QStringLiteral("Txt: ") + field(rest));
        break;
    case 24: {
        b(text(textids::kSupervisedAgent));
        // The fields are read into variables first because C++ does not fix the order in which the
        // operands of + are evaluated; several reads inside one expression could swap agent and
        // station.
        const QString agent = field(rest);
        const QString station = field(rest);
        const qint64 e = platform::valInteger(field(rest));
        static const QHash<qint64, int> kStates{{1, textids::kAcdStateFree}, {2, textids::kAcdStateBusy}, {3, textids::kAcdStateDisconnected}, {7, textids::kAcdStatePersonalBreak}, {8, textids::kAcdStateAdministrativeBreak}};
        // Only 1, 2, 3, 7 and 8 have a text. A state such as 4 is shown as agent and station
        // followed by an empty state.
        const QString etat = kStates.contains(e) ? text(kStates.value(e)) : QString();
        TraceKitSortie(u'\t' + text(textids::kSupervisedAgent) + u' ' + agent + u'-' + station + QStringLiteral(": ") + etat);
        break;
    }
    case 25: a(text(textids::kDiallerData)); TraceKitSortie(QStringLiteral("\t  ==>  ") + rest); break;
    case 26: a(text(textids::kDiallerPreviewData)); TraceKitSortie(QStringLiteral("\t  ==>  ") + rest); break;
    case 27: a(text(textids::kDiallerPreviewResult)); TraceKitSortie(QStringLiteral("\t  ==>  ") + rest); break;
    case 28: a(text(textids::kACDScript)); tb(text(textids::kScriptValue1)); tb(text(textids::kScriptValue2)); tb(text(textids::kScriptValue3)); tb(text(textids::kACDGroup)); break;
    case 29:
        a(QStringLiteral("Appel ACD"));
        tb(text(textids::kTraceCallReference));
        tb(QStringLiteral("ACD : "));
        tb(QStringLiteral("Temps Attente"));
        break;
    case 30:
        a(QStringLiteral("ViewData avancée"));
        tb(text(textids::kTraceCallReference));
        tb(text(textids::kTraceCaller));
        tb(text(textids::kCalled));
        tb(text(textids::kCustomerCode));
        break;
    case 31:
        a(QStringLiteral("Rappel"));
        tb(QStringLiteral("Téléphone"));
        tb(QStringLiteral("Code Client"));
        tb(QStringLiteral("Action"));
        tb(QStringLiteral("Date de Relance"));
        break;
    case 32:
        a(QStringLiteral("Qualification"));
        tb(QStringLiteral("Type Appel"));
        tb(QStringLiteral("Qualification"));
        tb(QStringLiteral("Texte "));
        tb(QStringLiteral("Refcom"));
        tb(QStringLiteral("Téléphone"));
        break;
    // An unknown event gets no title, just the rule below.
    default: break;
    }
    TraceKitSortie(kEnd);
}

} // namespace dalvora::appinterface
