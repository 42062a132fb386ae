// The DISPIDs hosts bind by: the two hosts differ from the CRM members on and in two events.
#include "component/vylbuild.h"

#include <gtest/gtest.h>

using namespace dalvora::component;

TEST(ComponentDispids, MembersByHost)
{
    struct Row {
        Membre membre;
        int dll;      // n, 0 for absent
        int controle;
    };
    const Row rows[] = {
        {Membre::AppelUnClient, 6, 6},       {Membre::StartMode, 11, 11},
        {Membre::FctCstaAnswerCall, 15, 15}, {Membre::Quit, 21, 21},
        {Membre::FctFinFicheCRM, 25, 31},    {Membre::FctFinWrapUp, 30, 25},
        {Membre::FctAskSupervisionVYL, 35, 30}, {Membre::FctNortel_LogOn, 36, 0},
        {Membre::Fct_Initialize, 40, 0},     {Membre::Fct_StopVYL, 41, 0},
        {Membre::FctLogin_Agent, 42, 36},    {Membre::Fct_BreakVYL, 43, 37},
        {Membre::TraceFileDebug, 44, 38},
    };
    for (const Row& r : rows) {
        for (auto [hote, n] : {std::pair{Hote::Dll, r.dll}, std::pair{Hote::Controle, r.controle}}) {
            const std::optional<qint32> d = dispidMembre(r.membre, hote);
            if (n == 0) {
                EXPECT_FALSE(d) << qPrintable(nomMembre(r.membre));
                continue;
            }
            ASSERT_TRUE(d) << qPrintable(nomMembre(r.membre));
            EXPECT_EQ(*d, 0x60030000 + n) << qPrintable(nomMembre(r.membre));
            EXPECT_EQ(membreDeDispid(*d, hote), r.membre);
        }
    }
    EXPECT_FALSE(membreDeDispid(0x60030000 + 41, Hote::Controle));
}

TEST(ComponentDispids, EventsByHost)
{
    EXPECT_EQ(evenementDeDispid(36, Hote::Dll), Evenement::EvtCallACD);
    EXPECT_EQ(evenementDeDispid(36, Hote::Controle), Evenement::EvtVYLQuit);
    EXPECT_EQ(evenementDeDispid(37, Hote::Dll), Evenement::EvtVYLQuit);
    EXPECT_EQ(evenementDeDispid(37, Hote::Controle), Evenement::EvtCallACD);
    EXPECT_EQ(dispidEvenement(Evenement::EtatConnectionVYL, Hote::Controle), 8);
    EXPECT_EQ(dispidEvenement(Evenement::CstaAlerting, Hote::Dll), 18);
    EXPECT_EQ(dispidEvenement(Evenement::EvtNortelNotReady, Hote::Dll), 44);
    EXPECT_FALSE(dispidEvenement(Evenement::EvtNortelVYLInitialized, Hote::Controle));
    EXPECT_FALSE(evenementDeDispid(38, Hote::Controle));
    EXPECT_EQ(nomEvenement(Evenement::TransferedData), QStringLiteral("TransferedData"));
}
