/*
 * Sorts each server message by its opcode and hands the payload to the one receiver that serves
 * it. reception copies the payload and calls route, which compares the opcode with a few boundary
 * constants and passes it to the method for that range; the method's switch then picks a handler,
 * a login or notice call, or nothing. An opcode that no range or case claims ends in unhandled,
 * which traces it. A dispatcher keeps only a reference to the routes stored in AppliClientFactory,
 * so the factory must outlive every dispatcher it creates.
 */
#include "appliclient.h"

#include "loginacceptance.h"
#include "servernotices.h"
#include "common/opcodes.h"
#include "foundation/logs.h"

#include <exception>

namespace dalvora::session {

namespace op = common::opcode;

QString AppliClientCls::unhandledTrace(int Opcode, const QString& StrData)
{
    return QStringLiteral(" Reception Opcode ") + QString::number(Opcode) + QStringLiteral(" - Data : ") + StrData;
}

void AppliClientCls::reception(int Opcode, const QString& StrData)
{
    // Handlers consume the payload field by field, in place.
    QString data = StrData;
    // An exception derived from std::exception ends the handling of this message only: it is
    // logged and the caller carries on. Whatever a handler changed before it threw stays changed.
    // Exceptions of other types pass through to the caller.
    try {
        route(Opcode, data);
    } catch (const std::exception& e) {
        m_routes.logs.LogErreur(QStringLiteral("AppliClientCls : reception "), QString::fromLocal8Bit(e.what()));
    }
}

// Routing takes nothing from the payload, so the trace shows it whole.
void AppliClientCls::unhandled(int Opcode, const QString& StrData)
{
    m_routes.logs.TraceInfo(unhandledTrace(Opcode, StrData));
}

// A null handler drops the message without a trace, unlike an opcode with no route, which goes to
// unhandled.
void AppliClientCls::to(BinaryMessageHandler* handler, int Opcode, QString& StrData)
{
    if (handler)
        handler->reception(Opcode, StrData);
}

// The tests rely on the numeric order of the opcode constants. A new opcode needs a case in one of
// the range methods and must also lie inside the range that leads there; otherwise it is traced
// here and its case is never reached.
void AppliClientCls::route(int Opcode, QString& StrData)
{
    if (Opcode > op::kSupervisionMenu) {
        // An opcode above kListsEnabled but below kGreetingPlayEnded belongs to no group and falls
        // to the last inner branch, which traces it.
        if (Opcode > op::OPWS_ConnexionMorvane) {
            if (Opcode <= op::voicemail::kListsEnabled)
                routeSession(Opcode, StrData);
            else if (Opcode == op::voicemail::kGreetingPlayEnded)
                to(m_routes.handlers.voiceMailCall, Opcode, StrData);
            else if (Opcode > op::voicemail::kGreetingPlayEnded)
                routeHigh(Opcode, StrData);
            else
                unhandled(Opcode, StrData);
        } else if (Opcode == op::OPWS_ConnexionMorvane) {
            to(m_routes.handlers.voiceMailCall, Opcode, StrData);
        } else if (Opcode >= op::OPWS_ConfigBV && Opcode <= op::voicemail::kMessageReference) {
            routeMailbox(Opcode, StrData);
        } else {
            // Reached between kSupervisionMenu and OPWS_ConfigBV, or between kMessageReference and
            // OPWS_ConnexionMorvane.
            unhandled(Opcode, StrData);
        }
    } else if (Opcode == op::kSupervisionMenu) {
        m_routes.acceptance.MenuSupervision(StrData);
    } else if (Opcode >= op::kTextMessage && Opcode <= op::kCtiSessionEnd) {
        routeLow(Opcode, StrData);
    } else {
        unhandled(Opcode, StrData);
    }
}

void AppliClientCls::routeLow(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case op::kTextMessage: m_routes.text.MessageForVYL(StrData); break;
    case op::OPWS_Info: m_routes.acceptance.OPWS_Info(StrData); break;
    case op::OPWS_Accepte: m_routes.acceptance.OPWS_Accepte(StrData); break;
    // This call, like those for web services, echo and session end, takes no payload; any data
    // sent with these opcodes is ignored.
    case op::OPWS_ClientEXCHANGE: m_routes.acceptance.OPWS_ClientEXCHANGE(); break;
    case op::kStartWebServices: m_routes.acceptance.startWebService(); break;
    case op::OPWS_Echo: m_routes.acceptance.Echo(); break;
    case op::OPWS_IdTelephone:
    case op::OPWS_IdClient: to(m_routes.handlers.callIdentification, Opcode, StrData); break;
    case op::OPWS_NbAppelAttente:
    case op::OPWS_IdTelephoneCsta: break; // waiting-call count and CSTA caller notice: no effect
    case op::kCtiSessionEnd: m_routes.acceptance.endCtiSession(); break;
    default: unhandled(Opcode, StrData); break;
    }
}

void AppliClientCls::routeMailbox(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case op::OPWS_ConfigBV:
    case op::voicemail::kSettingsWindow:
    case op::voicemail::kSubscribers:
    case op::voicemail::kHiddenSubscribers:
    case op::voicemail::kSecretary:
    case op::voicemail::kSubscriberNumbers: to(m_routes.handlers.mailbox, Opcode, StrData); break;
    // Dropped without a trace. Without these cases they would reach the default branch, to be
    // traced or passed on.
    case op::kQuietMailbox1:
    case op::kQuietMailbox2:
    case op::kQuietMailbox3: break;
    default:
        // Message opcodes are matched as a range, so a number inside it that has no case above
        // goes to voiceMessages without being listed.
        if (Opcode >= op::voicemail::kMessageList && Opcode <= op::voicemail::kMessageReference)
            to(m_routes.handlers.voiceMessages, Opcode, StrData);
        else
            unhandled(Opcode, StrData);
        break;
    }
}

void AppliClientCls::routeSession(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case op::OPWS_DeConnexionMorvane:
    case op::voicemail::kStudioBusy:
    case op::voicemail::kStudioNoAnswer:
    case op::voicemail::kStudioAnswered:
    case op::voicemail::kPlayEnded:
    case op::voicemail::kListsEnabled: to(m_routes.handlers.voiceMailCall, Opcode, StrData); break;
    // Accepted with no effect; the case only keeps it out of the trace.
    case op::voicemail::kStopRecording: break;
    default: unhandled(Opcode, StrData); break;
    }
}

void AppliClientCls::routeHigh(int Opcode, QString& StrData)
{
    // The ACD block leaves first because routeAcd has its own fallback. The switch below sees only
    // opcodes outside the block, so a case for an ACD opcode added there would never run.
    if (Opcode >= op::ACDCSTA_VYL_START && Opcode <= op::kAgentState17) {
        routeAcd(Opcode, StrData);
        return;
    }
    switch (Opcode) {
    case op::kQuiet1:
    case op::kQuiet2:
    case op::kQuiet3:
    case op::kQuiet4:
    case op::kQuiet5: break; // accepted, nothing to do
    case op::kSimulatedLineResult: to(m_routes.handlers.simulatedLines, Opcode, StrData); break;
    case op::kServerVersion: m_routes.notices.serverVersion(StrData); break;
    case op::OPWS_VYL_ENREGISTREMENT: m_routes.notices.FlagsClient(StrData); break;
    case op::kBluetoothLogoffNotice: m_routes.notices.bluetoothLogoffNotice(); break;
    case op::IDENTIFICATION_ON: m_routes.notices.IdentificationOnOff(StrData); break;
    // The line-status and CSTA decoders have interfaces of their own, so they cannot go through to
    // and each needs its null test here.
    case op::ETAT_LIGNE:
        if (m_routes.handlers.lineStatus)
            m_routes.handlers.lineStatus->DecoderEtatLigne(StrData);
        break;
    case op::CSTA_EVENT:
        if (m_routes.handlers.csta)
            m_routes.handlers.csta->DecoderActionCTI(StrData);
        break;
    default: unhandled(Opcode, StrData); break;
    }
}

// Expects an opcode from ACDCSTA_VYL_START to kAgentState17, as routeHigh ensures. Single cases
// win over the ranges in the default branch, and no path from here leads to unhandled.
void AppliClientCls::routeAcd(int Opcode, QString& StrData)
{
    const DispatchHandlers& h = m_routes.handlers;
    switch (Opcode) {
    case op::ACDCSTA_VYL_START:
    case op::CSTA_VYL_STOP:
    case op::ACD_VYL_NOT_READY:
    case op::APPLICSTA_VYL_START:
    case op::kAutoLogoffNotice:
    case op::kNortelStart: to(h.acdSession, Opcode, StrData); break;
    case op::ACD_VYL_ATTENTE:
    case op::ACD_VYL_FINATTENTE: to(h.waitingCalls, Opcode, StrData); break;
    case op::kQualificationWindow:
    case op::ACD_VYL_INIT_QUALIF:
    case op::kPauseReason:
    case op::kPauseReasonsEnd:
    case op::ACD_VYL_INIT_QUALIF_OUT:
    case op::ACD_VYL_INIT_QUALIF_IN: to(h.qualification, Opcode, StrData); break;
    case op::Automate_Fiche_VYL: to(h.cards, Opcode, StrData); break;
    case op::kListenedLine: m_routes.notices.listenedLine(StrData); break;
    case op::kDialRequest: m_routes.notices.dialRequest(StrData); break;
    default:
        // The test on kAgentState12 needs no upper limit, since routeHigh stops at kAgentState17.
        // A number that fits neither group of ranges goes to acdGroups: 539, for example, by the
        // numbers in DispatchHandlers.
        if ((Opcode >= op::ACD_VYL_BUSY && Opcode <= op::ACD_VYL_READY)
            || (Opcode >= op::kAgentRinging && Opcode <= op::kAgentNotReady)
            || (Opcode >= op::kDiallerIcon1 && Opcode <= op::kDiallerIcon3) || Opcode >= op::kAgentState12)
            to(h.agentStates, Opcode, StrData);
        else if ((Opcode >= op::kCampaignCard && Opcode <= op::CALLLOST_VYL_VALIDE_FICHE)
                 || (Opcode >= op::kPreviewData && Opcode <= op::kPreviewResult))
            to(h.cards, Opcode, StrData);
        else
            to(h.acdGroups, Opcode, StrData); // kAgentAcdGroup to kSiteAcdGroup
        break;
    }
}

// The link is not used, since every receiver comes from the routes. The caller owns the new
// dispatcher.
std::unique_ptr<link::FrameDispatcher> AppliClientFactory::createDispatcher(link::CtiLink&)
{
    return std::make_unique<AppliClientCls>(m_routes);
}

} // namespace dalvora::session
