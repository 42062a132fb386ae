#include "appliclient.h"

#include "loginacceptance.h"
#include "servernotices.h"
#include "foundation/logs.h"

#include <exception>

namespace dalvora::link {

QString AppliClientCls::unhandledTrace(int Opcode, const QString& StrData)
{
    return QStringLiteral(" Reception Opcode ") + QString::number(Opcode) + QStringLiteral(" - Data : ") + StrData;
}

void AppliClientCls::reception(int Opcode, const QString& StrData)
{
    // Handlers consume the payload field by field, in place.
    QString data = StrData;
    try {
        route(Opcode, data);
    } catch (const std::exception& e) {
        m_routes.logs.LogErreur(QStringLiteral("AppliClientCls : reception "), QString::fromLocal8Bit(e.what()));
    }
}

void AppliClientCls::unhandled(int Opcode, const QString& StrData)
{
    m_routes.logs.TraceInfo(unhandledTrace(Opcode, StrData));
}

void AppliClientCls::to(BinaryMessageHandler* handler, int Opcode, QString& StrData)
{
    if (handler)
        handler->reception(Opcode, StrData);
}

void AppliClientCls::route(int Opcode, QString& StrData)
{
    if (Opcode > 23) {
        if (Opcode > 250) {
            if (Opcode <= 266)
                routeSession(Opcode, StrData);
            else if (Opcode == 272)
                to(m_routes.handlers.voiceMailCall, Opcode, StrData);
            else if (Opcode > 272)
                routeHigh(Opcode, StrData);
            else
                unhandled(Opcode, StrData);
        } else if (Opcode == 250) {
            to(m_routes.handlers.voiceMailCall, Opcode, StrData);
        } else if (Opcode >= 201 && Opcode <= 230) {
            routeMailbox(Opcode, StrData);
        } else {
            unhandled(Opcode, StrData);
        }
    } else if (Opcode == 23) {
        m_routes.acceptance.MenuSupervision(StrData);
    } else if (Opcode >= 0 && Opcode <= 15) {
        routeLow(Opcode, StrData);
    } else {
        unhandled(Opcode, StrData);
    }
}

void AppliClientCls::routeLow(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case 0: m_routes.text.MessageForVYL(StrData); break;
    case 2: m_routes.acceptance.OPWS_Info(StrData); break;
    case 3: m_routes.acceptance.OPWS_Accepte(StrData); break;
    case 5: m_routes.acceptance.OPWS_ClientEXCHANGE(); break;
    case 8: m_routes.acceptance.DemarrerWebService(); break;
    case 9: m_routes.acceptance.Echo(); break;
    case 10:
    case 11: to(m_routes.handlers.callIdentification, Opcode, StrData); break;
    case 12:
    case 13: break; // waiting-call count and CSTA caller notice: no effect
    case 15: m_routes.acceptance.FinSessionCti(); break;
    default: unhandled(Opcode, StrData); break;
    }
}

void AppliClientCls::routeMailbox(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case 201:
    case 205:
    case 207:
    case 209:
    case 211:
    case 213: to(m_routes.handlers.mailbox, Opcode, StrData); break;
    case 202:
    case 203:
    case 204: break;
    default:
        if (Opcode >= 225 && Opcode <= 230)
            to(m_routes.handlers.voiceMessages, Opcode, StrData);
        else
            unhandled(Opcode, StrData);
        break;
    }
}

void AppliClientCls::routeSession(int Opcode, QString& StrData)
{
    switch (Opcode) {
    case 251:
    case 253:
    case 254:
    case 255:
    case 258:
    case 266: to(m_routes.handlers.voiceMailCall, Opcode, StrData); break;
    case 265: break;
    default: unhandled(Opcode, StrData); break;
    }
}

void AppliClientCls::routeHigh(int Opcode, QString& StrData)
{
    if (Opcode >= 500 && Opcode <= 548) {
        routeAcd(Opcode, StrData);
        return;
    }
    switch (Opcode) {
    case 275:
    case 277:
    case 299:
    case 304:
    case 305: break; // accepted, nothing to do
    case 279: to(m_routes.handlers.localLines, Opcode, StrData); break;
    case 281: m_routes.notices.VersionServeur(StrData); break;
    case 622: m_routes.notices.FlagsClient(StrData); break;
    case 631: m_routes.notices.AvisDelogBluetooth(); break;
    case 9993: m_routes.notices.IdentificationOnOff(StrData); break;
    case 9996:
        if (m_routes.handlers.lineStatus)
            m_routes.handlers.lineStatus->DecoderEtatLigne(StrData);
        break;
    case 9999:
        if (m_routes.handlers.csta)
            m_routes.handlers.csta->DecoderActionCTI(StrData);
        break;
    default: unhandled(Opcode, StrData); break;
    }
}

void AppliClientCls::routeAcd(int Opcode, QString& StrData)
{
    const DispatchHandlers& h = m_routes.handlers;
    switch (Opcode) {
    case 500:
    case 501:
    case 507:
    case 508:
    case 520:
    case 521: to(h.acdSession, Opcode, StrData); break;
    case 509:
    case 510: to(h.waitingCalls, Opcode, StrData); break;
    case 514:
    case 532:
    case 533:
    case 535:
    case 536:
    case 537: to(h.qualification, Opcode, StrData); break;
    case 522: to(h.cards, Opcode, StrData); break;
    case 534: m_routes.notices.LigneEcoutee(StrData); break;
    case 542: m_routes.notices.Composer(StrData); break;
    default:
        if ((Opcode >= 502 && Opcode <= 506) || (Opcode >= 511 && Opcode <= 513)
            || (Opcode >= 523 && Opcode <= 525) || Opcode >= 543)
            to(h.agentStates, Opcode, StrData);
        else if ((Opcode >= 515 && Opcode <= 519) || (Opcode >= 526 && Opcode <= 531))
            to(h.cards, Opcode, StrData);
        else
            to(h.acdGroups, Opcode, StrData); // 538 to 541
        break;
    }
}

std::unique_ptr<FrameDispatcher> AppliClientFactory::createDispatcher(CtiLink&)
{
    return std::make_unique<AppliClientCls>(m_routes);
}

} // namespace dalvora::link
