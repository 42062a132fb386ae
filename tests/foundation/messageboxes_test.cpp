// The message boxes behind the user-question interface.
#include "foundation/windows/messageboxes.h"
#include "tests/support/testwait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora::foundation;

namespace {

// Each test queues a look at the coming box with answerWith, then makes a MessageBoxes call that
// returns once the box is answered. The look copies the box's properties here and presses a
// button, so the checks after the call read this copy and not a box that may be gone.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QString title;
};

// Looks at the box once it is up, then presses button.
void answerWith(Seen& seen, QMessageBox::StandardButton button)
{
    // Must be queued before the box is opened: the opening call holds this thread, and the timer
    // fires inside the box's own event loop. seen is captured by reference and has to outlive that
    // loop.
    QTimer::singleShot(0, [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer can fire before the box is the active modal widget; the look is then queued
        // again for a later turn of the loop.
        if (!box) {
            answerWith(seen, button);
            return;
        }
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.format = box->textFormat();
        seen.text = box->text();
        seen.title = box->windowTitle();
        // button has to be one of the box's standard buttons, as QMessageBox::button returns null
        // for one it does not show.
        box->button(button)->click();
    });
}

TEST(MessageBoxes, MessageErreurIsCriticalWithOkOnly)
{
    MessageBoxes boxes;
    Seen seen;
    answerWith(seen, QMessageBox::Ok);
    // The tags in the text tell plain from rich text: under Qt::PlainText the user reads them as
    // typed, where automatic detection would turn them into bold.
    boxes.errorMessage(dalvora::test::kTestWait, QStringLiteral("<b>Numéro invalide</b>"), QStringLiteral("Dalvora"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.text, QStringLiteral("<b>Numéro invalide</b>"));
    EXPECT_EQ(seen.title, QStringLiteral("Dalvora"));
}

TEST(MessageBoxes, QuestionAndMessage)
{
    MessageBoxes boxes;
    Seen seen;
    answerWith(seen, QMessageBox::No);
    EXPECT_FALSE(boxes.yesNoQuestion(dalvora::test::kTestWait, QStringLiteral("Reconnecter ?"), QStringLiteral("Dalvora")));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    answerWith(seen, QMessageBox::Yes);
    EXPECT_TRUE(boxes.yesNoQuestion(dalvora::test::kTestWait, QStringLiteral("Reconnecter ?"), QStringLiteral("Dalvora")));

    // The take-over question: the same buttons under the critical-stop icon.
    answerWith(seen, QMessageBox::Yes);
    EXPECT_TRUE(boxes.criticalQuestion(dalvora::test::kTestWait, QStringLiteral("Mailbox 101 already used by station 2001    Take over?"),
                                       QStringLiteral("Dalvora")));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    answerWith(seen, QMessageBox::No);
    EXPECT_FALSE(boxes.criticalQuestion(dalvora::test::kTestWait, QStringLiteral("Take over?"), QStringLiteral("Dalvora")));

    answerWith(seen, QMessageBox::Ok);
    boxes.message(dalvora::test::kTestWait, QStringLiteral("LogVyl : x"), QStringLiteral("Dalvora"));
    // seen still held Critical from the question just before, so NoIcon can only have been copied
    // from this box.
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.format, Qt::PlainText);
}

} // namespace
