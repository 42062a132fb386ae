// The identification window: its pre-fill from the settings and the start parameters, the
// name search, the refusals of the validation, the automatic start, the agent's close, and
// the window over it driven offscreen.
#include "foundation/durations.h"
#include "foundation/utilisateur.h"
#include "foundation/windows/utilisateurwindow.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationstack.h"
#include "tests/support/screenshot.h"
#include "tests/support/scriptedquestions.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora;
using foundation::Utilisateur;

namespace {

// The usual name search compares nameText; with the protocol flag set it compares fullName. A hit
// puts mailboxNumber into the mailbox field.
struct Subscriber {
    QString mailboxNumber;
    QString nameText;
    QString fullName;
};

// Tests fill the public fields directly. The at() calls throw on an index outside the list, so a
// search running past NbAbonnes would show up at once.
class Context final : public foundation::UtilisateurContext {
public:
    qint16 TypePABX() const override { return pabx; }
    int Niveau_Configuration() const override { return level; }
    bool Flag_ProtocoleTexte() const override { return content; }
    qsizetype NbAbonnes() const override { return subscriberList.size(); }
    QString NomAbonne(qsizetype i) const override { return subscriberList.at(i).nameText; }
    QString NomCompletAbonne(qsizetype i) const override { return subscriberList.at(i).fullName; }
    QString BoiteAbonne(qsizetype i) const override { return subscriberList.at(i).mailboxNumber; }

    qint16 pabx = 100;
    int level = 2;
    bool content = false;
    std::vector<Subscriber> subscriberList;
};

// Notes the steps in order instead of carrying them out. endProgram returns here, so the test goes
// on after it.
class Closing final : public foundation::UtilisateurClosing {
public:
    void EnvoyerEvtVYLQuit() override { steps << QStringLiteral("event 17"); }
    void closeCtiSocket() override { steps << QStringLiteral("socket closed"); }
    void endProgram() override { steps << QStringLiteral("end"); }
    QStringList steps;
};

struct Fixture {
    explicit Fixture(const QByteArray& gestion = "[CONNEXION]\r\nNAMEBV=4321\r\n[TELEPHONE]\r\nTel=2001\r\nLineName=L7\r\n")
        : stack(gestion)
    {
        // The text files must be in the folder before loadAtStart is called.
        stack.folder.write(QStringLiteral("VYL.lg"), test::readAll(test::sourceDir() + "/data/ship/VYL.lg"));
        stack.folder.write(QStringLiteral("language.txt"),
                           test::readAll(test::sourceDir() + "/data/ship/language.txt"));
        stack.texts.loadAtStart();
        // Short delays, set before window() creates the logic. The automatic start still needs a
        // running event loop, so the tests wait for a signal.
        durations.identificationAutoStart = 10;
        durations.identificationQuitPause = 20;
    }
    // Creates the logic on first use, so a test can set context and start beforehand; later calls
    // give the same object. Calling load is left to the test, because a signal spy may have to be
    // connected before it.
    Utilisateur& window()
    {
        if (!logic)
            logic = std::make_unique<Utilisateur>(Utilisateur::Services{stack.settings, stack.logs, stack.texts,
                                                                        questions, durations, context, closing, start});
        return *logic;
    }
    QString trace() const { return QString::fromLatin1(test::readAll(stack.folder.filePath("InfoVyl_.log"))); }
    QString text(int n) const { return stack.texts.ReadString(n); }

    test::FoundationStack stack;
    test::ScriptedQuestions questions{u'/'};
    foundation::Durations durations;
    Context context;
    Closing closing;
    foundation::StartParameters start;
    // Declared last and so destroyed first, while the services and parameters it was given still
    // exist.
    std::unique_ptr<Utilisateur> logic;
};

} // namespace

TEST(Utilisateur, PrefillsFromTheActiveSettingsFile)
{
    Fixture f;
    Utilisateur& w = f.window();
    w.load();
    EXPECT_EQ(w.NameBv(), "4321");
    EXPECT_EQ(w.NumtelAgent(), "2001");
    // The line name is filled from the settings even though its box is hidden for this model.
    EXPECT_EQ(w.TxtLineName(), "L7");
    EXPECT_TRUE(w.MotPasse().isEmpty());
    EXPECT_FALSE(w.lineNameVisible());
    EXPECT_TRUE(w.numtelAgentEnabled());
    EXPECT_FALSE(w.autoStartPending());
    const QString trace = f.trace();
    EXPECT_TRUE(trace.contains(" NameBv_Change: 4321")) << qPrintable(trace);
    EXPECT_TRUE(trace.contains(" VYL Client - Serveur  : V19.6")) << qPrintable(trace);
    EXPECT_TRUE(trace.contains(" Form utilisateur 2 : 4321-2001")) << qPrintable(trace);
}

TEST(Utilisateur, StartParametersReplaceTheStoredFieldsAndTheCodeIsNeverTraced)
{
    Fixture f;
    f.start = {QStringLiteral("777"), QString(), QStringLiteral("s3cr3t"), QString(), QStringLiteral("LX")};
    Utilisateur& w = f.window();
    w.load();
    EXPECT_EQ(w.NameBv(), "777");
    EXPECT_EQ(w.NumtelAgent(), "2001"); // an empty parameter leaves its field
    EXPECT_EQ(w.MotPasse(), "s3cr3t");
    EXPECT_EQ(w.TxtLineName(), "LX");
    EXPECT_FALSE(f.trace().contains("s3cr3t"));
}

// The start parameters count only if the mailbox or the extension is given. Here both are empty,
// so the code, the line name and even START are ignored.
TEST(Utilisateur, WithoutMailboxAndExtensionTheStartParametersAreIgnored)
{
    Fixture f;
    f.start = {QString(), QString(), QStringLiteral("code"), QStringLiteral("START"), QStringLiteral("LX")};
    Utilisateur& w = f.window();
    w.load();
    EXPECT_TRUE(w.MotPasse().isEmpty());
    EXPECT_EQ(w.TxtLineName(), "L7");
    EXPECT_FALSE(w.autoStartPending());
    EXPECT_EQ(f.start.startFlag, "START"); // the flag stays as it was
}

// load clears the flag and only arms a timer; the validation runs later from the event loop, which
// wait() turns. That is why validated() is still false right after load. The flag works in small
// letters as well as in capitals.
TEST(Utilisateur, StartFlagInLowerCaseValidatesTheWindowAfterItOpens)
{
    Fixture f;
    f.start = {QStringLiteral("555"), QString(), QString(), QStringLiteral("start"), QString()};
    Utilisateur& w = f.window();
    QSignalSpy hidden(&w, &Utilisateur::hideRequested);
    w.load();
    EXPECT_TRUE(f.start.startFlag.isEmpty());
    EXPECT_TRUE(w.autoStartPending());
    EXPECT_FALSE(w.validated());
    ASSERT_TRUE(hidden.wait(2000));
    EXPECT_TRUE(w.validated());
    EXPECT_EQ(w.NameBv(), "555");
}

// Neither the settings nor the parameters give a line name, and model 106 requires one, so the
// automatic validation is refused just like a click: text 693 is shown and the focus goes to the
// line box.
TEST(Utilisateur, AutomaticStartOnTheNortelModelWithoutLineNameWaitsForTheAgent)
{
    Fixture f("[CONNEXION]\r\nNAMEBV=4321\r\n");
    f.context.pabx = 106;
    f.start = {QStringLiteral("555"), QStringLiteral("2002"), QString(), QStringLiteral("START"), QString()};
    Utilisateur& w = f.window();
    QSignalSpy focus(&w, &Utilisateur::focusRequested);
    w.load();
    EXPECT_TRUE(w.lineNameVisible());
    ASSERT_TRUE(focus.wait(2000));
    EXPECT_FALSE(w.validated());
    EXPECT_EQ(f.questions.asked, QStringList{f.text(100) + "/" + f.text(693)});
    EXPECT_EQ(focus.at(0).at(0).value<Utilisateur::Field>(), Utilisateur::Field::TxtLineName);
    // The timer fires once only.
    EXPECT_FALSE(w.autoStartPending());
}

// The focus field counts only for refused cases; when text is 0 the test returns before looking at
// it.
struct Refusal {
    const char* name;
    qint16 pabx;
    const char* nameBv;
    const char* lineName;
    int text; // 0: validated
    Utilisateur::Field focus;
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

// A blank mailbox is refused on both models tried, a blank line name only on model 106; blanks
// alone count as empty. The settings are empty here, so no row has an extension, and that does not
// stop the validation.
TEST_P(Refusals, ValidationChecksTheMailboxAndTheNortelLineOnly)
{
    const Refusal& c = GetParam();
    Fixture f("");
    f.context.pabx = c.pabx;
    Utilisateur& w = f.window();
    w.load();
    w.setNameBv(QString::fromUtf8(c.nameBv));
    w.setTxtLineName(QString::fromUtf8(c.lineName));
    QSignalSpy focus(&w, &Utilisateur::focusRequested);
    QSignalSpy hidden(&w, &Utilisateur::hideRequested);
    const bool ok = w.CdeOk_Click();
    EXPECT_EQ(ok, c.text == 0);
    EXPECT_EQ(w.validated(), ok);
    EXPECT_EQ(hidden.count(), ok ? 1 : 0);
    if (ok) {
        EXPECT_TRUE(f.questions.asked.isEmpty());
        return;
    }
    EXPECT_EQ(f.questions.asked, QStringList{f.text(100) + "/" + f.text(c.text)});
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).value<Utilisateur::Field>(), c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Utilisateur, Refusals,
    ::testing::Values(Refusal{"EmptyMailbox", 100, "", "", 384, Utilisateur::Field::NameBv},
                      Refusal{"BlankMailbox", 106, "   ", "L1", 384, Utilisateur::Field::NameBv},
                      Refusal{"NortelWithoutLine", 106, "12", "  ", 693, Utilisateur::Field::TxtLineName},
                      Refusal{"NortelWithLine", 106, "12", "L1", 0, Utilisateur::Field::NameBv},
                      Refusal{"OtherModelWithoutLine", 104, "12", "", 0, Utilisateur::Field::NameBv}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Utilisateur, BelowTheAdministratorLevelTheExtensionIsLocked)
{
    Fixture f;
    // The fixture's level 2 leaves the box enabled; level 1 locks it, while the stored extension
    // is still filled in.
    f.context.level = 1;
    Utilisateur& w = f.window();
    w.load();
    EXPECT_FALSE(w.numtelAgentEnabled());
    EXPECT_EQ(w.NumtelAgent(), "2001");
    EXPECT_TRUE(f.trace().contains(" Form utilisateur niveau de configuration pas administrateur"));
}

// Windows adds -Embedding to the command line of a program it starts as a COM server, so the word
// can arrive as the first parameter. It is not kept as a mailbox: both boxes end up with their
// stored values.
TEST(Utilisateur, AnActivationArgumentInTheBoxesIsReadAgainFromTheSettings)
{
    Fixture f;
    f.start = {QStringLiteral("-Embedding"), QString(), QString(), QString(), QString()};
    Utilisateur& w = f.window();
    w.load();
    EXPECT_EQ(w.NameBv(), "4321");
    EXPECT_EQ(w.NumtelAgent(), "2001");
}

// The search acts only on exactly one match. "martin" equals one name in full but is also part of
// MARTINEZ, so it has two matches and the earlier result stays. Three letters such as "pon" are
// enough to search; " ma " is trimmed to two, which is too short.
TEST(Utilisateur, NameSearchFindsOneSubscriberAnywhereInTheNameWhateverTheCase)
{
    Fixture f("");
    f.context.subscriberList = {{"101", "DUPONT", "Dupont Jean"}, {"102", "MARTIN", "Martin Paul"},
                         {"103", "MARTINEZ", "Martinez Ana"}};
    Utilisateur& w = f.window();
    w.load();
    w.setNameUser(QStringLiteral("pon"));
    EXPECT_EQ(w.NameBv(), "101");
    EXPECT_EQ(w.NameUserIdentifie(), "DUPONT");
    // Two subscribers match: nothing changes.
    w.setNameUser(QStringLiteral("martin"));
    EXPECT_EQ(w.NameBv(), "101");
    EXPECT_EQ(w.NameUserIdentifie(), "DUPONT");
    w.setNameUser(QStringLiteral("tinez"));
    EXPECT_EQ(w.NameBv(), "103");
    EXPECT_EQ(w.NameUserIdentifie(), "MARTINEZ");
    // Two letters between blanks count as two: the found name goes, the mailbox stays.
    w.setNameUser(QStringLiteral(" ma "));
    EXPECT_TRUE(w.NameUserIdentifie().isEmpty());
    EXPECT_EQ(w.NameBv(), "103");
    EXPECT_TRUE(f.trace().contains(" NameBv_Change: 103"));
}

TEST(Utilisateur, TextStyleSearchComparesTheDisplayName)
{
    Fixture f("");
    f.context.content = true;
    f.context.subscriberList = {{"101", "DUPONT", "Dupont Jean"}, {"102", "DURAND", "Durand Paul"}};
    Utilisateur& w = f.window();
    w.load();
    // "paul" occurs in the display name but not in DURAND, so the hit proves which text was
    // compared. The found name is then the display name too.
    w.setNameUser(QStringLiteral("paul"));
    EXPECT_EQ(w.NameBv(), "102");
    EXPECT_EQ(w.NameUserIdentifie(), "Durand Paul");
}

TEST(Utilisateur, NameSearchOverTenThousandSubscribersStaysInstant)
{
    Fixture f("");
    for (int i = 0; i < 10000; ++i)
        f.context.subscriberList.push_back(
            {QString::number(10000 + i), QStringLiteral("AGENT%1").arg(i, 5, 10, QLatin1Char('0')), QString()});
    Utilisateur& w = f.window();
    w.load();
    QElapsedTimer timer;
    timer.start();
    // Every key press of a name typed letter by letter.
    const QString typed = QStringLiteral("agent09876");
    // Each longer prefix is a new search. Up to "agent0987" at least ten names match, so the
    // mailbox stays; the last digit leaves AGENT09876 alone, whose number is 10000 + 9876 = 19876.
    // The time limit covers all ten calls together.
    for (int n = 1; n <= typed.size(); ++n)
        w.setNameUser(typed.left(n));
    EXPECT_LT(timer.elapsed(), 500);
    EXPECT_EQ(w.NameBv(), "19876");
}

TEST(Utilisateur, ClosingByTheAgentSendsTheQuitEventClosesTheSocketThenEnds)
{
    Fixture f;
    Utilisateur& w = f.window();
    w.load();
    // All three steps are done when the call returns; the test does not have to run the event loop
    // for them.
    w.closedByAgent();
    EXPECT_EQ(f.closing.steps, (QStringList{"event 17", "socket closed", "end"}));
}

TEST(UtilisateurWindow, TheWindowDrivesItsLogicAndEnterValidatesFromThreeBoxes)
{
    Fixture f("[CONNEXION]\r\nNAMEBV=\r\n");
    Utilisateur& w = f.window();
    foundation::UtilisateurWindow window(w, f.stack.texts);
    w.load();
    EXPECT_EQ(window.windowTitle(), f.text(1083));
    // isVisibleTo gives a useful answer even before the window itself is shown.
    EXPECT_FALSE(window.TxtLineName().isVisibleTo(&window));
    EXPECT_EQ(window.MotPasse().echoMode(), QLineEdit::Password);
    EXPECT_EQ(window.NumtelAgent().maxLength(), 8);
    window.show();
    QTest::keyClicks(&window.NameBv(), "889");
    QTest::keyClicks(&window.MotPasse(), "1234");
    // The ninth digit is stopped by the length limit of the box, so the logic receives 12345678.
    QTest::keyClicks(&window.NumtelAgent(), "123456789");
    EXPECT_EQ(w.NameBv(), "889");
    EXPECT_EQ(w.MotPasse(), "1234");
    EXPECT_EQ(w.NumtelAgent(), "12345678");
    // Enter in the name search does not validate.
    QTest::keyClick(&window.NameUser(), Qt::Key_Return);
    EXPECT_FALSE(w.validated());
    EXPECT_TRUE(window.isVisible());
    // Enter in this box validates the logic, which in turn hides the window and ends the dialog as
    // accepted.
    QTest::keyClick(&window.MotPasse(), Qt::Key_Return);
    EXPECT_TRUE(w.validated());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(UtilisateurWindow, TheNortelModelShowsTheLineNameBoxes)
{
    Fixture f;
    Utilisateur& w = f.window();
    foundation::UtilisateurWindow window(w, f.stack.texts);
    w.load();
    EXPECT_FALSE(window.LabLineName().isVisibleTo(&window));
    // The model is still 100, so the boxes appear through this call alone; label and box are shown
    // together.
    w.showLineName();
    EXPECT_TRUE(window.LabLineName().isVisibleTo(&window));
    EXPECT_TRUE(window.TxtLineName().isVisibleTo(&window));
    EXPECT_EQ(window.TxtLineName().text(), "L7");
}

TEST(UtilisateurWindow, OnlyTheAgentsCloseEndsTheProgram)
{
    Fixture f;
    Utilisateur& w = f.window();
    foundation::UtilisateurWindow window(w, f.stack.texts);
    w.load();
    window.show();
    // Escape is not a way out.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    // unload hides the window without the closing steps, whereas close() below counts as the
    // agent's own exit and runs them. Code that only wants the window gone must use unload, or the
    // program would end.
    window.unload();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(f.closing.steps.isEmpty());
    window.show();
    window.close();
    EXPECT_EQ(f.closing.steps, (QStringList{"event 17", "socket closed", "end"}));
    EXPECT_FALSE(w.validated());
}

// On a real X server: the identification window with the Nortel line box, grabbed from the
// screen and saved as PNG; its grey bands darken from top to bottom.
TEST(IdentificationScreen, TheWindowIsDrawnWithItsGreyBands)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    Fixture f;
    f.context.pabx = 106;
    f.context.subscriberList = {{"4321", "DUPONT", "Dupont Jean"}};
    Utilisateur& w = f.window();
    foundation::UtilisateurWindow window(w, f.stack.texts);
    w.load();
    w.setNameUser(QStringLiteral("dupo"));
    w.setMotPasse(QStringLiteral("1234"));
    // The values were set in the logic and not typed into the boxes, so the signal is sent by hand
    // to let the window take them over before the grab.
    Q_EMIT w.changed();
    const QImage shot = test::takeScreenshot(&window, QStringLiteral("identification"));
    ASSERT_FALSE(shot.isNull());
    // Two pixels near the left edge, one close to the top and one close to the bottom. qGray runs
    // from 0 to 255, and a higher value is lighter.
    const int top = qGray(shot.pixel(2, 2));
    const int bottom = qGray(shot.pixel(2, shot.height() - 3));
    EXPECT_GT(top, bottom);
    EXPECT_GE(top, 240);
    EXPECT_EQ(window.NameUserIdentifie().text(), "DUPONT");
    EXPECT_TRUE(window.TxtLineName().isVisible());
    // The fields top to bottom, each with its label in front; the line name shown for PBX 106.
    const foundation::Texts& texts = f.stack.texts;
    const std::pair<QWidget*, int> rows[] = {{&window.NameUser(), 1087},    {&window.NameBv(), 1083},
                                             {&window.MotPasse(), 1084},    {&window.NumtelAgent(), 1086},
                                             {&window.TxtLineName(), 692}};
    // Starts below zero so that a first field at position 0 would pass; after that each field must
    // lie lower than the one before.
    int above = -1;
    for (const auto& [field, text] : rows) {
        EXPECT_GT(field->y(), above) << text;
        above = field->y();
        // When no label is found, only the label checks are skipped; the order of the fields is
        // still tested.
        if (QWidget* label = test::readingText(window, texts.ReadString(text))) {
            EXPECT_TRUE(test::showsText(shot, label, texts.ReadString(text)));
            EXPECT_LT(label->x(), field->x()) << text;
            // The vertical centres are compared, within 4 pixels, because a label and its box can
            // differ in height.
            EXPECT_NEAR(label->geometry().center().y(), field->geometry().center().y(), 4) << text;
        }
    }
    EXPECT_TRUE(test::showsText(shot, &window.NameUser(), QStringLiteral("dupo")));
    EXPECT_TRUE(test::showsText(shot, &window.NameUserIdentifie(), QStringLiteral("DUPONT")));
    // The box shows mask characters instead of 1234, so the check looks only for black pixels
    // inside it.
    EXPECT_TRUE(test::inkIn(shot, test::placeIn(&window.MotPasse()), qRgb(0, 0, 0))) << "the masked code";
    EXPECT_TRUE(test::showsText(shot, &window.CdeOk(), texts.ReadString(10)));
    // After the loop, above still holds the position of the last field, the line name.
    EXPECT_GT(window.CdeOk().y(), above);
}
