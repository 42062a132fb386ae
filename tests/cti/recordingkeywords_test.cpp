// The recording and SIP-channel keywords: which call they reach, what waits for the decoder,
// the record and park buttons of the call window, and event 9 to the applications.
#include "tests/support/foundationfixture.h"

#include "cti/actionbuttons.h"
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/decoderports.h"
#include "cti/pabx.h"
#include "cti/recordingkeywords.h"
#include "cti/tabcom.h"
#include "session/keyworddispatcher.h"
#include "tests/support/manualclock.h"

#include <gtest/gtest.h>

using namespace dalvora;
using cti::etat::kCommunication;

namespace {

// The recording and park rights can be switched in the middle of a test; both start granted. The
// remaining answers are fixed, so the button layouts vary with the calls and the messages.
struct RecordingRights final : cti::ButtonRights {
    bool Flag_ProtocoleTexte() const override { return true; }
    bool Flag_Enr() const override { return enr; }
    bool Flag_FctPark() const override { return park; }
    bool Flag_Redirection() const override { return false; }
    QString Poste_Secretaire() const override { return {}; }
    bool enr = true;
    bool park = true;
};

// Event 9 only; the other events are not these keywords'.
struct Applications final : cti::ApplicationEvents {
    void EnvoyerAppelTelephonique(const QString&, const QString&) override {}
    void EnvoyerResultatAppel(const QString&, qint32) override {}
    void EnvoyerJournalAppelant(const QString&, const QString&) override {}
    void EnvoyerCommunicationTelephonique(const QString&, const QString&) override {}
    void EnvoyerFinCommunicationTelephonique(const QString&, const QString&) override {}
    void EnvoyerEvtCsta(const QString& code, const QString& refCom, const QString& party,
                        const QString& called) override
    {
        // No bar is added after the last field. In an expected "25|4711|12|" the final bar
        // therefore announces an empty called number: code 25, call 4711, party 12, nothing.
        csta << code + QLatin1Char('|') + refCom + QLatin1Char('|') + party + QLatin1Char('|') + called;
    }
    void EnvoyerEvtScriptACD(const QString&) override {}
    void EnvoyerEvtCallACD(const QString&, const QString&, const QString&) override {}
    std::optional<QString> simulatedLineCallText(qint32) const override { return std::nullopt; }
    QStringList csta;
};

// 198 and 199 are the park button's tip and caption, and 229 is the caption the hang-up button
// must keep after it has moved.
std::map<int, QString> recordingTexts()
{
    return {{198, QStringLiteral("T198")}, {199, QStringLiteral("T199")}, {228, QStringLiteral("T228")},
            {229, QStringLiteral("T229")}, {222, QStringLiteral("T222")}, {223, QStringLiteral("T223")}};
}

class RecordingKeywordsTest : public ::testing::Test {
protected:
    // Messages go through the dispatcher, so the tests cover the keyword registration too. The
    // dispatcher is declared last and is thus destroyed before the keywords it was given.
    RecordingKeywordsTest() { dispatcher.add(keywords); }

    qint32 callInfo(qint32 etat, qint32 refCom)
    {
        // The result is the index in the call table, not the call reference.
        const qint32 k = calls.AllouerCom();
        calls[k].RefCom = refCom;
        calls[k].Etat = etat;
        list.select(list.add());
        // The tag ties the list row to the call through its index, written as text. It goes on the
        // selected row, so the row has to be added and selected first; the newest call ends up
        // selected.
        list.setTag(list.selected(), QString::number(k));
        return k;
    }
    void message(const QString& text)
    {
        QString data = text;
        dispatcher.MessageForVYL(data);
    }
    // Writes the button row as one text, with "--" for a hidden button: "03 05 -- --" means two
    // buttons shown out of four.
    QString codes() const
    {
        QStringList out;
        for (int n = 0; n < cti::ActionButtons::kButtonCount; ++n)
            out << (buttons.CdeAction(n).visible ? buttons.CdeAction(n).code : QStringLiteral("--"));
        return out.join(QLatin1Char(' '));
    }

    test::FoundationFixture fx{recordingTexts()};
    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    cti::CallAnnouncements announcements;
    cti::CommunicationWindow window;
    // A reference to the window's own list, so the window must be declared before it; rows added
    // here are the ones the keywords and the buttons see.
    cti::CommunicationList& list = window.ListView1();
    cti::Pabx pabx;
    RecordingRights rights;
    cti::ActionButtons buttons{{list, window, calls, pabx, rights, fx.settings, fx.texts}};
    Applications applications;
    cti::RecordingKeywords keywords{{calls, announcements, window, buttons, rights, applications, clock, fx.logs}};
    session::KeywordDispatcher dispatcher;
};

TEST_F(RecordingKeywordsTest, AnAnnouncedRecordingWaitsStampedForTheNextCall)
{
    for (const char* keyword : {"recordsda_xxxxx", "record_xxxx"}) {
        // Reset for each keyword, otherwise the second could pass on the 77 left by the first.
        announcements = {};
        message(QString::fromLatin1(keyword) + QStringLiteral("|77|"));
        EXPECT_EQ(announcements.InfoEnregistrement1, 77) << keyword;
        EXPECT_EQ(announcements.InfoEnregistrement2Ms, clock.nowMs()) << keyword;
    }
    // Time moves on so that a renewed stamp would show. The refused identifier must leave the
    // stamp 500 ms behind the clock as well as the old number.
    clock.advance(500);
    message(QStringLiteral("record_xxxx|abc|"));
    EXPECT_EQ(announcements.InfoEnregistrement1, 77) << "an identifier that is no number is dropped";
    EXPECT_EQ(announcements.InfoEnregistrement2Ms, clock.nowMs() - 500);
    EXPECT_TRUE(fx.traceLines().join('\n').contains(QStringLiteral("identifiant refusé : abc")));
}

TEST_F(RecordingKeywordsTest, RecordOutGoesToTheFirstCallOrWaitsWithATrace)
{
    // There is no call yet, so the identifier is kept among the announcements and one trace is
    // written.
    message(QStringLiteral("recordout|55|"));
    EXPECT_EQ(announcements.InfoEnregistrement1, 55);
    EXPECT_EQ(fx.traceLines(), QStringList{" Enregistrement com sortante : pas de com trouvée"});

    window.load();
    const qint32 k = callInfo(kCommunication, 4711);
    message(QStringLiteral("recordout|56|"));
    EXPECT_EQ(calls[k].IdEnregistrement, 56);
    // Delivering 56 to the call also drops the 55 that was still waiting, so the older identifier
    // cannot reach a later call.
    EXPECT_EQ(announcements.InfoEnregistrement1, 0);
    EXPECT_TRUE(window.recordingButtonVisible());
    EXPECT_EQ(fx.traceLines().size(), 1);

    // The right is consulted again at each message: the button that was visible goes away with the
    // next recordout, although the call is still in communication.
    rights.enr = false;
    message(QStringLiteral("recordout|57|"));
    EXPECT_FALSE(window.recordingButtonVisible());
}

TEST_F(RecordingKeywordsTest, TrfComSipFillsTheRecentCallOrWaitsForTheDecoder)
{
    window.load();
    const qint32 k = callInfo(kCommunication, 4711);
    // The stamp decides whether the call is recent enough. At 5000 ms the message is kept for the
    // decoder; right after a new stamp it is written to the call. The test does not fix the limit
    // in between.
    calls.StampCom(k);
    clock.advance(5000);
    message(QStringLiteral("trf_comsip|321|88|x|"));
    EXPECT_EQ(announcements.TrfComSipIdAppel, 321) << "the call's stamp is 5 s old";
    EXPECT_EQ(announcements.TrfComSipIdEnregistrement, 88);
    EXPECT_EQ(announcements.TrfComSipTopMs, clock.nowMs());
    EXPECT_EQ(calls[k].IdAppel, QString());

    calls.StampCom(k);
    message(QStringLiteral("trf_comsip|322|89|x|"));
    EXPECT_EQ(calls[k].IdAppel, QStringLiteral("322"));
    EXPECT_EQ(calls[k].IdEnregistrement, 89);
    // Filling the call empties what the first message left waiting, number and time both, so 321
    // cannot be applied afterwards.
    EXPECT_EQ(announcements.TrfComSipIdAppel, 0);
    EXPECT_FALSE(announcements.TrfComSipTopMs.has_value());
    EXPECT_TRUE(window.recordingButtonVisible());
}

TEST_F(RecordingKeywordsTest, ChannelSipWithoutAParkRightOrChannelPlacesNoParkButton)
{
    window.load();
    const qint32 k = callInfo(kCommunication, 4711);
    buttons.AffecterBoutonsCom();
    const QString before = codes();
    // The channel is trimmed, so three spaces count as none. The park right is granted here, and
    // it is the missing channel that keeps the button away; the recording number 12 is still
    // stored and the event still sent.
    message(QStringLiteral("channelSIP|   |12|"));
    EXPECT_EQ(calls[k].IdEnregistrement, 12);
    EXPECT_TRUE(calls[k].IdAppel.isEmpty());
    EXPECT_TRUE(window.recordingButtonVisible());
    EXPECT_EQ(codes(), before);
    EXPECT_EQ(applications.csta, QStringList{"25|4711|12|"});
}

TEST_F(RecordingKeywordsTest, ChannelSipPlacesTheParkButtonOnceAndMovesTheHangUp)
{
    window.load();
    const qint32 k = callInfo(kCommunication, 4711);
    buttons.AffecterBoutonsCom();
    // Asserted rather than expected, since the positions checked below make sense only from this
    // layout.
    ASSERT_EQ(codes(), QStringLiteral("03 05 -- --"));
    // The spaces around the channel are removed, and "x" is no number, so the recording identifier
    // is 0. Park, code 30, takes position 1 and hang-up, code 05, moves from 1 to 2.
    message(QStringLiteral("channelSIP| SIP/200-01 |x|"));
    EXPECT_EQ(calls[k].IdAppel, QStringLiteral("SIP/200-01"));
    EXPECT_EQ(calls[k].IdEnregistrement, 0);
    EXPECT_EQ(codes(), QStringLiteral("03 30 05 --"));
    EXPECT_EQ(buttons.CdeAction(1).tooltip, QStringLiteral("T198"));
    EXPECT_EQ(buttons.CdeAction(1).caption, QStringLiteral("T199"));
    EXPECT_EQ(buttons.CdeAction(2).caption, QStringLiteral("T229"));
    EXPECT_EQ(applications.csta, QStringList{"25|4711|0|"});

    // The same channel again finds button 30 already in place: the layout does not shift a second
    // time.
    message(QStringLiteral("channelSIP|SIP/200-01|3|"));
    EXPECT_EQ(codes(), QStringLiteral("03 30 05 --"));
    EXPECT_EQ(applications.csta.size(), 1) << "the park button was there: no event";
}

TEST_F(RecordingKeywordsTest, ChannelSipReachesARingingCallWithNoButtonAndTracesWithoutACall)
{
    message(QStringLiteral("channelSIP|SIP/1|5|"));
    EXPECT_EQ(fx.traceLines(), QStringList{"channelSIP sans aucune communication"});
    EXPECT_TRUE(applications.csta.isEmpty());

    window.load();
    // The queued call is allocated first, yet the channel goes to the ringing one, so being first
    // in the table is not enough.
    const qint32 queued = callInfo(cti::etat::kQueue, 11);
    const qint32 ringing = callInfo(cti::etat::kSonnerie, 12);
    message(QStringLiteral("channelSIP|SIP/2|6|"));
    EXPECT_EQ(calls[ringing].IdAppel, QStringLiteral("SIP/2"));
    EXPECT_TRUE(calls[queued].IdAppel.isEmpty());
    // The recording right is granted, so it is the call's state that keeps the button hidden; the
    // event goes out all the same.
    EXPECT_FALSE(window.recordingButtonVisible());
    EXPECT_EQ(applications.csta, QStringList{"25|12|6|"});
}

// Buttons 1 to 3 all shown: nothing placed, the event still goes.
TEST_F(RecordingKeywordsTest, ChannelSipWithTheButtonsFullPlacesNothing)
{
    window.load();
    // The call on hold makes the layout use all four positions, which leaves no free place for
    // park.
    callInfo(cti::etat::kAttente, 10);
    const qint32 k = callInfo(kCommunication, 4711);
    buttons.AffecterBoutonsCom();
    ASSERT_EQ(codes(), QStringLiteral("03 07 08 05"));
    message(QStringLiteral("channelSIP|SIP/3|9|"));
    EXPECT_EQ(codes(), QStringLiteral("03 07 08 05"));
    // The call is updated even though no button could be placed, so storing the channel does not
    // depend on the layout.
    EXPECT_EQ(calls[k].IdAppel, QStringLiteral("SIP/3"));
    EXPECT_EQ(applications.csta, QStringList{"25|4711|9|"});
}

} // namespace
