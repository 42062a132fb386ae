#include "opcodenames.h"

#include <algorithm>
#include <array>

namespace dalvora::link {
namespace {

struct Named {
    int opcode;
    const char* traced;
};

// Sorted by opcode. 522 and 528 to 530 carry no blanks of their own.
constexpr std::array<Named, 36> kNames = {{
    {0, " OPWS_ComputerName "},
    {1, " OPWS_UserName "},
    {2, " OPWS_Info "},
    {3, " OPWS_Accepte "},
    {4, " OPWS_SYNCHRO_VYL "},
    {5, " OPWS_ClientEXCHANGE "},
    {6, " OPWS_UserNameCreate "},
    {7, " OPWS_UserPosteAgent "},
    {10, " OPWS_IdTelephone "},
    {11, " OPWS_IdClient "},
    {12, " OPWS_NbAppelAttente "},
    {13, " OPWS_IdTelephoneCsta "},
    {100, " OPWS_ClientIndisponible "},
    {101, " OPWS_ClientLibre "},
    {102, " OPWS_ClientOccupe "},
    {103, " OPWS_ClientInformatique "},
    {250, " OPWS_ConnexionMorvane "},
    {251, " OPWS_DeConnexionMorvane "},
    {500, " ACDCSTA_VYL_START "},
    {501, " CSTA_VYL_STOP "},
    {502, " ACD_VYL_BUSY "},
    {503, " ACD_VYL_ETABLISSEMENT "},
    {504, " ACD_VYL_FINCOM "},
    {505, " ACD_VYL_INFORMATIQUE "},
    {506, " ACD_VYL_READY "},
    {507, " ACD_VYL_NOT_READY "},
    {508, " APPLICSTA_VYL_START "},
    {509, " ACD_VYL_ATTENTE "},
    {510, " ACD_VYL_FINATTENTE "},
    {522, "Automate_Fiche_VYL"},
    {528, "Automate_Fiche_Tel_VYL"},
    {529, "ACD_VYL_CALLWEB"},
    {530, "WEBCALL_VYL_CLEAR_FICHE"},
    {600, " OPWS_VYL_CSTA_ASK_LIBRE "},
    {601, " OPWS_VYL_APPLICSTA_ASK_LIBRE "},
    {610, " OPWS_VYL_ACD_STOP_INFORMATIQUE "},
}};

} // namespace

QString OpcodeNames::tracedName(int opcode)
{
    const auto it = std::lower_bound(kNames.begin(), kNames.end(), opcode,
                                     [](const Named& n, int value) { return n.opcode < value; });
    if (it == kNames.end() || it->opcode != opcode)
        return QString();
    return QString::fromLatin1(it->traced);
}

int OpcodeNames::namedCount() { return int(kNames.size()); }

} // namespace dalvora::link
