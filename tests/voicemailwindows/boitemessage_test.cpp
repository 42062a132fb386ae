// The mailbox window and the subscriber choice driven offscreen through their widgets: the
// rows of both lists, the actions with the frames they send, the refusals that send
// nothing; and, under Xvfb, their screenshots.
#include "tests/support/eventwait.h"
#include "tests/support/scriptedquestions.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"
#include "tests/support/testpaths.h"
#include "tests/support/voicemailfixture.h"
#include "foundation/durations.h"
#include "foundation/mainwindowpeers.h"
#include "voicemail/boitemessage.h"
#include "voicemail/messageplayback.h"
#include "voicemail/sessionbv.h"
#include "voicemail/windows/boitemessagewindow.h"
#include "voicemail/windows/choixbvdialog.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::voicemail;
using Button = BoiteMessageWindow::Button;
using test::shippedTexts;

namespace {

using test::columnTexts;
using test::rowPlace;

// A click on a header section through the X server, that part of the way across it. (The
// window system tells of no move back to where the pointer last was in the window, so a
// second click goes elsewhere.)
bool clickHeader(test::SeenPointer& pointer, const QTreeWidget* list, int section, double across = 0.5)
{
    const QHeaderView* header = list->header();
    return pointer.click(header->viewport(), QPoint(header->sectionViewportPosition(section)
                                                        + int(header->sectionSize(section) * across),
                                                    header->height() / 2));
}

// Somewhere on the screen away from the windows, so that no row is drawn under the pointer.
const QPoint kAwayFromTheWindows(1200, 1000);

struct Peers final : StudioWindows, ExtensionForwards, StudioTimer, MailboxChoice, KeypadPlacement, foundation::Dialler {
    void showPlayback(const std::optional<QString>& c) override { log << "lecture " + c.value_or(QString()); }
    bool openSend(const QString& d) override { return log << "envoi " + d, false; }
    bool EstRenvoiInterneActif() const override { return internal; }
    bool Flag_RenvoiAdministratif() const override { return false; }
    void startAttenteConnexion() override { log << QStringLiteral("AttenteConnexion"); }
    QString choose(const QString& excluded) override { return log << "choix sans " + excluded, choice; }
    bool cancel() override { return false; } // answered at once: never left open
    void showAt(QPoint) override { log << QStringLiteral("clavier"); }
    void ComposerNumero(const QString& n) override { log << "composer " + n; }
    bool internal = false;
    QString choice;
    QStringList log;
};

struct Fixture : test::VoiceMailFixture {
    explicit Fixture(const std::map<int, QString>& texts) : VoiceMailFixture(texts) { flags.setFlag_ConnexionOK(true); }
    Fixture()
        : VoiceMailFixture({{135, QStringLiteral("Supprimer ?")},
                            {138, QStringLiteral("Non écouté")},
                            {523, QStringLiteral("Renvoyé")},
                            {526, QStringLiteral("Annulez")},
                            {1020, QStringLiteral("Boîte vocale")}})
    {
        flags.setFlag_ConnexionOK(true);
    }
    // Three messages: heard, new, archived.
    void listing()
    {
        binary(207, QStringLiteral("00013") + QStringLiteral("30004Anna"));
        binary(225, QStringLiteral("30") + QStringLiteral("20001" "2026-12-15" "09:00:00" "0611111")
                        + QStringLiteral("30") + QStringLiteral("10002" "2026-12-15" "10:00:00" "0622222")
                        + QStringLiteral("26") + QStringLiteral("30003" "2026-12-14" "08:00:00" "300"));
    }
    void click(int list, int row)
    {
        QTreeWidget* l = window.ListView1(list);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(row)).center());
    }
    void press(int list, Button b) { window.toolButton(list, b)->click(); }

    Peers peers2;
    test::ScriptedQuestions questions{u'/', true};
    SessionBV session;
    MessagePlayback playback{tables, commandSet, peers2};
    BoiteMessage logic{{tables, commandSet, session, playback, peers2, peers2, peers2, peers2, peers2, questions, f.texts,
                        f.logs, f.identity, flags, profile}};
    BoiteMessageWindow window{logic, f.texts, peers2};
};

TEST(MailboxWindow, BinaryListInTwoTabsAndItsActions)
{
    Fixture t;
    t.listing();
    t.window.openWindow();
    EXPECT_EQ(t.window.windowTitle(), QStringLiteral("Boîte vocale"));
    EXPECT_EQ(t.window.ClasseurMessage()->currentIndex(), 1);
    ASSERT_EQ(t.window.ListView1(0)->topLevelItemCount(), 2);
    ASSERT_EQ(t.window.ListView1(1)->topLevelItemCount(), 1);
    EXPECT_EQ(t.window.ListView1(0)->topLevelItem(0)->text(1), QStringLiteral("2026-12-15   10:00:00"));
    EXPECT_EQ(t.window.ListView1(0)->topLevelItem(1)->text(1), QStringLiteral("2026-12-15 .  09:00:00"));
    EXPECT_EQ(t.window.ListView1(1)->topLevelItem(0)->text(2), QStringLiteral("300 .  Anna "));
    {
        QTreeWidget* listing = t.window.ListView1(0);
        EXPECT_GE(listing->columnWidth(1), listing->fontMetrics().horizontalAdvance(listing->topLevelItem(1)->text(1)))
            << "the date and time are not cut";
    }
    EXPECT_TRUE(t.frames().isEmpty()) << "the binary list is already held";
    t.window.ClasseurMessage()->setCurrentIndex(0);

    // The new message is refused for archive, delete and redirect.
    t.click(0, 0);
    t.press(0, Button::CdeAchiMsg);
    t.press(0, Button::CdeDelMsg);
    t.press(0, Button::CdeRedirigeMsg);
    EXPECT_TRUE(t.frames().isEmpty());
    EXPECT_EQ(t.questions.asked.size(), 3);
    EXPECT_TRUE(t.questions.asked[1].endsWith(QStringLiteral("Non écouté\r\n")));
    EXPECT_EQ(t.questions.icons, QStringList(3, QStringLiteral("information")));

    // The heard one is archived, redirected (the chooser leaves the agent's mailbox out),
    // and deleted after the question.
    t.click(0, 1);
    t.press(0, Button::CdeAchiMsg);
    t.peers2.choice = QString();
    t.press(0, Button::CdeRedirigeMsg);
    t.peers2.choice = QStringLiteral("300");
    t.press(0, Button::CdeRedirigeMsg);
    t.press(0, Button::CdeDelMsg);
    EXPECT_EQ(t.frames(), (QStringList{"229:0001", "259:0001300", "227:0001"}));
    EXPECT_EQ(t.peers2.log, (QStringList{"choix sans 200", "choix sans 200"}));

    // The call-back button follows the login; it dials the record's own number.
    EXPECT_FALSE(t.window.toolButton(0, Button::CdeRappelMsg)->isHidden()) << "logged in, a row selected";
    t.press(0, Button::CdeRappelMsg);
    EXPECT_EQ(t.frames().mid(3), QStringList{"251:"});
    EXPECT_EQ(t.peers2.log.last(), QStringLiteral("composer 0611111"));
    t.flags.setFlag_ConnexionOK(false);
    t.click(0, 1);
    EXPECT_TRUE(t.window.toolButton(0, Button::CdeRappelMsg)->isHidden());

    // The server's deletion rebuilds the lists.
    t.binary(227, QStringLiteral("0001"));
    EXPECT_EQ(t.window.ListView1(0)->topLevelItemCount(), 1);
}

// Nobody opened it: the window holds no widget while the server's list and deletion arrive;
// opened, it shows the rows as they are now, on the archive tab, without a call-back button.
TEST(MailboxWindow, HoldsNoWidgetsUntilOpenedThenShowsTheRowsTheServerSentMeanwhile)
{
    Fixture t;
    EXPECT_TRUE(t.window.findChildren<QWidget*>().isEmpty());
    t.listing();
    t.binary(227, QStringLiteral("0001"));
    EXPECT_TRUE(t.window.findChildren<QWidget*>().isEmpty()) << "a list that changes builds nothing";
    EXPECT_EQ(t.window.windowTitle(), QStringLiteral("Boîte vocale"));

    t.window.openWindow();
    ASSERT_TRUE(t.window.isVisible());
    EXPECT_EQ(t.window.size(), QSize(523, 289));
    EXPECT_EQ(t.window.ClasseurMessage()->currentIndex(), 1);
    ASSERT_EQ(t.window.ListView1(0)->topLevelItemCount(), 1);
    EXPECT_EQ(t.window.ListView1(0)->topLevelItem(0)->text(1), QStringLiteral("2026-12-15   10:00:00"));
    ASSERT_EQ(t.window.ListView1(1)->topLevelItemCount(), 1);
    EXPECT_EQ(t.window.ListView1(1)->topLevelItem(0)->text(2), QStringLiteral("300 .  Anna "));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(t.window.toolButton(i, Button::CdeRappelMsg)->isHidden()) << "tab " << i;

    // Built, it follows the server's next list as before.
    t.binary(225, QStringLiteral("30") + QStringLiteral("10002" "2026-12-15" "10:00:00" "0622222")
                    + QStringLiteral("30") + QStringLiteral("10004" "2026-12-16" "11:30:00" "0644444")
                    + QStringLiteral("26") + QStringLiteral("30003" "2026-12-14" "08:00:00" "300"));
    ASSERT_EQ(t.window.ListView1(0)->topLevelItemCount(), 2);
    EXPECT_EQ(t.window.ListView1(0)->topLevelItem(1)->text(1), QStringLiteral("2026-12-16   11:30:00"));
}

TEST(MailboxWindow, PlayAsksForTheStudioUnlessTheSetIsForwarded)
{
    Fixture t;
    t.window.openWindow();
    t.press(0, Button::CdePlayMsg);
    EXPECT_TRUE(t.frames().isEmpty()) << "an empty tab plays nothing";
    t.listing();
    t.click(0, 1);
    t.peers2.internal = true;
    t.press(0, Button::CdePlayMsg);
    EXPECT_TRUE(t.frames().isEmpty());
    EXPECT_EQ(t.questions.asked.last(), QStringLiteral("#524/Renvoyé Annulez"));
    EXPECT_EQ(t.questions.icons.last(), QStringLiteral("exclamation"));
    EXPECT_EQ(t.peers2.log, QStringList{"clavier"});

    t.peers2.internal = false;
    t.press(0, Button::CdePlayMsg);
    EXPECT_EQ(t.frames(), QStringList{"250:"});
    EXPECT_EQ(t.session.ModeSessionBV, QStringLiteral("Message"));
    EXPECT_EQ(t.session.MessageEnCours.toStdString(), "0001|2026-12-15 .  09:00:00|0611111 .    |2|");
    EXPECT_EQ(t.logic.Tag(), QStringLiteral("0"));
    EXPECT_EQ(t.peers2.log.last(), QStringLiteral("AttenteConnexion"));

    // With the session open the message plays at once.
    t.session.Flag_SessionBV = 1;
    t.press(0, Button::CdePlayMsg);
    EXPECT_EQ(t.frames().last(), QStringLiteral("256:0001"));
    EXPECT_EQ(t.peers2.log.last(), QStringLiteral("lecture 2026-12-15 .  09:00:00 => 0611111 .    "));

    // Leaving a message asks for a session for the chosen recipient.
    t.session.Flag_SessionBV = 0;
    t.peers2.choice = QStringLiteral("300");
    t.press(0, Button::CdeSendMsg);
    EXPECT_EQ(t.frames().last(), QStringLiteral("250:"));
    EXPECT_EQ(t.session.NumeroRappelBV, QStringLiteral("300"));
    EXPECT_EQ(t.logic.Tag(), QStringLiteral("1"));
    t.profile.Flag_Supervision = true;
    const qsizetype before = t.frames().size();
    t.press(0, Button::CdeSendMsg);
    EXPECT_EQ(t.frames().size(), before) << "a supervisor leaves no message";

    // The close box ends the session; an unload by code sends nothing.
    t.window.close();
    EXPECT_EQ(t.frames().last(), QStringLiteral("251:"));
    EXPECT_FALSE(t.window.isVisible());
    t.window.openWindow();
    t.logic.unload();
    EXPECT_EQ(t.frames().last(), QStringLiteral("251:"));
    EXPECT_EQ(t.frames().count(QStringLiteral("251:")), 1);
    EXPECT_FALSE(t.window.isVisible());
}

TEST(MailboxWindow, TextGenerationAsksTheListsAndAppendsTheListedMessages)
{
    Fixture t;
    t.flags.setFlag_ProtocoleTexte(true);
    t.window.openWindow();
    EXPECT_EQ(t.frames(), (QStringList{"9997:vm_request_nbmsg|200|Inbox|", "9997:vm_request_nbmsg|200|Old|",
                                       "9997:vm_listfolder|200|Inbox|", "9997:vm_listfolder|200|Old|"}));
    t.keyword(QStringLiteral("vm_nbmsg|Old|0|"));
    t.keyword(QStringLiteral("vm_msg_folder|Inbox|17|2026-12-15 10:00:00|0611|i|True|"));
    t.keyword(QStringLiteral("vm_msg_folder|Inbox|18|2026-12-15 09:00:00|0622|i|True|"));
    ASSERT_EQ(t.window.ListView1(0)->topLevelItemCount(), 2);
    t.sink.frames.clear();
    t.window.ClasseurMessage()->setCurrentIndex(0);
    t.click(0, 0);
    t.press(0, Button::CdeAchiMsg);
    EXPECT_EQ(t.frames(), (QStringList{"9997:vm_move|200|Inbox|17|200|Old|", "9997:vm_request_nbmsg|200|Inbox|",
                                       "9997:vm_request_nbmsg|200|Old|", "9997:vm_listfolder|200|Inbox|",
                                       "9997:vm_listfolder|200|Old|"}));
}

struct ChoiceFixture : test::VoiceMailFixture {
    explicit ChoiceFixture(const std::map<int, QString>& texts = {}) : VoiceMailFixture(texts)
    {
        durations.subscriberListWait = 200;
        keyword(QStringLiteral("zor_abonne|3|200|Moi|M|2001||0123|Zed|Z|3001||300|Anna|A|3002||"));
        keyword(QStringLiteral("zor_virtual|1|900|QUEUE|"));
    }
    // The subscribers' name and mailbox as the list shows them, from the top row down.
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < dialog.ListeViewBV()->topLevelItemCount(); ++i)
            out << dialog.ListeViewBV()->topLevelItem(i)->text(0) + QLatin1Char('=')
                       + dialog.ListeViewBV()->topLevelItem(i)->text(1);
        return out;
    }
    foundation::Durations durations;
    test::ScriptedQuestions questions;
    ChoixBv choice{tables, commandSet, questions, f.texts, durations};
    ChoixBvDialog dialog{choice, f.texts};
};

TEST(MailboxChoice, LeavesTheCallersMailboxOutAndReturnsTheChosenOneAsSent)
{
    ChoiceFixture t;
    t.choice.load(QStringLiteral("200"));
    EXPECT_EQ(t.rows(), (QStringList{"Zed Z=0123", "Anna A=300"})) << "no hidden subscriber, not the agent";
    EXPECT_TRUE(t.dialog.ListeViewBV()->selectedItems().isEmpty());
    t.dialog.show();
    t.dialog.Cde_Ok()->click();
    EXPECT_EQ(t.questions.asked, QStringList{"#164/#165\r\n"});
    EXPECT_TRUE(t.dialog.isVisible());
    t.dialog.ListeViewBV()->topLevelItem(0)->setSelected(true);
    t.dialog.Cde_Ok()->click();
    EXPECT_EQ(t.choice.choice(), QStringLiteral("0123")) << "the mailbox keeps its leading zero";
    EXPECT_FALSE(t.dialog.isVisible());
}

TEST(MailboxChoice, RefreshWaitsForTheListOrSaysItDidNotCome)
{
    ChoiceFixture t;
    t.choice.load(QStringLiteral("200"));
    t.dialog.show();
    // No answer: the wait ends with texts 160 to 162 and lists what is held, the agent too.
    t.dialog.Cde_Actualiser()->click();
    EXPECT_EQ(t.frames(), QStringList{"206:"});
    EXPECT_EQ(t.questions.asked, QStringList{"#160/#161\r\n#162"});
    EXPECT_EQ(t.rows(), (QStringList{"Moi M=200", "Zed Z=0123", "Anna A=300"}));

    // A list that comes in time ends the wait at once, without a message.
    t.flags.setFlag_ProtocoleTexte(true);
    QTimer::singleShot(20, [&t] {
        t.keyword(QStringLiteral("zor_abonne|1|400|New|N|4001||"));
        t.keyword(QStringLiteral("zor_virtual|0|"));
    });
    t.dialog.Cde_Actualiser()->click();
    EXPECT_EQ(t.frames().last(), QStringLiteral("9991:ask_liste_abonne|200|"));
    EXPECT_EQ(t.questions.asked.size(), 1);
    EXPECT_EQ(t.rows(), QStringList{"New N=400"});
    t.dialog.Cde_Annuler()->click();
    EXPECT_EQ(t.choice.choice(), QString());
    EXPECT_FALSE(t.dialog.isVisible());
}

// On a real X server: the mailbox window with its messages and the subscriber choice.
TEST(VoiceMailScreen, TheMailboxWindowAndTheChoiceAreDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    using test::inkIn;
    using test::placedAt;
    using test::px;
    using test::showsText;
    using test::twipsRect;
    const std::map<int, QString> texts = shippedTexts();
    {
        // The client area of 7845 x 4335 twips filled by the tab control; in the current tab the
        // list at 180, 510 and the column of buttons at 6900.
        Fixture t(texts);
        t.listing();
        t.window.openWindow();
        t.window.ClasseurMessage()->setCurrentIndex(0);
        t.click(0, 1);
        const QImage shot = test::takeScreenshot(&t.window, QStringLiteral("voicemail-mailbox"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(px(7845), px(4335)));
        QTabWidget* folder = t.window.ClasseurMessage();
        EXPECT_TRUE(placedAt(folder, twipsRect(60, 60, 7710, 4230)));
        // The tab's page starts under the 300 twips of the tab strip.
        QWidget* page = folder->widget(0);
        EXPECT_GE(test::placeIn(page, folder).top(), folder->tabBar()->geometry().bottom());
        QTreeWidget* list = t.window.ListView1(0);
        EXPECT_TRUE(placedAt(list, twipsRect(180, 510 - 300, 6300, 3000), page));
        const int tops[Button::kButtonCount] = {500, 1040, 1580, 2120, 2660, 3200};
        for (int b = 0; b < Button::kButtonCount; ++b) {
            QToolButton* button = t.window.toolButton(0, Button(b));
            EXPECT_TRUE(placedAt(button, twipsRect(6900, tops[b] - 300, 360, 360), page)) << b;
            // A glyph of thin strokes: its ink is grey rather than black.
            EXPECT_FALSE(button->text().isEmpty()) << b;
            EXPECT_TRUE(inkIn(shot, test::placeIn(button), button->palette().color(QPalette::ButtonText).rgb(), 128))
                << b;
        }
        QTabBar* tabs = folder->tabBar();
        for (const auto& [tab, text] : {std::pair{0, 1035}, std::pair{1, 1037}}) {
            EXPECT_EQ(folder->tabText(tab), texts.at(text));
            const QRect r = tabs->tabRect(tab);
            EXPECT_TRUE(inkIn(shot, QRect(tabs->mapTo(&t.window, r.topLeft()), r.size()),
                              tabs->palette().color(QPalette::WindowText).rgb()))
                << "tab " << tab;
        }
        // The heard message chosen, in the selection's colour; the new one above it in text.
        const QRgb chosen = list->palette().color(list->hasFocus() ? QPalette::Active : QPalette::Inactive,
                                                  QPalette::Highlight).rgb();
        const QRect heard = rowPlace(list, 1);
        EXPECT_GT(test::pixelsOf(shot, heard, chosen), heard.width() * heard.height() / 2);
        EXPECT_TRUE(inkIn(shot, rowPlace(list, 0), list->palette().color(QPalette::Text).rgb()));
    }
    {
        // The frame of the subscribers, the list without the agent's own mailbox, the three buttons.
        ChoiceFixture t(texts);
        t.choice.load(QStringLiteral("200"));
        const QImage shot = test::takeScreenshot(&t.dialog, QStringLiteral("voicemail-choice"));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(showsText(shot, test::named(t.dialog, "FrameListBv"), texts.at(1091)));
        EXPECT_TRUE(showsText(shot, t.dialog.Cde_Ok(), texts.at(10)));
        EXPECT_TRUE(showsText(shot, t.dialog.Cde_Actualiser(), texts.at(1092)));
        EXPECT_TRUE(showsText(shot, t.dialog.Cde_Annuler(), texts.at(13)));
        QTreeWidget* list = t.dialog.ListeViewBV();
        EXPECT_EQ(list->headerItem()->text(0), texts.at(1087));
        EXPECT_EQ(list->headerItem()->text(1), texts.at(1088));
        EXPECT_EQ(list->columnWidth(0), px(2500));
        EXPECT_GE(list->columnWidth(1), px(2000)) << "the last column stretches to the list's edge";
        ASSERT_EQ(list->topLevelItemCount(), 2);
        for (int row = 0; row < 2; ++row) {
            EXPECT_TRUE(inkIn(shot, rowPlace(list, row), list->palette().color(QPalette::Text).rgb())) << row;
        }
        EXPECT_TRUE(t.dialog.rect().contains(test::placeIn(list)));
    }
}

// A click on the date's header through the X server sorts the current messages ascending on the
// date and time text, and a second click keeps that order. The server's next list keeps it too,
// and a row clicked then is the message it shows.
TEST(VoiceMailScreen, AHeaderClickSortsTheMessagesAndTheServersNextListKeepsTheOrder)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::SeenPointer pointer;
    Fixture t(shippedTexts());
    t.binary(207, QStringLiteral("00013") + QStringLiteral("30004Anna"));
    // Sorted by state: the two new ones first, the heard one after them.
    t.binary(225, QStringLiteral("30") + QStringLiteral("20001" "2026-12-14" "09:00:00" "0611111")
                    + QStringLiteral("30") + QStringLiteral("10002" "2026-12-16" "08:00:00" "0622222")
                    + QStringLiteral("26") + QStringLiteral("10004" "2026-12-15" "10:00:00" "300")
                    + QStringLiteral("26") + QStringLiteral("30003" "2026-12-14" "08:00:00" "300"));
    t.window.openWindow();
    t.window.ClasseurMessage()->setCurrentIndex(0);
    QTreeWidget* list = t.window.ListView1(0);
    ASSERT_TRUE(pointer.moveTo(kAwayFromTheWindows));
    // The window active and its list with the focus, so that the current row shows its frame
    // from the start, and the frame moves with its row.
    t.window.activateWindow();
    list->setFocus();
    ASSERT_TRUE(test::runEventsUntil([&] { return list->hasFocus() && list->currentItem(); }, 5000));
    const QImage unsorted = test::takeScreenshot(&t.window, QStringLiteral("voicemail-mailbox-unsorted"));
    ASSERT_FALSE(unsorted.isNull());
    ASSERT_EQ(columnTexts(list, 1), (QStringList{"2026-12-16   08:00:00", "2026-12-15   10:00:00", "2026-12-14 .  09:00:00"}));
    const std::map<QString, QImage> before = test::drawnRows(unsorted, list, 1);

    const QStringList ascending{"2026-12-14 .  09:00:00", "2026-12-15   10:00:00", "2026-12-16   08:00:00"};
    ASSERT_TRUE(clickHeader(pointer, list, 1));
    ASSERT_TRUE(test::runEventsUntil([&] { return columnTexts(list, 1) == ascending; }, 5000))
        << qPrintable(columnTexts(list, 1).join(u','));
    ASSERT_TRUE(pointer.moveTo(kAwayFromTheWindows));
    const QImage sorted = test::shootWindow(t.window);
    ASSERT_FALSE(sorted.isNull());
    EXPECT_TRUE(test::drawnInOrder(sorted, before, list, 1, ascending));
    ASSERT_TRUE(clickHeader(pointer, list, 1, 0.25));
    EXPECT_EQ(columnTexts(list, 1), ascending) << "every click sorts ascending";
    EXPECT_EQ(columnTexts(t.window.ListView1(1), 1), QStringList{"2026-12-14   08:00:00"});

    // A new message: the server's list comes again, in the order of the click.
    t.binary(226, QStringLiteral("0005") + QStringLiteral("2026-12-15") + QStringLiteral("09:30:00")
                      + QStringLiteral("0655555"));
    const QStringList refilled{"2026-12-14 .  09:00:00", "2026-12-15   09:30:00", "2026-12-15   10:00:00",
                               "2026-12-16   08:00:00"};
    EXPECT_EQ(columnTexts(list, 1), refilled);
    ASSERT_TRUE(pointer.moveTo(kAwayFromTheWindows));
    const QImage shot = test::takeScreenshot(&t.window, QStringLiteral("voicemail-mailbox-sorted"));
    ASSERT_FALSE(shot.isNull());
    for (int row = 0; row < refilled.size(); ++row) {
        EXPECT_TRUE(test::showsCell(shot, list, list->model()->index(row, 1))) << row;
    }

    // The heard message drawn at the top is the one deleted.
    ASSERT_TRUE(pointer.click(list->viewport(), list->visualItemRect(list->topLevelItem(0)).center()));
    ASSERT_TRUE(test::runEventsUntil([&] { return list->topLevelItem(0)->isSelected(); }, 5000));
    ASSERT_TRUE(pointer.click(t.window.toolButton(0, Button::CdeDelMsg)));
    ASSERT_TRUE(test::runEventsUntil([&] { return !t.frames().isEmpty(); }, 5000));
    EXPECT_EQ(t.frames(), QStringList{"227:0001"});
}

// A click on the name's header through the X server sorts the subscribers in the language's
// order, accents and small letters among the others; a refresh keeps the order, and the row
// clicked then is the mailbox chosen.
TEST(VoiceMailScreen, AHeaderClickSortsTheSubscribersInTheLanguagesOrderAndARefreshKeepsIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::SeenPointer pointer;
    ChoiceFixture t(shippedTexts());
    t.keyword(QStringLiteral("zor_abonne|5|200|Moi|M|2001||301|Zed|Paul|3001||302|Élise|Roy|3002||"
                             "303|de la Tour|Anne|3003||304|Martin|Luc|3004||"));
    t.choice.load(QStringLiteral("200"));
    QTreeWidget* list = t.dialog.ListeViewBV();
    ASSERT_TRUE(pointer.moveTo(kAwayFromTheWindows));
    const QImage unsorted = test::takeScreenshot(&t.dialog, QStringLiteral("voicemail-choice-unsorted"));
    ASSERT_FALSE(unsorted.isNull());
    ASSERT_EQ(t.rows(), (QStringList{"Zed Paul=301", "Élise Roy=302", "de la Tour Anne=303", "Martin Luc=304"}));
    const std::map<QString, QImage> before = test::drawnRows(unsorted, list, 0);

    ASSERT_TRUE(clickHeader(pointer, list, 0));
    const QStringList byName{"de la Tour Anne", "Élise Roy", "Martin Luc", "Zed Paul"};
    ASSERT_TRUE(test::runEventsUntil([&] { return columnTexts(list, 0) == byName; }, 5000))
        << qPrintable(t.rows().join(u','));
    ASSERT_TRUE(pointer.moveTo(kAwayFromTheWindows));
    const QImage sorted = test::shootWindow(t.dialog);
    ASSERT_FALSE(sorted.isNull());
    EXPECT_TRUE(test::drawnInOrder(sorted, before, list, 0, byName));

    // The refresh: the list that comes lists everyone, the agent too, in the order clicked.
    t.flags.setFlag_ProtocoleTexte(true);
    t.durations.subscriberListWait = 5000;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!t.frames().contains(QStringLiteral("9991:ask_liste_abonne|200|")))
            return;
        answer.stop();
        t.keyword(QStringLiteral("zor_abonne|6|200|Moi|M|2001||301|Zed|Paul|3001||302|Élise|Roy|3002||"
                                 "303|de la Tour|Anne|3003||304|Martin|Luc|3004||305|émile|Blanc|3005||"));
        t.keyword(QStringLiteral("zor_virtual|0|"));
    });
    answer.start();
    ASSERT_TRUE(pointer.click(t.dialog.Cde_Actualiser()));
    const QStringList refreshed{"de la Tour Anne=303", "Élise Roy=302", "émile Blanc=305", "Martin Luc=304", "Moi M=200",
                                "Zed Paul=301"};
    ASSERT_TRUE(test::runEventsUntil([&] { return t.rows() == refreshed; }, 5000)) << qPrintable(t.rows().join(u','));
    EXPECT_TRUE(t.questions.asked.isEmpty()) << "the list came in time";
    ASSERT_TRUE(pointer.moveTo(kAwayFromTheWindows));
    const QImage shot = test::takeScreenshot(&t.dialog, QStringLiteral("voicemail-choice-sorted"));
    ASSERT_FALSE(shot.isNull());
    for (int row = 0; row < refreshed.size(); ++row) {
        for (int column = 0; column < 2; ++column) {
            EXPECT_TRUE(test::showsCell(shot, list, list->model()->index(row, column))) << row << ", " << column;
        }
    }

    ASSERT_TRUE(pointer.click(list->viewport(), list->visualItemRect(list->topLevelItem(3)).center()));
    ASSERT_TRUE(test::runEventsUntil([&] { return list->topLevelItem(3)->isSelected(); }, 5000));
    ASSERT_TRUE(pointer.click(t.dialog.Cde_Ok()));
    ASSERT_TRUE(test::runEventsUntil([&] { return !t.dialog.isVisible(); }, 5000));
    EXPECT_EQ(t.choice.choice(), QStringLiteral("304"));
}

} // namespace
