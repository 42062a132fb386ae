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
