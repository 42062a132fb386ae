// The call history window's logic: the rows of both views with their kind and colour,
// calling back, deleting rows after the question, the customer card and the window's place.
#include "windowlogicfixture.h"

#include "history/agentdbwindows.h"
#include "history/historylist.h"
#include "tests/support/storedsections.h"

#include <QGuiApplication>
#include <QPalette>

namespace dalvora::test {
namespace {

using history::HistoryList;
using history::HistoryModel;

// Keeps the numbers passed to newDirectoryCard and ignores the other requests, so addToDirectory
// can be checked without a window.
class FakeWindows final : public history::AgentDbWindows {
public:
    void openDirectory() override {}
    void newDirectoryCard(const QString& numberValue) override { cards << numberValue; }
    void openHistory() override {}
    void openFiltering() override {}
    void warnLargeHistory() override {}
    QStringList cards;
};

class HistoryListTest : public WindowLogicFixture {
protected:
    HistoryListTest()
        : list({db, settings, logs, texts, questions, dialler, launcher, card, [this] { return today; }})
    {
    }
    // Writes a row without going through the journal. Leaving out affTps stores NULL, while an
    // empty string is stored as such; the name is derived from the number, so a test can tell
    // which row it is reading.
    void call(const QString& date, const QString& type, const QString& tel, const QString& affTps = {})
    {
        insert(QStringLiteral("INSERT INTO Historique (DateHisto, TypeCall, Tel, Identification, Ref, AffTps) "
                              "VALUES (?, ?, ?, ?, 0, ?)"),
               {date, type, tel, QStringLiteral("Name ") + tel, affTps.isNull() ? QVariant() : QVariant(affTps)});
    }
    // Returns the displayed numbers from top to bottom. The model loads its rows in portions and
    // rowCount covers those already loaded, so everything is fetched first; otherwise a long list
    // would be compared in part.
    QStringList numbers()
    {
        QStringList out;
        HistoryModel* m = list.model();
        while (m->canFetchMore())
            m->fetchMore();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->data(m->index(r, HistoryModel::kTel)).toString();
        return out;
    }

    // Declared before list, whose date function reads it.
    QDate today{2026, 12, 15};
    HistoryList list;
};

TEST_F(HistoryListTest, KindTextAndColourByTypeAndDuration)
{
    const QColor missed(253, 100, 96);
    // Read from the palette because this colour depends on the platform theme, unlike the fixed
    // ones.
    const QColor tip = QGuiApplication::palette().color(QPalette::ToolTipBase);
    struct Case {
        const char* type;
        const char* affTps;
        int text;
        std::optional<QColor> colour;
        bool answered = false; // DateCom written
    };
    // A blank duration counts as none: IN with two spaces gives 679 and the missed colour, as with
    // an empty text, while "12 s" gives 675. TR keeps 676 in both cases and changes colour alone.
    // Types are compared with case, so "in" falls to 674 without a colour, like an empty type.
    const Case cases[] = {
        {"IN", "", 679, missed},
        {"IN", "  ", 679, missed},
        {"IN", "12 s", 675, tip},
        {"OUT", "", 674, QColor(255, 224, 192)},
        {"AUT", "3 s", 695, QColor(255, 255, 192)},
        {"TR", "", 676, missed},
        {"TR", "1 mn 0 s", 676, QColor(224, 245, 254)},
        // Answered, its duration unknown (the run ended while it was up): not missed.
        {"IN", "", 675, tip, true},
        {"TR", "", 676, QColor(224, 245, 254), true},
        {"PIK", "", 677, std::nullopt},
        {"in", "", 674, std::nullopt},
        {"", "", 674, std::nullopt},
    };
    for (const Case& c : cases) {
        const HistoryModel::Category g = HistoryModel::category(QString::fromLatin1(c.type), QString::fromLatin1(c.affTps), c.answered);
        EXPECT_EQ(g.content, c.text) << c.type << "/" << c.affTps;
        EXPECT_EQ(g.background, c.colour) << c.type << "/" << c.affTps;
    }
}

TEST_F(HistoryListTest, AllCallsNewestFirstThenTodaysOnly)
{
    // The four times sit on both sides of the two midnights around 15 December: the first second
    // of that day and its last belong to today's view, the neighbouring seconds do not.
    call("2026-12-14 23:59:59", "IN", "0611111111", "5 s");
    call("2026-12-15 00:00:00", "OUT", "0622222222");
    call("2026-12-15 23:59:59", "IN", "0633333333");
    call("2026-12-16 00:00:00", "TR", "0644444444");
    list.showFor();
    EXPECT_EQ(numbers(), (QStringList{"06 44 44 44 44", "06 33 33 33 33", "06 22 22 22 22", "06 11 11 11 11"}));
    EXPECT_TRUE(traceLog().contains(" Historique Nombre : 4"));
    EXPECT_TRUE(traceLog().contains(" VYL 16 CheminReseau : "));
    list.toggleView();
    EXPECT_TRUE(list.todayOnly());
    EXPECT_EQ(numbers(), (QStringList{"06 33 33 33 33", "06 22 22 22 22"}));
    EXPECT_TRUE(traceLog().contains(" Historique Nombre : 2"));
    HistoryModel* m = list.model();
    EXPECT_EQ(m->data(m->index(0, HistoryModel::kDate)).toString(), QStringLiteral("15/12/2026 23:59:59"));
    EXPECT_EQ(m->data(m->index(0, HistoryModel::kIdentification)).toString(), QStringLiteral("Name 0633333333"));
    // Row 0 is now the IN call of 23:59:59, which has no duration, so its duration cell carries
    // the missed colour. The key column has no background.
    EXPECT_EQ(m->data(m->index(0, HistoryModel::kDuration), Qt::BackgroundRole).value<QColor>(), QColor(253, 100, 96));
    EXPECT_FALSE(m->data(m->index(0, HistoryModel::kRefHisto), Qt::BackgroundRole).isValid());
}

TEST_F(HistoryListTest, AMissingFileIsLoggedAndLeavesNoRows)
{
    QFile::remove(localDbPath());
    list.showFor();
    // Reading does not create the file, so there is no model at all, and callers must expect a
    // null one.
    EXPECT_EQ(list.model(), nullptr);
    EXPECT_TRUE(errorLog().contains(" Lecture Historique : "));
    EXPECT_FALSE(QFileInfo::exists(localDbPath()));
}

TEST_F(HistoryListTest, CallBackDialsTheDisplayedNumberOfADataRow)
{
    call("2026-12-15 10:00:00", "IN", "0612345678");
    // The older call lands in row 1. It exists but has no number, so calling it back is refused
    // just like row -1.
    call("2026-12-15 09:00:00", "IN", "");
    list.showFor();
    EXPECT_TRUE(list.callBack(0));
    EXPECT_FALSE(list.callBack(1));
    EXPECT_FALSE(list.callBack(-1));
    EXPECT_EQ(dialler.dialled, QStringList{"06 12 34 56 78"});
}

TEST_F(HistoryListTest, DeletionAsksThenDeletesTheRowsByTheirKey)
{
    // The hours run from 10 to 13 and the newest comes first, so row 0 holds the number ending in
    // 13 and row 3 the one ending in 10. Deleting rows 0 and 2 therefore leaves 12 and 10.
    for (int i = 0; i < 4; ++i)
        call(QStringLiteral("2026-12-15 1%1:00:00").arg(i), "IN", QStringLiteral("061111111%1").arg(i));
    list.showFor();
    questions.answer = false;
    EXPECT_FALSE(list.deleteRows({0, 1}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Historique")).size(), 4);
    questions.answer = true;
    // An empty selection gives false even though the question would now be answered with yes.
    EXPECT_FALSE(list.deleteRows({}));
    EXPECT_TRUE(list.deleteRows({0, 2}));
    EXPECT_EQ(numbers(), (QStringList{"06 11 11 11 12", "06 11 11 11 10"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Historique")).size(), 2);
    EXPECT_TRUE(traceLog().contains(" VYL 15 CheminReseau : "));
}

TEST_F(HistoryListTest, AFailedDeletionLeavesTheRowsInTheGrid)
{
    call("2026-12-15 10:00:00", "IN", "0611");
    list.showFor();
    // A second connection holds the exclusive lock, so the deletion fails in the database and the
    // grid must not drop the row before that is known.
    RawDb other(localDbPath());
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(list.deleteRows({0}));
    // The lock has to be released before the stored rows can be read below.
    other.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(numbers(), QStringList{"0611"});
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Historique")).size(), 1);
}

TEST_F(HistoryListTest, AddToDirectoryPassesTheRowsNumber)
{
    call("2026-12-15 10:00:00", "IN", "0612345678");
    list.showFor();
    FakeWindows windows;
    list.addToDirectory(0, windows);
    // Row 5 does not exist: a card is still requested, with an empty number.
    list.addToDirectory(5, windows);
    EXPECT_EQ(windows.cards, (QStringList{"06 12 34 56 78", ""}));
}

TEST_F(HistoryListTest, CustomerCardPublishesTheEventThenFillsTheTemplate)
{
    call("2026-12-15 10:00:00", "IN", "0612345678");
    list.showFor();
    settings.EcrireParam(kConnexion, QStringLiteral("NAMEBV"), QStringLiteral("2001"));
    // The spaces at both ends are not part of the address that is opened. %1 takes the displayed
    // number and %4 the agent's name set above; %2 and %3 come out empty here.
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_URL"),
                         QStringLiteral(" https://crm.example/find?tel=%1&x=%2%3&agent=%4 "));
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_CMDE"), QStringLiteral("crm --tel %1 --agent=%4 %2"));

    // With kind 5 the card opens the address, with kind 6 it starts the command. The event is
    // published in both cases and by cardEvent alone, which makes four events for one address and
    // one command.
    card.kind = 5;
    list.customerCard(); // nothing clicked: the event with an empty number, no address
    list.selectEntries(0);
    list.customerCard();
    card.kind = 6;
    list.customerCard();
    list.cardEvent();
    EXPECT_EQ(card.events.size(), 4);
    EXPECT_EQ(card.events[0], (QStringList{"", "", ""}));
    EXPECT_EQ(card.events[1], (QStringList{"", "06 12 34 56 78", ""}));
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened[0].toString(QUrl::FullyEncoded).toStdString(),
              "https://crm.example/find?tel=06%2012%2034%2056%2078&x=&agent=2001");
    ASSERT_EQ(launcher.started.size(), 1);
    // The number keeps its spaces yet stays a single argument, and the empty %2 still yields an
    // argument of its own.
    EXPECT_EQ(launcher.started[0], (QStringList{"crm", "--tel", "06 12 34 56 78", "--agent=2001", ""}));
    EXPECT_TRUE(traceLog().contains("Journal - APPLI_WEB:"));
    EXPECT_TRUE(traceLog().contains("Journal - APPLI_CMDE: crm --tel 06 12 34 56 78 --agent=2001 "));
}

TEST_F(HistoryListTest, CustomerCardRefusesANumberThatIsNotDiallable)
{
    call("2026-12-15 10:00:00", "IN", "06; rm -rf ~");
    // The text after 06 cannot be dialled, so no command is started with it; the event is
    // published all the same.
    list.showFor();
    settings.EcrireParam(kVyl, QStringLiteral("APPLI_CMDE"), QStringLiteral("crm %1"));
    card.kind = 6;
    list.selectEntries(0);
    list.customerCard();
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(card.events.size(), 1);
}

TEST_F(HistoryListTest, PlaceIsTheLastOneOrAboveTheDialPad)
{
    const QSize size(8790, 4710);
    EXPECT_EQ(list.placement(size, std::nullopt), QPoint(0, 0));
    // The window's right edge meets the pad's right edge and its bottom the pad's top: 13000 -
    // 8790 = 4210 and 9000 - 4710 = 4290.
    EXPECT_EQ(list.placement(size, QRect(10000, 9000, 3000, 6000)), QPoint(10000 + 3000 - 8790, 9000 - 4710));
    // Above this pad there is no room: 1000 - 4710 is negative, so the top becomes 0, while the
    // left stays at -3790.
    EXPECT_EQ(list.placement(size, QRect(2000, 1000, 3000, 6000)), QPoint(2000 + 3000 - 8790, 0));
    list.savePlace(QPoint(-45, 300));
    // A saved place wins over the pad, with its negative left raised from -45 to 0.
    EXPECT_EQ(list.placement(size, QRect(2000, 1000, 3000, 6000)), QPoint(0, 300));
    // A saved place of 0, 0 counts as none, so the place is computed from the pad again.
    list.savePlace(QPoint(0, 0));
    EXPECT_EQ(list.placement(size, QRect(10000, 9000, 3000, 6000)), QPoint(4210, 4290));
}

} // namespace
} // namespace dalvora::test
