// The tip of the tray's call icon: the call's text at a fixed width.
#include "cti/communicationwindow.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

TEST(TrayCallWindow, TheTipIsTheTextPaddedOrCutToItsWidth)
{
    cti::TrayCallWindow tray;
    tray.load();
    QSignalSpy told(&tray, &cti::TrayCallWindow::newAppel);
    for (const qsizetype length : {0, 1, 17, 63, 64, 65, 200}) {
        QString text;
        for (qsizetype i = 0; i < length; ++i)
            text += QChar(char16_t(u'a' + i % 26));
        if (length > 3)
            text[2] = QChar(u'\u00E9');
        tray.setNewAppel(text);
        const QString expected = text.leftJustified(cti::TrayCallWindow::kTipLength, QLatin1Char(' '), true);
        EXPECT_EQ(tray.tip(), expected) << length;
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.takeLast().at(0).toString(), expected) << length;
    }
}

// Without the icon the text is not taken.
TEST(TrayCallWindow, NoTipWhileTheIconIsNotSet)
{
    cti::TrayCallWindow tray;
    tray.setNewAppel(QStringLiteral("0102030405"));
    EXPECT_TRUE(tray.tip().isEmpty());
}

// The tip is written over its previous characters: a copy taken of it keeps its text, the
// tip given back stays as it was, and the tip after an unload starts from blanks again.
TEST(TrayCallWindow, ANewTipLeavesCopiesOfThePreviousOneAlone)
{
    cti::TrayCallWindow tray;
    tray.load();
    tray.setNewAppel(QStringLiteral("first call"));
    const QString kept = tray.tip();
    tray.setNewAppel(QStringLiteral("second"));
    EXPECT_EQ(kept, QStringLiteral("first call").leftJustified(cti::TrayCallWindow::kTipLength));
    EXPECT_EQ(tray.tip(), QStringLiteral("second").leftJustified(cti::TrayCallWindow::kTipLength));

    tray.setNewAppel(tray.tip());
    EXPECT_EQ(tray.tip(), QStringLiteral("second").leftJustified(cti::TrayCallWindow::kTipLength));
    tray.setNewAppel(kept);
    EXPECT_EQ(tray.tip(), kept);

    tray.unload();
    EXPECT_TRUE(tray.tip().isEmpty());
    tray.load();
    tray.setNewAppel(tray.tip());
    EXPECT_EQ(tray.tip(), QString(cti::TrayCallWindow::kTipLength, QLatin1Char(' ')));
    tray.setNewAppel(QStringLiteral("x"));
    EXPECT_EQ(tray.tip(), QStringLiteral("x").leftJustified(cti::TrayCallWindow::kTipLength));
}
