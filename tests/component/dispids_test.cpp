// The DISPIDs hosts bind by: the two hosts differ from the CRM members on and in two events.
#include "component/vylbuild.h"

#include <gtest/gtest.h>

using namespace dalvora::component;

// Walks one table through both lookups, so a number changed on one side alone fails here. The case
// that matters most is 25: it is FctFinFicheCRM in the DLL and FctFinWrapUp in the control, so a
// DISPID means nothing without its host.
TEST(ComponentDispids, MembersByHost)
{
    struct Row {
        Member member;
        // Offset from 0x60030000: 25 stands for 0x60030019.
        int dll;      // n, 0 for absent
        int control;
    };
    const Row rows[] = {
        {Member::AppelUnClient, 6, 6},       {Member::StartMode, 11, 11},
        {Member::FctCstaAnswerCall, 15, 15}, {Member::Quit, 21, 21},
        {Member::FctFinFicheCRM, 25, 31},    {Member::FctFinWrapUp, 30, 25},
        {Member::FctAskSupervisionVYL, 35, 30}, {Member::FctNortel_LogOn, 36, 0},
        {Member::Fct_Initialize, 40, 0},     {Member::Fct_StopVYL, 41, 0},
        {Member::FctLogin_Agent, 42, 36},    {Member::Fct_BreakVYL, 43, 37},
        {Member::TraceFileDebug, 44, 38},
    };
    for (const Row& r : rows) {
        for (auto [host, n] : {std::pair{Host::Dll, r.dll}, std::pair{Host::Control, r.control}}) {
            const std::optional<qint32> d = memberDispid(r.member, host);
            if (n == 0) {
                EXPECT_FALSE(d) << qPrintable(memberName(r.member));
                // An absent member has no number to map back, so the reverse lookup is skipped.
                continue;
            }
            // Has to be an ASSERT, since the lines below dereference the optional.
            ASSERT_TRUE(d) << qPrintable(memberName(r.member));
            EXPECT_EQ(*d, 0x60030000 + n) << qPrintable(memberName(r.member));
            EXPECT_EQ(memberFromDispid(*d, host), r.member);
        }
    }
    // 41 is Fct_StopVYL in the DLL; the control must not resolve it.
    EXPECT_FALSE(memberFromDispid(0x60030000 + 41, Host::Control));
}

TEST(ComponentDispids, EventsByHost)
{
    // 36 and 37 change places between the hosts, so both are checked in both.
    EXPECT_EQ(eventFromDispid(36, Host::Dll), Event::EvtCallACD);
    EXPECT_EQ(eventFromDispid(36, Host::Control), Event::EvtVYLQuit);
    EXPECT_EQ(eventFromDispid(37, Host::Dll), Event::EvtVYLQuit);
    EXPECT_EQ(eventFromDispid(37, Host::Control), Event::EvtCallACD);
    EXPECT_EQ(eventDispid(Event::EtatConnectionVYL, Host::Control), 8);
    EXPECT_EQ(eventDispid(Event::CstaAlerting, Host::Dll), 18);
    EXPECT_EQ(eventDispid(Event::EvtNortelNotReady, Host::Dll), 44);
    EXPECT_FALSE(eventDispid(Event::EvtNortelVYLInitialized, Host::Control));
    EXPECT_FALSE(eventFromDispid(38, Host::Control));
    EXPECT_EQ(eventName(Event::TransferedData), QStringLiteral("TransferedData"));
}
