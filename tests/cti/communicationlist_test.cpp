// The list of the communication window: what it tells its views.
#include "cti/communicationwindow.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

// Each real change is told once; writing what an item already holds, or selecting the
// selected item again, changes nothing and tells nothing (the views would draw the same
// list again).
TEST(CommunicationList, TellsEachRealChangeAndNoWriteOfTheSame)
{
    cti::CommunicationList list;
    QSignalSpy changed(&list, &cti::CommunicationList::changed);
    const auto told = [&changed] {
        const qsizetype n = changed.size();
        changed.clear();
        return n;
    };

    list.clear();
    EXPECT_EQ(told(), 0) << "clearing an empty list";
    const int item = list.add();
    EXPECT_EQ(told(), 1);
    list.setSubItem(item, QString());
    EXPECT_EQ(told(), 0) << "a new item's sub-item is already empty";
    list.setText(item, QStringLiteral(" Init Communication "));
    list.setTag(item, QStringLiteral("1"));
    EXPECT_EQ(told(), 2);
    list.setText(item, QStringLiteral(" Init Communication "));
    list.setTag(item, QStringLiteral("1"));
    EXPECT_EQ(told(), 0);
    list.select(item);
    EXPECT_EQ(told(), 1);
    list.select(item);
    EXPECT_EQ(told(), 0);
    list.setText(item, QStringLiteral(" Appel de 0102030405"));
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(list.item(item).text, QStringLiteral(" Appel de 0102030405"));
    list.setText(item + 1, QStringLiteral("nowhere"));
    EXPECT_EQ(told(), 0) << "out of range";

    // An empty text where there was one is a change, and the selection alone is one too.
    list.setText(item, QString());
    EXPECT_EQ(told(), 1);
    list.remove(item);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(list.selected(), 0);
    const int other = list.add();
    list.select(other);
    changed.clear();
    list.clear();
    EXPECT_EQ(told(), 1) << "the list held an item";
    list.clear();
    EXPECT_EQ(told(), 0);

    // An item added with its text and tag is one change.
    const int tagged = list.add(QStringLiteral(" Init Communication "), QStringLiteral("12"));
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(list.item(tagged).text, QStringLiteral(" Init Communication "));
    EXPECT_TRUE(list.item(tagged).subItem.isEmpty());
    EXPECT_EQ(list.findTag(u"12"), tagged);
}

// A call's item replaced by its new record's item (a change of the call's reference): the new
// item comes last, and the selection goes with the call, or stays on the other call that had it.
TEST(CommunicationList, AReplacedItemTakesItsCallsSelectionToTheEnd)
{
    cti::CommunicationList list;
    const int first = list.add(QStringLiteral(" Garde 0102030405"), QStringLiteral("1"));
    list.add(QStringLiteral(" Com 0607080910"), QStringLiteral("2"));
    list.select(first);
    QSignalSpy changed(&list, &cti::CommunicationList::changed);

    EXPECT_EQ(list.replace(first, QStringLiteral("3")), 2);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(list.item(1).tag, QStringLiteral("2"));
    EXPECT_EQ(list.item(2).tag, QStringLiteral("3"));
    EXPECT_TRUE(list.item(2).text.isEmpty());
    EXPECT_TRUE(list.item(2).subItem.isEmpty());
    EXPECT_EQ(list.selected(), 2);

    // The other call's item: the selection stays on the call that has it.
    EXPECT_EQ(list.replace(1, QStringLiteral("4")), 2);
    EXPECT_EQ(list.item(1).tag, QStringLiteral("3"));
    EXPECT_EQ(list.selected(), 1);

    // No item there: only the new one.
    EXPECT_EQ(list.replace(0, QStringLiteral("5")), 3);
    EXPECT_EQ(list.selected(), 1);
}
