// Whole calls through the decoder: the incoming call from alerting to clear, and the
// outgoing call that fails and is cleared automatically.
#include "decoderfixture.h"

#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::test;

TEST(CallFlow, IncomingCallRingsIsAnsweredAndEnds)
{
    DecoderFixture t;
    t.param(QStringLiteral("InfoAppelEntrant"), QStringLiteral("Oui"));
    t.param(QStringLiteral("FenetreAppelEntrant"), QStringLiteral("Oui"));
    t.param(QStringLiteral("FenetreGestionCom"), QStringLiteral("Oui"));
    t.sender.setFlag_9993(true); // 9993000003ON| received earlier

    t.receive(QStringLiteral("2001|09|4711|0102030405|2001|2001||||||||||"));
    ASSERT_EQ(t.index(4711), 1);
    EXPECT_EQ(t.com(4711).Etat, cti::etat::kSonnerie);
    EXPECT_EQ(t.com(4711).NumeroAppele, QStringLiteral("2001"));
    EXPECT_EQ(t.com(4711).DeviceCom, QStringLiteral("2001"));
    EXPECT_EQ(t.socket.frames, QList<QByteArray>{"99940000224711|0102030405||2001|"});
    EXPECT_EQ(t.log, (QStringList{
                         QStringLiteral("frame 99940000224711|0102030405||2001|"),
                         QStringLiteral("evt 1|0102030405|2001|"),
                         QStringLiteral("evt 9|09|4711|0102030405|2001|"),
                         QStringLiteral("histo IN 4711 0102030405  4"),
                         QStringLiteral("filtre 1 libre"),
                         QStringLiteral("win sonnerie"),
                         QStringLiteral("win popup 1 0102030405"),
                     }));
    EXPECT_EQ(t.itemText(4711), QStringLiteral(" AppelDe 0102030405"));
    EXPECT_TRUE(t.window.isVisible());
    EXPECT_FALSE(t.tray.isSet());

    t.log.clear();
    t.socket.frames.clear();
    t.receive(QStringLiteral("2001|06|4711|0102030405||"));
    EXPECT_EQ(t.com(4711).Etat, cti::etat::kCommunication);
    EXPECT_TRUE(t.com(4711).Entrant);
    EXPECT_EQ(t.com(4711).TypeAppel, cti::typeappel::kIncoming);
    EXPECT_EQ(t.log.first(), QStringLiteral("win popup ferme"));
    EXPECT_EQ(t.only(QStringLiteral("evt")), (QStringList{QStringLiteral("evt 6|0102030405|2001|"),
                                                         QStringLiteral("evt 9|06|4711|0102030405|2001|")}));
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo IN 4711 0102030405  3")});
    EXPECT_EQ(t.itemText(4711), QStringLiteral(" Com 0102030405"));

    t.log.clear();
    t.socket.frames.clear();
    t.receive(QStringLiteral("2001|03|4711|"));
    EXPECT_EQ(t.only(QStringLiteral("evt")), (QStringList{QStringLiteral("evt 8|0102030405||"),
                                                         QStringLiteral("evt 9|03|4711|0102030405||")}));
    EXPECT_EQ(t.only(QStringLiteral("histo")), QStringList{QStringLiteral("histo fin 4711 3")});
    EXPECT_TRUE(t.socket.frames.isEmpty());
    EXPECT_FALSE(t.calls.ExisteCom());
    EXPECT_EQ(t.window.ListView1().count(), 0);
    EXPECT_FALSE(t.window.isVisible());
    EXPECT_EQ(t.voiceMail.sessionBV, 0);
}

TEST(CallFlow, OutgoingCallFailsAndIsClearedAutomatically)
{
    DecoderFixture t;
    t.param(QStringLiteral("ClearAuto"), QStringLiteral("Oui"));
    t.receive(QStringLiteral("101|04|77|0102030405|C1|"));
    EXPECT_EQ(t.com(77).Etat, cti::etat::kAppelEnCours);
    EXPECT_EQ(t.com(77).CodeClient, QStringLiteral("C1"));
    EXPECT_EQ(t.itemText(77), QStringLiteral(" EnCours F0102030405"));
    EXPECT_EQ(t.window.ListView1().selected(), 1);

    t.log.clear();
    t.receive(QStringLiteral("101|02|77|5|"));
    EXPECT_EQ(t.socket.frames, QList<QByteArray>{"999800000505|77"});
    EXPECT_EQ(t.only(QStringLiteral("evt")), (QStringList{QStringLiteral("evt 9|02|77|0102030405||"),
                                                         QStringLiteral("evt 4|0102030405|2|")}));
    EXPECT_EQ(t.decoder.RefComConsultation(), 77);
    EXPECT_FALSE(t.calls.ExisteCom());
    EXPECT_EQ(t.window.ListView1().count(), 0);
    EXPECT_TRUE(t.f.traceLines().contains(QStringLiteral(" VYLFAILED suite un appel : 5")));
}

TEST(CallFlow, ACallClearedDuringTheAnswersWaitIsLeftAloneAndTheCallInItsRecordUntouched)
{
    for (const char* code : {"09", "07"}) {
        DecoderFixture t;
        t.param(QStringLiteral("InfoAppelEntrant"), QStringLiteral("Oui"));
        // During the wait the call is cleared and another one takes its record.
        t.windows.duringAnswer = [&] {
            t.receive(QStringLiteral("101|03|4711|"));
            t.receive(QStringLiteral("101|09|4712|0499000000|2001|2001||||||||||"));
        };
        t.receive(QStringLiteral("101|%1|4711|0102030405|2001|2001||||||||||").arg(QLatin1String(code)));
        ASSERT_EQ(t.index(4712), 1) << code;
        EXPECT_EQ(t.index(4711), 0) << code;
        EXPECT_EQ(t.com(4712).Numero, QStringLiteral("0499000000")) << code;
        EXPECT_EQ(t.com(4712).Etat, cti::etat::kSonnerie) << code;
        // Only the second call is journalled, filtered and shown.
        EXPECT_EQ(t.only(QStringLiteral("histo IN")), QStringList{QStringLiteral("histo IN 4712 0499000000  4")}) << code;
        EXPECT_EQ(t.only(QStringLiteral("filtre")).size(), 1) << code;
        EXPECT_EQ(t.only(QStringLiteral("win popup 1")), QStringList{QStringLiteral("win popup 1 0499000000")}) << code;
    }
}
