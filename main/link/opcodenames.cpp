/*
 * Turns an opcode into the text the trace shows for it, from one constant table. Both lookups
 * share the same binary search and differ only in the form of the answer: a QString built at each
 * call, or a view of the literal's bytes that copies nothing. An opcode outside the table comes
 * back null or empty, and the message trace then writes its number and payload instead.
 */
#include "opcodenames.h"

#include <algorithm>
#include <array>

namespace dalvora::link {
namespace {

namespace op = common::opcode;

struct Named {
    int opcode;
    // A string literal, so the views tracedBytes hands out stay valid for the whole run. An empty
    // text would be taken for an unnamed opcode by traceReceived.
    const char* traced;
};

// Sorted by opcode. 522 and 528 to 530 carry no blanks of their own.
constexpr std::array<Named, 36> kNames = {{
    {op::OPWS_ComputerName, " OPWS_ComputerName "},
    {op::OPWS_UserName, " OPWS_UserName "},
    {op::OPWS_Info, " OPWS_Info "},
    {op::OPWS_Accepte, " OPWS_Accepte "},
    {op::OPWS_SYNCHRO_VYL, " OPWS_SYNCHRO_VYL "},
    {op::OPWS_ClientEXCHANGE, " OPWS_ClientEXCHANGE "},
    {op::OPWS_UserNameCreate, " OPWS_UserNameCreate "},
    {op::OPWS_UserPosteAgent, " OPWS_UserPosteAgent "},
    {op::OPWS_IdTelephone, " OPWS_IdTelephone "},
    {op::OPWS_IdClient, " OPWS_IdClient "},
    {op::OPWS_NbAppelAttente, " OPWS_NbAppelAttente "},
    {op::OPWS_IdTelephoneCsta, " OPWS_IdTelephoneCsta "},
    {op::OPWS_ClientIndisponible, " OPWS_ClientIndisponible "},
    {op::OPWS_ClientLibre, " OPWS_ClientLibre "},
    {op::OPWS_ClientOccupe, " OPWS_ClientOccupe "},
    {op::OPWS_ClientInformatique, " OPWS_ClientInformatique "},
    {op::OPWS_ConnexionMorvane, " OPWS_ConnexionMorvane "},
    {op::OPWS_DeConnexionMorvane, " OPWS_DeConnexionMorvane "},
    {op::ACDCSTA_VYL_START, " ACDCSTA_VYL_START "},
    {op::CSTA_VYL_STOP, " CSTA_VYL_STOP "},
    {op::ACD_VYL_BUSY, " ACD_VYL_BUSY "},
    {op::ACD_VYL_ETABLISSEMENT, " ACD_VYL_ETABLISSEMENT "},
    {op::ACD_VYL_FINCOM, " ACD_VYL_FINCOM "},
    {op::ACD_VYL_INFORMATIQUE, " ACD_VYL_INFORMATIQUE "},
    {op::ACD_VYL_READY, " ACD_VYL_READY "},
    {op::ACD_VYL_NOT_READY, " ACD_VYL_NOT_READY "},
    {op::APPLICSTA_VYL_START, " APPLICSTA_VYL_START "},
    {op::ACD_VYL_ATTENTE, " ACD_VYL_ATTENTE "},
    {op::ACD_VYL_FINATTENTE, " ACD_VYL_FINATTENTE "},
    {op::Automate_Fiche_VYL, "Automate_Fiche_VYL"},
    {op::Automate_Fiche_Tel_VYL, "Automate_Fiche_Tel_VYL"},
    {op::ACD_VYL_CALLWEB, "ACD_VYL_CALLWEB"},
    {op::WEBCALL_VYL_CLEAR_FICHE, "WEBCALL_VYL_CLEAR_FICHE"},
    {op::OPWS_VYL_CSTA_ASK_LIBRE, " OPWS_VYL_CSTA_ASK_LIBRE "},
    {op::OPWS_VYL_APPLICSTA_ASK_LIBRE, " OPWS_VYL_APPLICSTA_ASK_LIBRE "},
    {op::OPWS_VYL_ACD_STOP_INFORMATIQUE, " OPWS_VYL_ACD_STOP_INFORMATIQUE "},
}};

const char* find(int opcode)
{
    // Relies on kNames being in ascending order: an entry put in out of place can be missed and
    // traced by its number.
    const auto it = std::lower_bound(kNames.begin(), kNames.end(), opcode,
                                     [](const Named& n, int value) { return n.opcode < value; });
    // The search stops at the first entry not below the opcode, which may be a greater one or the
    // end; the end is tested first because it must not be dereferenced.
    return it == kNames.end() || it->opcode != opcode ? nullptr : it->traced;
}

} // namespace

QString OpcodeNames::tracedName(int opcode)
{
    const char* traced = find(opcode);
    // Null rather than just empty: traceFrame tests isNull().
    return traced ? QString::fromLatin1(traced) : QString();
}

QByteArrayView OpcodeNames::tracedBytes(int opcode)
{
    const char* traced = find(opcode);
    return traced ? QByteArrayView(traced) : QByteArrayView();
}

int OpcodeNames::namedCount() { return int(kNames.size()); }

} // namespace dalvora::link
