// Qt's own parts of the windows on a real X server: the boxes' standard buttons and the date
// pickers in the dictionary's language, switched with it, and the icons the boxes draw.
#include "foundation/qttranslation.h"
#include "foundation/windows/messageboxes.h"
#include "tests/support/foundationstack.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"
#include "tests/support/testpaths.h"
#include "tests/support/testwait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QIcon>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Runs `look` on the box once it is up and drawn, then lets the mouse press `answer`.
void whenShown(test::SeenPointer& pointer, std::function<void(QMessageBox&, const QImage&)> look,
               QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [&pointer, look = std::move(look), answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            whenShown(pointer, look, answer);
            return;
        }
        // With a session bus up, the buttons' standard icons come out differently on the screen
        // and in the box's own rendering; the texts are what this test reads.
        for (QAbstractButton* b : box->buttons())
            b->setIcon(QIcon());
        test::DrawnWindows drawn({box});
        EXPECT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
        look(*box, drawn.picture(box));
        QAbstractButton* button = box->button(answer);
        EXPECT_TRUE(pointer.click(button->mapToGlobal(button->rect().center())));
    });
}

// The station's shipped dictionary in French, with Qt's texts following it.
struct TranslatedStation {
    TranslatedStation()
    {
        stack.folder.write(QStringLiteral("VYL.lg"), test::readAll(test::sourceDir() + "/data/ship/VYL.lg"));
        stack.folder.write(QStringLiteral("language.txt"),
                           test::readAll(test::sourceDir() + "/data/ship/language.txt"));
        stack.texts.loadAtStart();
    }
    // The next tests of the program see Qt as it starts.
    ~TranslatedStation() { QLocale::setDefault(QLocale::system()); }
    test::FoundationStack stack{QByteArray("[CONNEXION]\r\n")};
    foundation::QtTranslation qt{stack.texts};
};

TEST(QtTextsScreen, TheBoxesButtonsAndTheDatePickersSpeakTheDictionarysLanguage)
{
    if (!onXcb())
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    // Made before the dictionary is loaded: the picker takes each language when it comes.
    QDateEdit date(QDate(2026, 12, 17));
    date.setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    date.setCalendarPopup(true);
    date.resize(220, 28);
    TranslatedStation station;
    foundation::Texts& texts = station.stack.texts;
    test::SeenPointer pointer;

    const struct {
        int language;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* month;
        const char* shot;
    } languages[] = {{1, "Oui", "Non", "Annuler", "décembre", "qt-texts-fr"},
                     {2, "Yes", "No", "Cancel", "December", "qt-texts-en"},
                     {1, "Oui", "Non", "Annuler", "décembre", "qt-texts-fr-again"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        texts.SetLangueVYL(l.language);
        foundation::MessageBoxes boxes;
        whenShown(
            pointer,
            [&](QMessageBox& box, const QImage& shot) {
                EXPECT_TRUE(test::showsText(shot, box.button(QMessageBox::Yes),
                                            QLatin1Char('&') + QString::fromUtf8(l.yes)));
                EXPECT_TRUE(test::showsText(shot, box.button(QMessageBox::No),
                                            QLatin1Char('&') + QString::fromUtf8(l.no)));
            },
            QMessageBox::No);
        EXPECT_FALSE(boxes.yesNoQuestion(test::kTestWait, QStringLiteral("Reconnecter ?"), QStringLiteral("Dalvora")));

        QMessageBox withCancel(QMessageBox::Question, QStringLiteral("Dalvora"), QStringLiteral("Enregistrer ?"),
                               QMessageBox::Ok | QMessageBox::Cancel);
        whenShown(pointer, [&](QMessageBox& box, const QImage& shot) {
            EXPECT_TRUE(test::showsText(shot, box.button(QMessageBox::Cancel), QString::fromUtf8(l.cancel)));
        },
                  QMessageBox::Cancel);
        EXPECT_EQ(withCancel.exec(), QMessageBox::Cancel);

        // The picker's text and its calendar, opened by a click on its arrow.
        const QImage picker = test::takeScreenshot(&date, QString::fromUtf8(l.shot));
        EXPECT_TRUE(date.text().contains(QString::fromUtf8(l.month))) << qPrintable(date.text());
        EXPECT_TRUE(test::showsText(picker, date.findChild<QLineEdit*>(), date.text()));
        ASSERT_TRUE(pointer.click(date.mapToGlobal(QPoint(date.width() - 8, date.height() / 2))));
        QCalendarWidget* calendar = date.calendarWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->isVisible(); }, 5000));
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        ASSERT_NE(month, nullptr);
        test::DrawnWindows drawn({calendar->window()});
        ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
        EXPECT_TRUE(test::showsText(drawn.picture(calendar->window()), month, QString::fromUtf8(l.month)));
        calendar->window()->hide();
    }
}

// The boxes that tell or warn show the information or exclamation icon, drawn.
TEST(MessageBoxScreen, TheInformationAndWarningBoxesDrawTheirIcons)
{
    if (!onXcb())
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    foundation::MessageBoxes boxes;
    test::SeenPointer pointer;
    const struct {
        void (foundation::MessageBoxes::*show)(const platform::WaitSite&, const QString&, const QString&);
        QMessageBox::Icon icon;
    } kinds[] = {{&foundation::MessageBoxes::information, QMessageBox::Information},
                 {&foundation::MessageBoxes::warning, QMessageBox::Warning}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.icon));
        whenShown(
            pointer,
            [&](QMessageBox& box, const QImage& shot) {
                EXPECT_EQ(box.icon(), k.icon);
                auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
                ASSERT_NE(icon, nullptr);
                ASSERT_TRUE(icon->isVisible());
                // Where the icon stands, a quarter of the pixels at least are not the background.
                const QRect place = test::placeIn(icon);
                const int area = place.width() * place.height();
                EXPECT_GT(area - test::pixelsOf(shot, place, box.palette().color(QPalette::Window).rgb()), area / 4);
                test::saveScreenshot(shot, QStringLiteral("message-box-icon-%1").arg(int(k.icon)));
            },
            QMessageBox::Ok);
        (boxes.*k.show)(test::kTestWait, QStringLiteral("Le destinataire doit être un numéro."), QStringLiteral("Renvoi du poste"));
    }
}

} // namespace
