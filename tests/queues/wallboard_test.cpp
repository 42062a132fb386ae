// The wallboard trio's logic: the stores' row orders and totals through add and remove
// sequences, the tiles, the counter, the list's display rule, identification requests,
// priority and the waiting times.
#include "tests/support/queuesfixture.h"

#include "queues/queuewallboard.h"
#include "queues/waitingcallcounter.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallrecord.h"
#include "tests/support/storedsections.h"

using namespace dalvora;

namespace {
using test::kConfigAttente;

// A waiting-call record as the dispatcher builds it.
QString record(const QString& id, const QString& queue, const QString& name, const QString& number = QStringLiteral("0612345678"),
               const QString& label = {}, const QString& extra = {})
{
    // The fields are not in the order of the parameters: the number comes second and the queue
    // fourth. record("37", "12", "Sales") gives "37|0612345678|x|12|Sales||1||". One arg() call
    // with all the values fills every place in a single pass, so a percent sign in a value is not
    // taken for a place.
    return QStringLiteral("%1|%2|x|%3|%4|%5|1|%6|").arg(id, number, queue, name, label, extra);
}

// Here the queue directly follows the call, unlike in the record above, where it is the fourth
// field.
QString removal(const QString& id, const QString& queue) { return QStringLiteral("%1|%2|").arg(id, queue); }

// Puts a store into one comparable list: a queue row with its count, as "GC12(2)", and a call row
// by its key alone, as "L38". A wrong order and a wrong count both show in the same comparison.
QStringList keys(const queues::WaitingCallStore& store)
{
    QStringList out;
    for (const queues::StoreRow& row : store.rows())
        out << (row.isQueue ? QStringLiteral("%1(%2)").arg(row.key()).arg(row.count) : row.key());
    return out;
}

// Reads the displayed lines, not the store. The two differ whenever the display rule hides a queue
// or there are more calls than lines.
QStringList lineKeys(const queues::WaitingCallList& list)
{
    QStringList out;
    for (const queues::WaitingLine& line : list.lines())
        out << line.key;
    return out;
}

// Holds the three displays wired as they work together: the wallboard takes each record, passes it
// on to the list and gives the counter the total. Tests that feed the list directly leave the
// wallboard and the counter untouched.
class Wallboard : public test::QueuesFixture {
protected:
    Wallboard()
    {
        counter.ensureLoaded();
        wallboard.ensureLoaded(); // writes the first-run defaults
        // Set after the load on purpose: a load that does not find Init at exactly "Oui" writes
        // the defaults over the stored choices.
        param(kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), QStringLiteral("Non"));
    }
    QStringList tiles() const
    {
        QStringList out;
        for (const queues::QueueTile& t : wallboard.tiles())
            out << QStringLiteral("%1 %2 %3 %4").arg(t.countKey, t.count, t.name, t.queue);
        return out;
    }

    // The list and the counter are declared before the wallboard because it is given both when it
    // is constructed.
    queues::WaitingCallList list{services};
    queues::WaitingCallCounter counter{stack.settings};
    queues::QueueWallboard wallboard{stack.settings, stack.logs, clock, list, counter};
};

// Follows one set of calls from the first to the last. A new call goes directly under its queue
// row, so 38 stands above 37, while a new queue goes to the end. A queue whose last call leaves
// loses its row and its tile, and the tiles after it move up.
TEST_F(Wallboard, CallsAreFiledBelowTheirQueueMostRecentFirstAndQueuesInTheOrderOfTheirFirstCall)
{
    wallboard.AjouterAttente(record("37", "12", "Sales"));
    EXPECT_EQ(keys(wallboard.store()), QStringList({"GC12(1)", "L37"}));
    EXPECT_EQ(tiles(), QStringList({"GC12 1 Sales 12"}));
    EXPECT_EQ(counter.NbAttTxt(), "1");
    EXPECT_TRUE(counter.isShown());
    EXPECT_TRUE(wallboard.isShown());

    wallboard.AjouterAttente(record("38", "12", "Sales"));
    wallboard.AjouterAttente(record("39", "5", "Support"));
    EXPECT_EQ(keys(wallboard.store()), QStringList({"GC12(2)", "L38", "L37", "GC5(1)", "L39"}));
    EXPECT_EQ(tiles(), QStringList({"GC12 2 Sales 12", "GC5 1 Support 5"}));
    EXPECT_EQ(counter.NbAttTxt(), "3");
    // The list received the same records, in the same order.
    EXPECT_EQ(keys(list.store()), keys(wallboard.store()));
    EXPECT_EQ(lineKeys(list), QStringList({"L38", "L37", "L39"}));

    wallboard.SupprimerAttente(removal("38", "12"));
    wallboard.SupprimerAttente(removal("37", "12"));
    EXPECT_EQ(keys(wallboard.store()), QStringList({"GC5(1)", "L39"}));
    EXPECT_EQ(tiles(), QStringList({"GC5 1 Support 5"}));
    EXPECT_EQ(counter.NbAttTxt(), "1");
    EXPECT_TRUE(wallboard.isShown()) << "a removal that leaves calls keeps the visibility";

    // A click on count tile 1 selects queue 5 in the list.
    param(kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), QStringLiteral("Oui"));
    // The argument is the position of the tile, counted from 1, not a queue number. Queue 12 has
    // gone by now, so position 1 is queue 5.
    wallboard.GC_NbAtt_Click(1);
    EXPECT_EQ(list.SelectACD(), 5);

    // The last call takes everything with it: all three displays hide, and the selected queue goes
    // back to 0 so that it does not filter the next calls.
    wallboard.SupprimerAttente(removal("39", "5"));
    EXPECT_TRUE(wallboard.store().empty());
    EXPECT_TRUE(wallboard.tiles().empty());
    EXPECT_FALSE(wallboard.isShown());
    EXPECT_FALSE(counter.isShown());
    EXPECT_TRUE(list.store().empty());
    EXPECT_FALSE(list.isShown());
    EXPECT_EQ(list.SelectACD(), 0);
    EXPECT_EQ(errorLog(), QString());
}

// The queue is compared as a number, and its key is written without the zero. Compared as text,
// "07" and "7" would give two rows of one call each.
TEST_F(Wallboard, LeadingZerosNameTheSameQueue)
{
    wallboard.AjouterAttente(record("1", "07", "Sales"));
    wallboard.AjouterAttente(record("2", "7", "Sales"));
    EXPECT_EQ(keys(wallboard.store()), QStringList({"GC7(2)", "L2", "L1"}));
}

// The second record has another number but the same call id, and the id alone makes it a
// duplicate. It is refused before the counter or the list hears of it, and the log line carries
// the refused record in full.
TEST_F(Wallboard, ADuplicateCallIsLoggedOnceAndChangesNothing)
{
    wallboard.AjouterAttente(record("37", "12", "Sales"));
    const QString again = record("37", "12", "Sales", QStringLiteral("0699999999"));
    wallboard.AjouterAttente(again);
    EXPECT_EQ(keys(wallboard.store()), QStringList({"GC12(1)", "L37"}));
    EXPECT_EQ(keys(list.store()), QStringList({"GC12(1)", "L37"})) << "the list is not told";
    EXPECT_EQ(counter.NbAttTxt(), "1");
    EXPECT_EQ(errorLines(), QStringList({"AjouterAttente - Err=   Existe déja :" + again}));
}

// An unknown call is a silent case, unlike a known call removed under the wrong queue, which is
// logged.
TEST_F(Wallboard, RemovingAnUnknownCallChangesNothingAndLogsNothing)
{
    wallboard.AjouterAttente(record("37", "12", "Sales"));
    wallboard.SupprimerAttente(removal("99", "12"));
    EXPECT_EQ(keys(wallboard.store()), QStringList({"GC12(1)", "L37"}));
    EXPECT_EQ(errorLog(), QString());
}

// A removal that names another queue than the call's: the call's own queue loses it, so the
// counts stay right, and the mismatch is logged once, by the wallboard that hands it on.
TEST_F(Wallboard, ARemovalNamingAnotherQueueTakesTheCallFromItsOwnQueue)
{
    wallboard.AjouterAttente(record("37", "12", "Sales"));
    wallboard.AjouterAttente(record("39", "5", "Support"));
    // The call is looked up by its id. Queue 12 falls from 1 to 0 and disappears, while queue 5,
    // named in the message, keeps its count of 1. Trusting the message would leave queue 12 with a
    // count and no call.
    wallboard.SupprimerAttente(removal("37", "5"));
    EXPECT_EQ(keys(wallboard.store()), QStringList({"GC5(1)", "L39"}));
    EXPECT_EQ(keys(list.store()), QStringList({"GC5(1)", "L39"}));
    EXPECT_EQ(counter.NbAttTxt(), "1");
    EXPECT_EQ(errorLines(), QStringList({"SuppimerAttente - Err=   ACD non trouvé37|5|"}));
}

// Only the tiles are limited. The fiftieth queue has no tile, but its call is still in the total,
// so the counter can show more than the tiles add up to.
TEST_F(Wallboard, FiftyQueuesFillFortyNinePairsAndAllCount)
{
    for (int q = 1; q <= 50; ++q)
        wallboard.AjouterAttente(record(QString::number(q), QString::number(q), QStringLiteral("Q%1").arg(q)));
    ASSERT_EQ(wallboard.tiles().size(), 49u);
    EXPECT_EQ(wallboard.tiles().back().queue, "49");
    EXPECT_EQ(counter.NbAttTxt(), "50");
}

// The comparison respects case: "oui" hides the wallboard just as "Non" does.
TEST_F(Wallboard, TheWallboardShowsOnlyWhileItsSettingIsExactlyOui)
{
    for (const char* value : {"Non", "oui"}) {
        param(kConfigAttente, QStringLiteral("Affichage_Att_ACD"), QString::fromLatin1(value));
        // The setting's value serves as the call id too. A fixed id would make the second pass a
        // duplicate, which changes nothing and would prove nothing about "oui".
        wallboard.AjouterAttente(record(QString::fromLatin1(value), "12", "Sales"));
        EXPECT_FALSE(wallboard.isShown()) << value;
    }
}

// The counter reads its setting the other way round from the wallboard: here any value but "Non"
// shows it, so "non" does too. The number is updated even while the window is hidden.
TEST_F(Wallboard, TheCounterHidesOnlyForExactlyNon)
{
    param(kConfigAttente, QStringLiteral("Affichage_Att_Nombre"), QStringLiteral("Non"));
    counter.SetAttente(5);
    EXPECT_EQ(counter.NbAttTxt(), "5");
    EXPECT_FALSE(counter.isShown());
    param(kConfigAttente, QStringLiteral("Affichage_Att_Nombre"), QStringLiteral("non"));
    counter.SetAttente(6);
    EXPECT_TRUE(counter.isShown());
    counter.close();
    EXPECT_FALSE(counter.isShown());
    counter.SetAttente(7);
    EXPECT_TRUE(counter.isShown()) << "the close picture hides it only until the next change";
}

// No call has arrived here, so the double click opens the wallboard even when it is empty.
TEST_F(Wallboard, TheCountersDoubleClickBringsTheWallboardToTheFront)
{
    EXPECT_FALSE(wallboard.isShown());
    counter.NbAttTxt_DblClick();
    EXPECT_TRUE(wallboard.isShown());
}

// Each section is searched for as one block in the raw file, so the order of the keys, their
// spelling and the CRLF line ends are all checked. A key added in the middle of a section breaks
// the match.
TEST_F(Wallboard, TheFirstRunWritesTheDefaultsOnceInTheirSections)
{
    const QString file = platform::fromCp1252(test::readAll(stack.settings.activeParamFile()));
    for (const char* expected :
         {"[Config_Attente]\r\nAffichage_Att_Nombre=Oui\r\nAffichage_Att_ACD=Oui\r\nAffichage_Att_SelectACD=Non\r\n"
          "Affichage_Att_AllACD=Non\r\nAffichage_Att_FiltreACD=Non\r\nFiltreACD=|\r\nInit=Oui\r\n",
          "[Form_Att_Nombre]\r\nTop=100\r\nLeft=0\r\n",
          "[Form_Att_ACD]\r\nTop=50\r\nLeft=910\r\nWidth=2100\r\nHeight=1200\r\n",
          "[Form_Att_Line]\r\nTop=50\r\nLeft=3020\r\nWidth=4300\r\nHeight=1200\r\n"})
        EXPECT_TRUE(file.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(file);
    // The rectangle takes Left before Top: 910, 50, then width and height.
    EXPECT_EQ(wallboard.geometryTwips(), QRect(910, 50, 2100, 1200));

    // Written once: a later load keeps what the agent chose, unless Init was lost.
    param(kConfigAttente, QStringLiteral("Affichage_Att_ACD"), QStringLiteral("Non"));
    // A new object is needed, as it has to load the settings itself. It finds Init at "Oui" and
    // leaves the agent's "Non" alone; the one below finds "oui", which does not count, and writes
    // the defaults again.
    queues::QueueWallboard again(stack.settings, stack.logs, clock, list, counter);
    again.ensureLoaded();
    EXPECT_EQ(param(kConfigAttente, QStringLiteral("Affichage_Att_ACD")), "Non");
    param(kConfigAttente, QStringLiteral("Init"), QStringLiteral("oui"));
    queues::QueueWallboard reset(stack.settings, stack.logs, clock, list, counter);
    reset.ensureLoaded();
    EXPECT_EQ(param(kConfigAttente, QStringLiteral("Affichage_Att_ACD")), "Oui");
}

// The display rule of the list: selected queue, queue filter, every queue.
TEST_F(Wallboard, TheDisplayRuleChoosesTheLines)
{
    // The first three columns are settings, the fourth is the selected queue. Selection comes
    // first: in the second case queue 5 is in the filter, yet nothing shows because no queue is
    // selected. The filter matches whole numbers, so "|1|" gives call 4 of queue 1 and none of
    // queue 12.
    const struct {
        const char* select;
        const char* filterMode;
        const char* filter;
        const char* selected;
        QStringList shown;
    } cases[] = {
        {"Oui", "Non", "|", "12", {"L3", "L2"}},
        {"Oui", "Oui", "|5|", "0", {}},
        {"Non", "Oui", "|5|12|", "0", {"L1", "L3", "L2"}},
        {"Non", "Oui", "|1|", "0", {"L4"}},
        {"Non", "Oui", "|", "0", {}},
        {"Non", "Non", "|", "0", {"L1", "L3", "L2", "L4"}},
    };
    for (const auto& c : cases) {
        // Each case has a list of its own, since the calls of the case before would otherwise be
        // refused as duplicates or add lines.
        queues::WaitingCallList fresh(services);
        // Loaded before the settings of the case are written, so that no default can replace them.
        fresh.ensureLoaded();
        param(kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), QString::fromLatin1(c.select));
        param(kConfigAttente, QStringLiteral("Affichage_Att_FiltreACD"), QString::fromLatin1(c.filterMode));
        param(kConfigAttente, QStringLiteral("FiltreACD"), QString::fromLatin1(c.filter));
        fresh.Set_SelectACD(QString::fromLatin1(c.selected));
        fresh.AjouterAttente(record("1", "5", "Five"));
        fresh.AjouterAttente(record("2", "12", "Twelve"));
        fresh.AjouterAttente(record("3", "12", "Twelve"));
        fresh.AjouterAttente(record("4", "1", "One"));
        // The expected order is that of the store: queues by their first call, 5 then 12 then 1,
        // and the newest call first within a queue, which puts L3 before L2.
        EXPECT_EQ(lineKeys(fresh), c.shown) << c.select << c.filterMode << c.filter;
        EXPECT_EQ(fresh.isShown(), !c.shown.isEmpty()) << c.select << c.filterMode << c.filter;
    }
}

// The list keeps the calls it does not show. Each change of queue rebuilds the lines from the
// store, so call 7 appears without being sent again.
TEST_F(Wallboard, SelectingAQueueShowsOnlyItsCalls)
{
    param(kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), QStringLiteral("Oui"));
    list.AjouterAttente(record("7", "5", "Five"));
    list.AjouterAttente(record("9", "12", "Twelve"));
    EXPECT_TRUE(list.lines().empty()) << "nothing shows until a queue is selected";
    list.Set_SelectACD(QStringLiteral("12"));
    EXPECT_EQ(lineKeys(list), QStringList({"L9"}));
    list.Set_SelectACD(QStringLiteral("5"));
    EXPECT_EQ(lineKeys(list), QStringList({"L7"}));
}

// All sixty calls are in one queue, so the limit applies to the lines themselves, whatever the
// number of queues.
TEST_F(Wallboard, SixtyCallsFillFortyNineLines)
{
    for (int i = 1; i <= 60; ++i)
        list.AjouterAttente(record(QString::number(i), "3", "Q"));
    EXPECT_EQ(list.lines().size(), 49u);
}

// A directory name settles the matter on the spot, so the first call sends nothing. Otherwise two
// requests go out, a frame to the server and event 3 to the applications, and only the frame
// depends on the server's flag.
TEST_F(Wallboard, AnUnknownCallerIsSentForIdentificationWhileTheServerAllowsIt)
{
    serverSend.setFlag_9993(true);
    directory.names.insert(QStringLiteral("0611111111"), QStringLiteral("Dupont"));
    list.AjouterAttente(record("7", "5", "Five", QStringLiteral("0611111111"), QStringLiteral(" Accueil "), QStringLiteral("f8")));
    EXPECT_EQ(list.lines().at(0).caller, "Dupont");
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(applications.events.isEmpty());

    // The label is sent without the blanks around it, and the application reference is 800 + 5
    // followed by the call on three digits: 805008.
    list.AjouterAttente(record("8", "5", "Five", QStringLiteral("0622222222"), QStringLiteral(" Accueil "), QStringLiteral("f8")));
    EXPECT_EQ(frames(), QStringList({"9994 A-8-5-|0622222222|Accueil|f8|"}));
    EXPECT_EQ(applications.events, QStringList({"3|805008|0622222222||"}));

    serverSend.setFlag_9993(false);
    list.AjouterAttente(record("1234", "12", "Twelve", QStringLiteral("0633333333")));
    EXPECT_EQ(frames().size(), 1) << "no server request while identification is off";
    EXPECT_EQ(applications.events.last(), "3|8121234|0633333333||");
    // A call id that is not a number has no reference. The event is still sent, with 0 in its
    // place.
    list.AjouterAttente(record("abc", "12", "Twelve", QStringLiteral("0644444444")));
    EXPECT_EQ(applications.events.last(), "3|0|0644444444||");

    // The answer names the caller, in the store and on the line.
    list.IdentificationAtt(QStringLiteral("8|Acme|"));
    EXPECT_EQ(list.store().rows().at(1).caller, "Acme") << "GC5, then the most recent L8";
    // The line is searched for by its key because the calls of queue 12 have lines here too, and a
    // fixed index would depend on the order.
    const auto line = std::find_if(list.lines().begin(), list.lines().end(),
                                   [](const queues::WaitingLine& l) { return l.key == "L8"; });
    ASSERT_NE(line, list.lines().end());
    EXPECT_EQ(line->caller, "Acme");
}

// The request is sent at each double click, here twice with the default priority 9, but the mark
// is added only once. A new call rebuilds the lines, and the mark survives that in a slightly
// different form, without the blank.
TEST_F(Wallboard, ADoubleClickGivesThePriorityAndMarksTheLineOnce)
{
    list.AjouterAttente(record("7", "5", "Sales"));
    list.priorityRequested(1);
    list.priorityRequested(1);
    EXPECT_EQ(frames(), QStringList({"9991 set_priorite_call|101|7|9|", "9991 set_priorite_call|101|7|9|"}));
    EXPECT_EQ(list.lines().at(0).label, "** Sales");
    list.AjouterAttente(record("8", "5", "Sales"));
    EXPECT_EQ(list.lines().at(1).label, "**Sales") << "the rebuilt line";

    sink.frames.clear();
    param(kConfigAttente, QStringLiteral("PrioriteAtt"), QStringLiteral("4.6 urgent"));
    list.priorityRequested(1);
    EXPECT_EQ(frames(), QStringList({"9991 set_priorite_call|101|8|5|"}));

    holder.sink = nullptr;
    list.priorityRequested(1);
    EXPECT_EQ(frames().size(), 1) << "without the link nothing is sent";
    EXPECT_EQ(list.lines().at(0).label, "** Sales") << "the mark is still set";
}

// The time shown is the clock's distance from the arrival, not a count of ticks. One call to
// ageLines() after 3000 ms gives 00:03, and one more after 597000 ms gives 600 seconds, 10:00.
TEST_F(Wallboard, WaitingTimesFollowTheMonotonicClockEvenAfterAStall)
{
    list.AjouterAttente(record("7", "5", "Sales"));
    EXPECT_EQ(list.lines().at(0).time, "00:00");
    clock.advance(3000); // the event loop was blocked: one tick comes, three seconds late
    list.ageLines();
    EXPECT_EQ(list.lines().at(0).time, "00:03");
    clock.advance(597'000);
    list.ageLines();
    EXPECT_EQ(list.lines().at(0).time, "10:00");
}

// Milliseconds are cut, not rounded: 59999 is still 00:59. Hours are not shown, so a call that has
// waited 61 minutes reads 01:00, the same as one of a single minute.
TEST(WaitingTime, MinutesWrapAtTheHour)
{
    EXPECT_EQ(queues::waitingTime(0), "00:00");
    EXPECT_EQ(queues::waitingTime(59'999), "00:59");
    EXPECT_EQ(queues::waitingTime(60'000), "01:00");
    EXPECT_EQ(queues::waitingTime(599'000), "09:59");
    EXPECT_EQ(queues::waitingTime(3'599'000), "59:59");
    EXPECT_EQ(queues::waitingTime(3'600'000), "00:00");
}

} // namespace
