// The waiting-call messages in both display styles, the per-queue windows, the references of
// application event 3 and the queue filter.
#include "tests/support/queuesfixture.h"

#include "foundation/acdtable.h"
#include "queues/queuefilter.h"
#include "queues/queuewallboard.h"
#include "queues/queuewindowtable.h"
#include "queues/waitingcallcounter.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallmessages.h"
#include "tests/support/storedsections.h"

using namespace dalvora;

namespace {
using test::kConfigAttente;

// Drives the message dispatcher with real displays behind it, so that a test can send a payload
// and read the result in the wallboard, the list or the per-queue windows. The mode decides which
// display is fed.
class QueueMessages : public test::QueuesFixture {
protected:
    void send(int opcode, const QString& payload)
    {
        // The dispatcher gets a local copy, so the payload of the test stays as it was whatever
        // happens to the argument.
        QString data = payload;
        messages.reception(opcode, data);
    }
    // Gives "reference=caller" for each call, oldest first. A queue without a window and a window
    // without calls both give an empty list, so tests that must tell them apart ask windows.find()
    // as well.
    QStringList entries(qint32 queue) const
    {
        QStringList out;
        if (const queues::QueueWindow* w = windows.find(queue))
            for (const queues::QueueEntry& e : w->entries())
                out << e.reference + QLatin1Char('=') + e.caller;
        return out;
    }

    // The order of these members matters: C++ builds them from top to bottom and destroys them in
    // reverse. The list and the counter must exist before the wallboard that is given them, and
    // all the displays before the dispatcher.
    test::FakeMode mode;
    test::FixedScreen screen;
    queues::WaitingCallList list{services};
    queues::WaitingCallCounter counter{stack.settings};
    queues::QueueWallboard wallboard{stack.settings, stack.logs, clock, list, counter};
    queues::QueueWindowTable windows{services, screen};
    queues::WaitingCallMessages messages{mode, {wallboard, list, windows}, references, stack.logs};
};

// Queue "012" and queue "12" are one queue, so two calls give three rows: the queue row, then call
// 38, then call 37. The newer call stands first, which is why row 1 is the one with the blank
// number. Removing 37 leaves a total of 1.
TEST_F(QueueMessages, TheWallboardStyleGetsTheRecordsWithTheNumberBlankedWhenTheTextIsEmpty)
{
    mode.wallboard = true;
    send(509, QStringLiteral("012|Sales|37|0612345678|texte|Accueil|1|f8|"));
    send(509, QStringLiteral("12|Sales|38|0698765432||Accueil|1|f8|"));
    ASSERT_EQ(wallboard.store().rows().size(), 3u);
    EXPECT_EQ(wallboard.store().rows().at(1).caller, "") << "call 38 came without its text";
    EXPECT_EQ(wallboard.store().rows().at(2).caller, "0612345678");
    EXPECT_EQ(windows.MaxFileAttente(), 0) << "never both displays";
    send(510, QStringLiteral("12|Sales|37|"));
    EXPECT_EQ(wallboard.store().total(), 1);
}

// The same bad messages go through both styles, because the checks must hold before either display
// is touched. Zero and negative queues share one trace text, while too large a number, letters and
// an empty call each have their own. These are traces, so the error log must stay empty.
TEST_F(QueueMessages, BadQueuesAndEmptyCallsAreTracedAndDropped)
{
    for (const bool wallboardStyle : {true, false}) {
        mode.wallboard = wallboardStyle;
        send(509, QStringLiteral("0|Zero|1|0612345678|t|||f8|"));
        send(509, QStringLiteral("100000|Big|2|0612345678|t|||f8|"));
        send(509, QStringLiteral("abc|Letters|3|0612345678|t|||f8|"));
        send(509, QStringLiteral("4|Four||0612345678|t|||f8|"));
        send(510, QStringLiteral("0|Zero|1|"));
        send(510, QStringLiteral("-3|Minus|1|"));
    }
    EXPECT_TRUE(wallboard.store().empty());
    EXPECT_EQ(windows.MaxFileAttente(), 0);
    EXPECT_TRUE(windows.windows().empty());
    const QStringList traces = traceLines();
    EXPECT_TRUE(traces.contains(" Opcode 509 : num_acd hors limites, message ignoré : 100000")) << qPrintable(traces.join('\n'));
    EXPECT_TRUE(traces.contains(" Opcode 509 : num_acd n'est pas un nombre : abc"));
    EXPECT_TRUE(traces.contains(" Opcode 509 : num_acd sans file d'attente, message ignoré : 0"));
    EXPECT_TRUE(traces.contains(" Opcode 509 : id_appel vide, message ignoré"));
    EXPECT_TRUE(traces.contains(" Opcode 510 : num_acd sans file d'attente, message ignoré : -3"));
    EXPECT_EQ(errorLog(), QString());
}

// The table is indexed by queue number: queue 3 makes it three slots long, but slots 1 and 2 stay
// without a window. The window is created and filled even while AffAttente is off; the setting
// only keeps it from being shown. The next call, with the setting on, shows the same window.
TEST_F(QueueMessages, TheFirstCallOfQueueThreeGrowsTheTableToThreeWithOneWindow)
{
    mode.affAttente = false;
    send(509, QStringLiteral("3|Sales|37|0612345678|t||0|f8|"));
    EXPECT_EQ(windows.MaxFileAttente(), 3);
    ASSERT_EQ(windows.windows().size(), 1u);
    const queues::QueueWindow* w = windows.find(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title(), "Sales");
    EXPECT_EQ(w->NbAtt(), "1");
    EXPECT_FALSE(w->isShown()) << "AffAttente off";
    // First placement on a 15360 x 11520 twips screen: stacked down the left edge.
    EXPECT_EQ(w->geometryTwips(), QRect(0, 2460, 1635, 1230));
    // Placing a window for the first time also stores its layout at once. The top is (3 - 1) *
    // 1230 = 2460, one window height for each lower queue number.
    EXPECT_EQ(param("ACD_3", "Actif"), "1");
    EXPECT_EQ(param("ACD_3", "Close"), "0");
    EXPECT_EQ(param("ACD_3", "left"), "0");
    EXPECT_EQ(param("ACD_3", "Top"), "2460");

    mode.affAttente = true;
    send(509, QStringLiteral("3|Sales|38|0612345679|t||0|f8|"));
    EXPECT_TRUE(w->isShown());
}

// Stacked like the others, queue 10 would start at 9 * 1230 = 11070 and end at 12300, below the
// screen height of 11520. It goes to half the width and half the height instead: 7680, 5760.
TEST_F(QueueMessages, AQueueBeyondTheScreenIsPlacedInItsMiddleAndAStoredLayoutIsRestored)
{
    send(509, QStringLiteral("10|Ten|1|0612345678|t||0||"));
    EXPECT_EQ(windows.find(10)->geometryTwips().topLeft(), QPoint(7680, 5760));
    // The layout must be stored before the first call of queue 4, since it is read when the window
    // is created. The negative top is brought back to 0, and Close at 1 opens the window in its
    // wide form, 4365 twips instead of 1635.
    param("ACD_4", "Actif", "1");
    param("ACD_4", "Top", "-300");
    param("ACD_4", "Left", "200");
    param("ACD_4", "Close", "1");
    send(509, QStringLiteral("4|Four|2|0612345678|t||0||"));
    EXPECT_EQ(windows.find(4)->geometryTwips(), QRect(200, 0, 4365, 1230));
    EXPECT_TRUE(windows.find(4)->Ouvert());
}

// A caller found in the directory is shown by name and asked for nowhere. An unknown number is
// asked for when it has more than five digits or comes with a label, and a label of blanks counts
// as none. So "12345" alone stays quiet, while "12345" with "Accueil" is sent out.
TEST_F(QueueMessages, TheCallerTextAndTheIdentificationRequestsFollowTheLabelAndTheNumberLength)
{
    // Without this flag no identification frame would go to the server, and the asked cases would
    // fail on their frames.
    serverSend.setFlag_9993(true);
    directory.names.insert("0611111111", "Dupont");
    const struct {
        const char* number;
        const char* label;
        const char* caller;
        bool asked;
    } cases[] = {
        {"0611111111", "", "Dupont", false},
        {"12345", " ", "12345", false},
        {"123456", "", "123456", true},
        {"12345", "Accueil", "( Accueil ) 12345", true},
    };
    int id = 1;
    for (const auto& c : cases) {
        // Both recorders are emptied for each case, since the calls pile up in queue 5 and earlier
        // requests would otherwise be counted again.
        sink.frames.clear();
        applications.events.clear();
        const QString ref = QString::number(id++);
        send(509, QStringLiteral("5|Five|%1|%2|t|%3|0|x8|").arg(ref, QString::fromLatin1(c.number), QString::fromLatin1(c.label)));
        EXPECT_EQ(entries(5).last(), ref + '=' + QString::fromLatin1(c.caller)) << c.number << c.label;
        // One request goes two ways. For the third case the server gets the call and queue as
        // "A-3-5-", and the applications get event 3 with the number 805003, made of 800 + 5 and
        // the call on three digits.
        if (c.asked) {
            EXPECT_EQ(frames(), QStringList({QStringLiteral("9994 A-%1-5-|%2|%3|x8|").arg(ref, QString::fromLatin1(c.number),
                                                                                         QString::fromLatin1(c.label))}));
            EXPECT_EQ(applications.events, QStringList({QStringLiteral("3|80500%1|%2||").arg(ref, QString::fromLatin1(c.number))}));
        } else {
            EXPECT_TRUE(frames().isEmpty()) << c.number << c.label;
            EXPECT_TRUE(applications.events.isEmpty()) << c.number << c.label;
        }
    }
}

// Calls 71, 7 and 72 are chosen so that a match by prefix or by part of the text would hit the
// wrong one. Removing 7 must leave 71 and 72, and a name that arrives for 7 afterwards must change
// neither.
TEST_F(QueueMessages, ReferencesMatchExactlyAndAgeFromTheMonotonicClock)
{
    send(509, QStringLiteral("5|Five|71|0612345678|t||1||"));
    send(509, QStringLiteral("5|Five|7|0612345679|t||1||"));
    send(509, QStringLiteral("5|Five|72|0612345670|t||1||"));
    queues::QueueWindow& w = *windows.find(5);
    w.expand();
    EXPECT_EQ(w.rows()[0].time, "00:00 - ");
    // The clock moves without any event loop, so age() has to be called by hand. The time is held
    // plain in the entry, and the " - " belongs to the displayed row only.
    clock.advance(1000);
    w.age();
    EXPECT_EQ(w.entries()[0].time, "00:01");
    EXPECT_EQ(w.rows()[0].time, "00:01 - ");

    send(510, QStringLiteral("5|Five|7|"));
    EXPECT_EQ(entries(5), QStringList({"71=0612345678", "72=0612345670"})) << "7 is not 71";
    w.IdentificationAtt(QStringLiteral("7|Nobody|"));
    EXPECT_EQ(entries(5), QStringList({"71=0612345678", "72=0612345670"}));

    // Pick-up of the second row, allowed by the last identification message.
    w.Pickup_Call(2);
    EXPECT_EQ(frames(), QStringList({"629 72|"}));
    // The flag after the label is now 0. The latest message decides for the whole window: row 1
    // holds call 71, which arrived with the flag at 1, and still no frame is sent for it.
    send(509, QStringLiteral("5|Five|73|0612345671|t||0||"));
    w.Pickup_Call(1);
    EXPECT_EQ(frames().size(), 1) << "pick-up withdrawn";
}

// The two removals name calls that do not exist. Queue 8 lies past the end, so the table grows and
// the window takes its caption from the message. Queue 3 then falls on an empty slot inside the
// table and creates nothing.
TEST_F(QueueMessages, ARemovalBeyondTheTableCreatesAnEmptyHiddenWindowAndTheReadyMessageEmptiesAll)
{
    send(510, QStringLiteral("8|Eight|99|"));
    EXPECT_EQ(windows.MaxFileAttente(), 8);
    ASSERT_NE(windows.find(8), nullptr);
    EXPECT_EQ(windows.find(8)->caption(), "Eight");
    EXPECT_FALSE(windows.find(8)->isShown());
    send(510, QStringLiteral("3|Three|99|"));
    EXPECT_EQ(windows.find(3), nullptr) << "an empty slot within the table does nothing";

    send(509, QStringLiteral("2|Two|1|0612345678|t||0||"));
    send(509, QStringLiteral("8|Eight|2|0612345678|t||0||"));
    // The ready message keeps the windows and drops their calls: both are still found, hidden and
    // with a count of 0.
    messages.ready();
    for (const qint32 q : {2, 8}) {
        EXPECT_FALSE(windows.find(q)->isShown());
        EXPECT_EQ(windows.find(q)->NbAtt(), "0");
        EXPECT_TRUE(windows.find(q)->entries().empty());
    }
    // Window 2 stays hidden because it has no calls left, not because it is gone.
    windows.showWithCalls();
    EXPECT_FALSE(windows.find(2)->isShown());
}

// The position is written while the windows are unloaded, so the table must be emptied through
// unloadAll() for a move to be kept. The x of 300 goes to Left and the y of 450 to Top, without
// conversion.
TEST_F(QueueMessages, QuitWritesEachWindowsPositionAndEmptiesTheTable)
{
    send(509, QStringLiteral("2|Two|1|0612345678|t||0||"));
    windows.find(2)->moved(QPoint(300, 450));
    windows.unloadAll();
    EXPECT_TRUE(windows.windows().empty());
    EXPECT_EQ(param("ACD_2", "Top"), "450");
    EXPECT_EQ(param("ACD_2", "Left"), "300");
}

// A reference such as 8121234 can be cut in two ways: 812 and 1234 for queue 12, or 8121 and 234
// for queue 7321. While the call waits, the reference is matched to the call it was made for, so
// the answer reaches call 1234.
TEST_F(QueueMessages, AnApplicationsAnswerReachesTheCallItWasAskedFor)
{
    mode.wallboard = true;
    param(kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), "Non");
    send(509, QStringLiteral("12|Twelve|1234|0612345678|t|||f8|"));
    ASSERT_EQ(applications.events, QStringList({"3|8121234|0612345678||"}));
    // The three digits alone would name queue 7321, call 234.
    EXPECT_TRUE(messages.IdentificationApplication(8121234, QStringLiteral("Acme")));
    EXPECT_EQ(list.store().rows().at(1).caller, "Acme");
    EXPECT_FALSE(messages.IdentificationApplication(800000, QStringLiteral("x")));

    mode.wallboard = false;
    // The label would normally give the caller text a prefix in brackets, but the answer replaces
    // the whole text: the entry reads "Durand" alone.
    send(509, QStringLiteral("5|Five|7|0612345678|t|Accueil|0||"));
    EXPECT_TRUE(messages.IdentificationApplication(805007, QStringLiteral("Durand")));
    EXPECT_EQ(entries(5), QStringList({"7=Durand"}));
    send(510, QStringLiteral("5|Five|7|"));
    // Once the call has left, the reference is cut by its digits.
    EXPECT_EQ(references.resolve(805007)->queue, 5);
    // The removal of call 7 in queue 5 must not take away the reference of a call still waiting
    // elsewhere. Had it been dropped, this would give queue 7321.
    EXPECT_EQ(references.resolve(8121234)->queue, 12) << "still waiting";
}

// 0 stands for no reference, given for a call that is not a number or a result too large: 805
// followed by 99999999 is about 80 billion, against a limit of some 2.1 billion. An object that
// has issued nothing falls back on the digits: the last three are the call, and the rest less 800
// is the queue, 8121 - 800 = 7321.
TEST(IdentificationReferences, TheReferenceIsQueuePlus800AndTheCallOnAtLeastThreeDigits)
{
    EXPECT_EQ(queues::IdentificationReferences::reference(5, "7"), 805007);
    EXPECT_EQ(queues::IdentificationReferences::reference(12, "1234"), 8121234);
    EXPECT_EQ(queues::IdentificationReferences::reference(5, "abc"), 0);
    EXPECT_EQ(queues::IdentificationReferences::reference(5, "99999999"), 0) << "beyond 32 bits";
    const queues::IdentificationReferences none;
    EXPECT_EQ(none.resolve(8121234)->queue, 7321);
    EXPECT_EQ(none.resolve(8121234)->callId, "234");
}

// Four groups in neither numeric nor alphabetical order, one of them unmarked, so that a wrong
// sort or a missed flag shows in the rows.
class FilterDialog : public test::QueuesFixture {
protected:
    // The filter is already constructed when this body runs, over a table that is still empty. The
    // groups appear all the same because the table is read when the rows are asked for.
    FilterDialog()
    {
        add(3, "Ventes", true);
        add(12, "Accueil", true);
        add(11, "SAV", true);
        add(7, "Hidden", false);
    }
    void add(qint16 n, const char* name, bool flag)
    {
        foundation::ACDRecord r;
        r.NumACD = n;
        r.NomACD = QString::fromUtf8(name);
        r.FlagACD = flag;
        groups.add(r);
    }
    foundation::AcdTable groups;
    queues::QueueFilter filter{stack.settings, groups, stack.texts.order()};
};

// The stored filter is compared with its bars: "|12|" is in the text, "|11|" is not. Group 7 is
// stored but unmarked, so it gets no row, and saving writes only from the rows it is given.
TEST_F(FilterDialog, OnlyMarkedGroupsAppearSortedByNameAndTickedByExactMatch)
{
    param(kConfigAttente, QStringLiteral("FiltreACD"), "|1|7|12|");
    const std::vector<queues::QueueFilterRow> rows = filter.AfficheACD();
    QStringList shown;
    for (const auto& r : rows)
        shown << QStringLiteral("%1 %2 %3").arg(r.name).arg(r.queue).arg(r.ticked);
    EXPECT_EQ(shown, QStringList({"Accueil 12 1", "SAV 11 0", "Ventes 3 0"})) << "|1| does not tick 11";

    std::vector<queues::QueueFilterRow> ticked = rows;
    ticked[2].ticked = true;
    filter.save(ticked);
    EXPECT_EQ(param(kConfigAttente, QStringLiteral("FiltreACD")), "|12|3|")
        << "in the order of the names; the hidden group 7 is dropped";
    // With nothing ticked a single bar is stored, not an empty text. It is the same value as the
    // first-run default of this setting.
    for (auto& r : ticked)
        r.ticked = false;
    filter.save(ticked);
    EXPECT_EQ(param(kConfigAttente, QStringLiteral("FiltreACD")), "|");
}

// The groups in the order of the dictionary's language, whatever their case and accents.
TEST_F(FilterDialog, GroupNamesSortAsTheLanguageOrdersThem)
{
    // These names separate the language's order from a comparison of character codes, which would
    // put the lower-case "de la Tour" and both names in "É" after "Zoé".
    for (const auto& [n, name] : {std::pair{20, "Zoé"}, std::pair{21, "Étienne"}, std::pair{22, "de la Tour"},
                                  std::pair{23, "Émilie"}})
        add(qint16(n), name, true);
    QStringList shown;
    for (const queues::QueueFilterRow& r : filter.AfficheACD())
        shown << r.name;
    // The outer parentheses are needed: without them the preprocessor would split the macro
    // arguments at the commas inside the braces.
    EXPECT_EQ(shown, (QStringList{"Accueil", "de la Tour", "Émilie", "Étienne", "SAV", "Ventes", "Zoé"}));
}

} // namespace
