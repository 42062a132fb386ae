/*
 * Tests TabCom, a table of call records reached by index and linked in two chains, the used calls
 * in order of arrival and the free records. Allocation takes the head of the free chain and
 * appends it to the used one, and removal puts the record back at the head of the free chain.
 * Index 0 ends both chains and means no match in the lookups that return a plain index, so record
 * 0 serves only as scratch space. Ending a call also emits signals for its listeners, which the
 * tests capture, and a manual clock sets the age of stamps.
 */
#include "cti/tabcom.h"
#include "tests/support/manualclock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using cti::TabCom;

namespace {

class FakeQualification final : public cti::QualificationWindow {
public:
    // The count is kept in the test's own variable, because the record lets go of the window and
    // it could not be asked afterwards. That variable must outlive the window.
    explicit FakeQualification(int& unloads) : m_unloads(unloads) {}
    void unload() override { ++m_unloads; }

private:
    int& m_unloads;
};

// Only the lifetime of this object matters to the tests, so its methods do nothing.
class FakeContact final : public cti::CrmContact {
public:
    void Display() override {}
    void Close(bool) override {}
    QString CompanyName() const override { return {}; }
    QString FullName() const override { return {}; }
};

class TabComTest : public ::testing::Test {
protected:
    // Allocates n calls with references 1000 + index.
    std::vector<qint32> allocate(int n)
    {
        std::vector<qint32> out;
        for (int i = 0; i < n; ++i) {
            const qint32 k = tab.AllouerCom();
            tab[k].RefCom = 1000 + k;
            out.push_back(k);
        }
        return out;
    }

    // The free chain from its head, checking its back links on the way.
    std::vector<qint32> idleRecords() const
    {
        std::vector<qint32> out;
        qint32 previousState = 0;
        // The size limit stops the walk if a damaged chain loops back on itself. The list then
        // holds one entry more than the table has records, so a comparison fails instead of the
        // test hanging.
        for (qint32 i = tab.PremiereComLibre(); i != 0 && out.size() <= size_t(tab.NbComMax());
             i = tab.Suivant(i)) {
            EXPECT_EQ(tab.Precedent(i), previousState) << "free record " << i;
            out.push_back(i);
            previousState = i;
        }
        return out;
    }

    // Checks the back links against the forward order: the first used record must have 0 before
    // it, and each other one its neighbour in the list.
    void expectUsedChainLinked() const
    {
        const std::vector<qint32> used = tab.UsedComs();
        for (size_t i = 0; i < used.size(); ++i)
            EXPECT_EQ(tab.Precedent(used[i]), i == 0 ? 0 : used[i - 1]) << "used record " << used[i];
    }

    test::ManualClock clock;
    foundation::Durations durations;
    TabCom tab{clock, durations};
};

TEST_F(TabComTest, AllocatesInIndexOrderAfterAReset)
{
    EXPECT_EQ(allocate(3), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(tab.UsedComs(), (std::vector<qint32>{1, 2, 3}));
    expectUsedChainLinked();
    EXPECT_EQ(idleRecords().front(), 4);
    // A reset table has 100 records, of which three are in use here.
    EXPECT_EQ(idleRecords().size(), 97u);
    EXPECT_FALSE(tab[1].DateDebut.isEmpty());
}

TEST_F(TabComTest, RemovedRecordIsReusedFirstAndAppendedAtTheTail)
{
    allocate(3);
    tab.SupprimerCom(2);
    EXPECT_EQ(tab.UsedComs(), (std::vector<qint32>{1, 3}));
    expectUsedChainLinked();
    EXPECT_EQ(tab.AllouerCom(), 2);
    // The used chain keeps the order of arrival, not of index, so the reused record 2 comes after
    // 3.
    EXPECT_EQ(tab.UsedComs(), (std::vector<qint32>{1, 3, 2}));
    expectUsedChainLinked();
}

TEST_F(TabComTest, RemovingHeadAndTailKeepsTheChain)
{
    allocate(4);
    tab.SupprimerCom(1);
    tab.SupprimerCom(4);
    EXPECT_EQ(tab.PremiereCom(), 2);
    EXPECT_EQ(tab.UsedComs(), (std::vector<qint32>{2, 3}));
    expectUsedChainLinked();
    // Last freed, first reused.
    EXPECT_EQ(idleRecords().front(), 4);
    EXPECT_EQ(idleRecords()[1], 1);
}

TEST_F(TabComTest, GrowsByFiftyWhenFull)
{
    // Uses up all 100 records of the initial table, so the next allocation has to enlarge it.
    allocate(100);
    EXPECT_EQ(tab.PremiereComLibre(), 0);
    EXPECT_EQ(tab.AllouerCom(), 101);
    EXPECT_EQ(tab.NbComMax(), 150);
    // Of the 50 new records, 101 goes to the call that caused the growth, and 102 to 150 form the
    // free chain in ascending order.
    std::vector<qint32> expectedFree;
    for (qint32 i = 102; i <= 150; ++i)
        expectedFree.push_back(i);
    EXPECT_EQ(idleRecords(), expectedFree);
    // Growth must carry the existing records over unchanged. The assertion stops at the first
    // mismatch rather than reporting up to a hundred.
    for (qint32 i = 1; i <= 100; ++i)
        ASSERT_EQ(tab[i].RefCom, 1000 + i);
    EXPECT_EQ(tab.UsedComs().size(), 101u);
    EXPECT_EQ(tab.UsedComs().back(), 101);
    expectUsedChainLinked();
}

TEST_F(TabComTest, RemovingTheOnlyCallEmptiesTheTable)
{
    allocate(1);
    // Gives the record a state that ChercherComEnCours looks for, so a call left behind by the
    // removal would be found.
    tab[1].Etat = cti::etat::kCommunication;
    tab.SupprimerCom(1);
    EXPECT_EQ(tab.PremiereCom(), 0);
    EXPECT_FALSE(tab.ExisteCom());
    EXPECT_EQ(tab.ChercherComEnCours(), 0);
    EXPECT_EQ(tab.ChercherComParRefCom(1001), 0);
    EXPECT_EQ(tab.ChercherPremiereCom(), 0);
    // A cleared record has MarqueCom 0, so this search would succeed if it looked at free records
    // too.
    EXPECT_FALSE(tab.ChercherComParMarque(0).has_value());
}

TEST_F(TabComTest, LookupsReturnTheEarliestAddedMatch)
{
    allocate(4);
    tab[1].Etat = cti::etat::kSonnerie;
    tab[2].Etat = cti::etat::kAppelEnCours;
    tab[3].Etat = cti::etat::kCommunication;
    tab[4].Etat = cti::etat::kAttente;
    // Records 3 and 4 now share reference 1003, and the lookup by reference has to return 3, the
    // one added first.
    tab[4].RefCom = tab[3].RefCom;
    tab[4].MarqueCom = 2;
    // Record 1 comes earlier but is only ringing, which does not count as active here.
    EXPECT_EQ(tab.ChercherComActive(), 2);
    EXPECT_EQ(tab.ChercherComEnCours(), 3);
    EXPECT_EQ(tab.ChercherComEnAttente(), 4);
    EXPECT_EQ(tab.ChercherComParEtat(cti::etat::kSonnerie), 1);
    EXPECT_EQ(tab.ChercherComParEtat(cti::etat::kMusic), 0);
    EXPECT_EQ(tab.ChercherComParRefCom(1003), 3);
    // This lookup reports no match with an empty optional, unlike the others, which return 0.
    EXPECT_EQ(tab.ChercherComParMarque(2), std::optional<qint32>(4));
    EXPECT_EQ(tab.ChercherComParMarque(1), std::nullopt);
    EXPECT_EQ(tab.NbComEnAttente(), 1);
    EXPECT_EQ(tab.RefComParIndex(2), 1002);
    EXPECT_EQ(tab.RefComParIndex(500), 0);
    EXPECT_EQ(tab.RefComParIndex(-1), 0);
}

TEST_F(TabComTest, ScratchRecordIsNeverACall)
{
    tab.ViderCom(0);
    tab[0].RefCom = 100000;
    tab[0].Numero = QStringLiteral("0102030405");
    // A search result of 0 means that no call was found, so a reference held in record 0 must
    // never count as a hit.
    EXPECT_EQ(tab.ChercherComParRefCom(100000), 0);
    EXPECT_EQ(tab.ChercherPremiereCom(), 0);
    EXPECT_EQ(tab.ChercherComParEtat(cti::etat::kIdle), 0);
    EXPECT_EQ(tab[0].Numero, QStringLiteral("0102030405"));
}

TEST_F(TabComTest, WritesOutOfRangeAreDropped)
{
    tab[500].RefCom = 7;
    tab[-3].Texte = QStringLiteral("x");
    // Reading through a const reference uses the const access. The last check repeats one read
    // through the writable access, which must not give back the 7 written before.
    const TabCom& playback = tab;
    EXPECT_EQ(playback[500].RefCom, 0);
    EXPECT_TRUE(playback[-3].Texte.isEmpty());
    EXPECT_EQ(tab[500].RefCom, 0);
}

TEST_F(TabComTest, RecentCallIsTheOneStampedLessThanFourSecondsAgo)
{
    allocate(3);
    tab.StampCom(2);
    clock.advance(1000);
    tab.StampCom(3);
    // Both stamps are recent now, records 2 and 3 being 1000 and 0 ms old, and the earlier call in
    // the chain wins.
    EXPECT_EQ(tab.ChercherComRecente(), 2);
    clock.advance(2999);
    EXPECT_EQ(tab.ChercherComRecente(), 2) << "3999 ms old";
    // Record 2 reaches exactly 4000 ms, which is no longer recent, while record 3 is 3000 ms old
    // and takes its place.
    clock.advance(1);
    EXPECT_EQ(tab.ChercherComRecente(), 3) << "record 2 is 4 s old now";
    clock.advance(1000);
    EXPECT_EQ(tab.ChercherComRecente(), 0);
}

TEST_F(TabComTest, OldStampIsNeverRecentAgainWhateverTheTimeOfDay)
{
    // Stamped at 23:59:58 and looked up at 00:00:05: an age, not a difference of times of
    // day, decides.
    allocate(1);
    clock.set(86'398'000);
    tab.StampCom(1);
    // The stamp is 7000 ms old. Subtracting times of day would give 5000 - 86398000, a negative
    // number that passes a test for less than 4000.
    clock.set(86'405'000);
    EXPECT_EQ(tab.ChercherComRecente(), 0);
    // One day later the time of day is the same again, but the age has grown to 86407000 ms.
    clock.advance(86'400'000);
    EXPECT_EQ(tab.ChercherComRecente(), 0);
}

// Allocation alone does not stamp a call; StampCom has to be called before it can be found as
// recent.
TEST_F(TabComTest, UnstampedCallIsNeverRecent)
{
    allocate(1);
    EXPECT_EQ(tab.ChercherComRecente(), 0);
}

TEST_F(TabComTest, EndingACallRunsItsSideEffectsInOrder)
{
    // The three signals write to one list, since separate spies could not show their order
    // relative to each other.
    QStringList events;
    QObject::connect(&tab, &TabCom::simulatedLineCallEnded, [&](qint32 ref) { events << QStringLiteral("simulated-line %1").arg(ref); });
    QObject::connect(&tab, &TabCom::historyCloseRequested,
                     [&](qint32 ref, qint32 etat) { events << QStringLiteral("histo %1 %2").arg(ref).arg(etat); });
    QObject::connect(&tab, &TabCom::incomingCallWindowUnloadRequested, [&] { events << QStringLiteral("FrmCall"); });

    allocate(2);
    tab[1].Etat = cti::etat::kSonnerie;
    tab[2].Etat = cti::etat::kCommunication;
    tab.setAffichageCom(1);
    tab.SupprimerCom(2);
    // The history signal carries the state the call had when it ended, 3 here and 4 for the
    // ringing call below, so it has to be emitted before the record is cleared.
    EXPECT_EQ(events, QStringList({"simulated-line 1002", "histo 1002 3"})) << "record 2 was not in the pop-up";
    events.clear();
    tab.SupprimerCom(1);
    EXPECT_EQ(events, QStringList({"simulated-line 1001", "histo 1001 4", "FrmCall"}));
}

TEST_F(TabComTest, PopUpFlagFollowsTheShownCallOnly)
{
    // Ring A, ring B, the pop-up moves to B, A is cleared: B's pop-up stays.
    QSignalSpy unloads(&tab, &TabCom::incomingCallWindowUnloadRequested);
    allocate(2);
    tab.setAffichageCom(1);
    // Showing another call takes the flag from the previous one, so at most one record is marked.
    // Index 0 below takes it from the last.
    tab.setAffichageCom(2);
    EXPECT_FALSE(tab[1].AffichageCom);
    EXPECT_TRUE(tab[2].AffichageCom);
    tab.SupprimerCom(1);
    EXPECT_EQ(unloads.count(), 0);
    tab.setAffichageCom(0);
    EXPECT_FALSE(tab[2].AffichageCom);
}

// Fills in fields that ViderCom leaves alone, such as DeviceCom, Entrant and FicheTransfert.
// Finding them empty in the reused record shows that removal and allocation do not rely on
// ViderCom to clear them.
TEST_F(TabComTest, ReleasedRecordKeepsNothingOfItsCall)
{
    int unloads = 0;
    allocate(1);
    cti::ComRecord& r = tab[1];
    r.Etat = cti::etat::kCommunication;
    r.DeviceCom = QStringLiteral("201");
    r.Entrant = true;
    r.AffichageCom = true;
    r.NumeroConf = {QStringLiteral("11"), QStringLiteral("12")};
    r.FicheTransfert = QStringLiteral("card");
    r.Texte = QStringLiteral("Dupont");
    r.MarqueCom = 1;
    r.FenetreQualif = std::make_shared<FakeQualification>(unloads);
    r.ContactCRM = std::make_shared<FakeContact>();
    // A weak pointer does not keep the contact alive, so its expiry proves that the record gave up
    // the last share.
    std::weak_ptr<cti::CrmContact> contact = r.ContactCRM;
    tab.StampCom(1);

    tab.SupprimerCom(1);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(contact.expired());

    ASSERT_EQ(tab.AllouerCom(), 1);
    tab.ViderCom(1); // the decoder's clearing after allocation
    const cti::ComRecord& n = tab[1];
    EXPECT_EQ(n.RefCom, 0);
    EXPECT_EQ(n.Etat, 0);
    EXPECT_TRUE(n.DeviceCom.isEmpty());
    EXPECT_FALSE(n.Entrant);
    EXPECT_FALSE(n.AffichageCom);
    EXPECT_TRUE(n.NumeroConf[0].isEmpty() && n.NumeroConf[1].isEmpty());
    EXPECT_TRUE(n.FicheTransfert.isEmpty());
    EXPECT_TRUE(n.Texte.isEmpty());
    EXPECT_EQ(n.MarqueCom, 0);
    EXPECT_FALSE(n.TopCom.has_value());
    EXPECT_FALSE(n.FenetreQualif);
    EXPECT_FALSE(n.DateDebut.isEmpty()) << "the start time stamped by the allocation survives";
}

TEST_F(TabComTest, ClearingKeepsTheFieldsThatOutliveIt)
{
    int unloads = 0;
    allocate(1);
    cti::ComRecord& r = tab[1];
    r.DeviceCom = QStringLiteral("201");
    r.Entrant = true;
    r.FicheTransfert = QStringLiteral("card");
    r.NumeroConf[1] = QStringLiteral("12");
    r.Numero = QStringLiteral("0102");
    r.IdAppelZoiper = 4;
    r.FenetreQualif = std::make_shared<FakeQualification>(unloads);
    // Takes a copy, because r refers to the record itself and would show any change made by the
    // clearing.
    const QString beginning = r.DateDebut;

    // Clearing closes the qualification window and resets the number, but the record remains a
    // used call.
    tab.ViderCom(1);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(tab[1].DeviceCom, QStringLiteral("201"));
    EXPECT_TRUE(tab[1].Entrant);
    EXPECT_EQ(tab[1].FicheTransfert, QStringLiteral("card"));
    EXPECT_EQ(tab[1].NumeroConf[1], QStringLiteral("12"));
    EXPECT_EQ(tab[1].DateDebut, beginning);
    EXPECT_TRUE(tab[1].Numero.isEmpty());
    EXPECT_EQ(tab[1].IdAppelZoiper, 0);
    EXPECT_FALSE(tab[1].FenetreQualif);
    EXPECT_EQ(tab.UsedComs(), std::vector<qint32>{1}) << "links are kept";
}

TEST_F(TabComTest, ResetDropsEveryCallAndItsWindows)
{
    int unloads = 0;
    // More than 100 calls make the table grow to 150, so the reset also has to shrink it. The two
    // windows lie on either side of the original size.
    allocate(120);
    tab[5].FenetreQualif = std::make_shared<FakeQualification>(unloads);
    tab[110].FenetreQualif = std::make_shared<FakeQualification>(unloads);
    QSignalSpy frmCall(&tab, &TabCom::incomingCallWindowUnloadRequested);
    QSignalSpy list(&tab, &TabCom::communicationListClearRequested);
    tab[7].Etat = 3;
    QSignalSpy history(&tab, &TabCom::historyCloseRequested);

    tab.InitTableCom();
    // Each call dropped ends its history row with its state.
    ASSERT_EQ(history.count(), 120);
    // Signals are counted from 0, so entry 6 belongs to record 7, the one given state 3 above.
    EXPECT_EQ(history[6], (QVariantList{1007, 3}));
    EXPECT_EQ(unloads, 2);
    // The window is asked to unload once for the whole reset, not once for each of the 120 calls.
    EXPECT_EQ(frmCall.count(), 1);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(tab.NbComMax(), 100);
    EXPECT_FALSE(tab.ExisteCom());
    EXPECT_EQ(tab.ChercherComParRefCom(1005), 0);
    EXPECT_EQ(tab[5].RefCom, 0);
    EXPECT_EQ(idleRecords().size(), 100u);
    EXPECT_EQ(tab.AllouerCom(), 1);
}

TEST_F(TabComTest, EndingARecordThatHoldsNoCallChangesNothing)
{
    allocate(2);
    QSignalSpy history(&tab, &TabCom::historyCloseRequested);
    // Covers the scratch record, two free records and two indexes outside the table. Freeing a
    // free record again would put it in the chain twice, and two calls could then share it.
    for (const qint32 index : {0, 3, 99, 150, -1})
        tab.SupprimerCom(index);
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(tab.UsedComs(), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(idleRecords().front(), 3);
    EXPECT_EQ(idleRecords().size(), 98u);
}

// RemoveCom unlinks and clears the record as SupprimerCom does, but emits neither the simulated
// line signal nor the history signal.
TEST_F(TabComTest, RemovalWithoutEndKeepsTheOtherSubsystemsOutOfIt)
{
    QSignalSpy simulatedLineEnds(&tab, &TabCom::simulatedLineCallEnded);
    QSignalSpy history(&tab, &TabCom::historyCloseRequested);
    allocate(2);
    tab.RemoveCom(1);
    EXPECT_EQ(simulatedLineEnds.count(), 0);
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(tab.UsedComs(), std::vector<qint32>{2});
    EXPECT_EQ(tab[1].RefCom, 0);
}

TEST(ComStateName, NamesTheStatesAsTheHistoryTracesThem)
{
    const std::vector<std::pair<qint32, QString>> cases = {
        {0, "iddle"},         {1, "Numérotation"}, {2, "AppelEnCours"}, {3, "Communication"},
        {4, "sonnerie"},      {5, "Queue"},        {6, "attente"},      {7, "Failed"},
        {8, "Conférence"},    {9, "Music"},        {10, "10"},          {-1, "-1"}};
    for (const auto& [etat, word] : cases)
        EXPECT_EQ(cti::ComStateName(etat), word) << etat;
}

} // namespace
