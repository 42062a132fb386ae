// The sample client in a process of its own, on the program's bus: its control registers
// with the running program, an alerting call fills its boxes and its answer button answers
// the call at the server.
#include "loggedinprogram.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class SampleClient {
public:
    explicit SampleClient(test::ProgramHarness& harness)
    {
        m_process.start(QStringLiteral(SAMPLEDRIVER_PATH), {harness.applicationBusAddress()});
    }
    ~SampleClient()
    {
        send("QUIT");
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    void send(const QString& line)
    {
        m_process.write(line.toUtf8() + '\n');
        m_process.waitForBytesWritten(5000);
    }
    // The next line that starts with beginning, within the time.
    QString waitUntil(const QString& beginning, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QString l = QString::fromUtf8(m_process.readLine()).chopped(1);
                m_seenLines << l;
                if (l.startsWith(beginning))
                    return l;
            }
            m_process.waitForReadyRead(100);
        }
        return QString();
    }
    QString read(const QString& nameText)
    {
        send(QStringLiteral("GET ") + nameText);
        return waitUntil(nameText + u'=').mid(nameText.size() + 1);
    }
    // Polls a box or label until it shows content.
    bool waitForText(const QString& nameText, const QString& content, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (read(nameText) == content)
                return true;
            QDeadlineTimer pause(100);
            m_process.waitForReadyRead(int(pause.remainingTime()));
        }
        return false;
    }
    // A control's place in the window's client area; null when it is hidden or missing.
    QRect place(const QString& nameText)
    {
        send(QStringLiteral("PLACE ") + nameText);
        const QStringList v = waitUntil(nameText + u'=').mid(nameText.size() + 1).split(u',');
        if (v.size() != 5 || v[4] != QLatin1String("1"))
            return {};
        return QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
    }
    QString seenText() const { return m_seenLines.join(u'\n'); }

private:
    QProcess m_process;
    QStringList m_seenLines;
};

// The sample opened on a logged-in program, its link up and a call ringing at the agent.
bool ringing(test::LoggedInProgram& s, SampleClient& e)
{
    if (e.waitUntil(QStringLiteral("LOADED")).isEmpty()) {
        ADD_FAILURE() << qPrintable(e.seenText());
        return false;
    }
    if (!e.waitForText(QStringLiteral("LabEtatLiaisonVyl"), QStringLiteral("Liaison active avec le VYL"))) {
        ADD_FAILURE() << qPrintable(e.seenText());
        return false;
    }
    s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
    if (!e.waitForText(QStringLiteral("AnswerCalldata1"), QStringLiteral("4711"))) {
        ADD_FAILURE() << qPrintable(e.seenText());
        return false;
    }
    return true;
}

TEST(ProgramSampleClient, AnAlertingCallFillsTheBoxesAndItsAnswerReachesTheServer)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        SampleClient e(harness);
        ASSERT_TRUE(ringing(s, e));
        EXPECT_EQ(e.read(QStringLiteral("RedirectCallData")), QStringLiteral("4711"));
        EXPECT_EQ(e.read(QStringLiteral("LabAppellant")), QStringLiteral("0102030405"));
        EXPECT_EQ(e.read(QStringLiteral("LabAppelé")), QStringLiteral("2001"));

        e.send(QStringLiteral("CLICK CdeAnswerCall"));
        EXPECT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());
        EXPECT_FALSE(e.waitUntil(QStringLiteral("CLICKED")).isEmpty());
        EXPECT_FALSE(e.seenText().contains(QStringLiteral("MESSAGE"))) << qPrintable(e.seenText());

        // The window's Quit leaves the program: a call button then shows its error box.
        e.send(QStringLiteral("CLICK Cde_Quit"));
        ASSERT_FALSE(e.waitUntil(QStringLiteral("CLICKED")).isEmpty());
        e.send(QStringLiteral("SET MakeCallData1 2002"));
        e.send(QStringLiteral("CLICK CdeMakeCall"));
        EXPECT_EQ(e.waitUntil(QStringLiteral("MESSAGE")), QStringLiteral("MESSAGE Erreur : FctCsta_MakeCall"));
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    });
}

TEST(ProgramSampleClient, WithoutTheProgramTheLinkLabelStaysAndCallsAreImpossible)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript&) {
        // The program is not started: nobody owns its name on the bus.
        SampleClient e(harness);
        ASSERT_FALSE(e.waitUntil(QStringLiteral("LOADED")).isEmpty()) << qPrintable(e.seenText());
        e.send(QStringLiteral("CLICK CdeAppel"));
        EXPECT_EQ(e.waitUntil(QStringLiteral("MESSAGE")), QStringLiteral("MESSAGE Appel actuellement impossible !!"));
        e.send(QStringLiteral("SET AnswerCalldata1 12"));
        e.send(QStringLiteral("CLICK CdeAnswerCall"));
        EXPECT_EQ(e.waitUntil(QStringLiteral("MESSAGE")), QStringLiteral("MESSAGE Erreur : FctCsta_AnswerCall"));
        EXPECT_EQ(e.read(QStringLiteral("LabEtatLiaisonVyl")), QStringLiteral("Liaison Inactive avec le VYL"));
    });
}

// On a real X server: the sample client with a live link and a ringing call, saved as PNG.
TEST(SampleClientScreen, TheSampleClientIsDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        SampleClient e(harness);
        ASSERT_TRUE(ringing(s, e));
        const QString folder = test::screenshotFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/sample-client.png");
        e.send(QStringLiteral("SHOT ") + file);
        EXPECT_EQ(e.waitUntil(QStringLiteral("SHOT")), QStringLiteral("SHOT done"));
        QImage shot(file);
        ASSERT_FALSE(shot.isNull());
        shot = shot.convertToFormat(QImage::Format_RGB32);
        // The client area of 4260 x 9405 twips holds, from top to bottom, the link's state, the
        // incoming call, the call to a client, the call functions with their boxes, the agent's
        // state with its buttons two by two, and the bottom row.
        EXPECT_EQ(shot.size(), QSize(test::px(4260), test::px(9405)));
        const QStringList column{QStringLiteral("LabEtatLiaisonVyl"),  QStringLiteral("LabAppellant"),
                                 QStringLiteral("LabIdClient"),        QStringLiteral("LabAppelé"),
                                 QStringLiteral("CdeAppel"),           QStringLiteral("LabResultAppel"),
                                 QStringLiteral("CdeMakeCall"),        QStringLiteral("CdeConsultCall"),
                                 QStringLiteral("CdeReconnectCall"),   QStringLiteral("CdeAnswerCall"),
                                 QStringLiteral("CdeClearCall"),       QStringLiteral("CdeTransfertCall"),
                                 QStringLiteral("CdeTransfertData"),   QStringLiteral("CdeHoldCall"),
                                 QStringLiteral("CdeRetrieveCall"),    QStringLiteral("CdeRedirectCall"),
                                 QStringLiteral("Cde_AskSupervisionAgent"), QStringLiteral("LabEtatAgentACD"),
                                 QStringLiteral("CdeAgentDisconnect"), QStringLiteral("CdeAgentPause"),
                                 QStringLiteral("CdePauseAdministrative"), QStringLiteral("CdedStop")};
        int bottom = -1;
        for (const QString& name : column) {
            const QRect r = e.place(name);
            ASSERT_FALSE(r.isNull()) << qPrintable(name) << "\n" << qPrintable(e.seenText());
            EXPECT_TRUE(shot.rect().contains(r)) << qPrintable(name);
            EXPECT_GT(r.top(), bottom) << qPrintable(name) << " under the one before";
            bottom = r.bottom();
        }
        // Side by side: each button before its box, the agent's buttons in pairs.
        const std::pair<const char*, const char*> rows[] = {
            {"CdeAppel", "TelClient"},           {"CdeMakeCall", "MakeCallData1"},
            {"CdeConsultCall", "ConsultCallData1"}, {"CdeReconnectCall", "ReconnectCallData1"},
            {"CdeAnswerCall", "AnswerCalldata1"}, {"CdeClearCall", "ClearCallData1"},
            {"CdeTransfertCall", "TransfertCallData1"}, {"CdeTransfertData", "TransfertData1"},
            {"CdeHoldCall", "HoldCallData"},     {"CdeRetrieveCall", "RetrieveCallData"},
            {"CdeRedirectCall", "RedirectCallData"}, {"RedirectCallData", "RedirectCallDestination"},
            {"CdeAgentDisconnect", "CdeAgentConnect"}, {"CdeAgentPause", "CdeAgentEndPause"},
            {"CdePauseAdministrative", "CdeFinPauseAdministrative"}, {"CdedStop", "Cde_Quit"}};
        for (const auto& [left, right] : rows) {
            const QRect a = e.place(QString::fromUtf8(left));
            const QRect b = e.place(QString::fromUtf8(right));
            ASSERT_FALSE(b.isNull()) << right;
            EXPECT_TRUE(shot.rect().contains(b)) << right;
            EXPECT_LT(a.right(), b.left()) << left << " before " << right;
            EXPECT_LE(std::abs(a.center().y() - b.center().y()), 3) << left << " beside " << right;
        }
        // The live link, the caller and the called number, as text in the window.
        EXPECT_EQ(e.read(QStringLiteral("LabEtatLiaisonVyl")), QStringLiteral("Liaison active avec le VYL"));
        for (const char* shown : {"LabEtatLiaisonVyl", "LabAppellant", "LabAppelé", "CdeAnswerCall", "AnswerCalldata1"})
            EXPECT_TRUE(test::inkIn(shot, e.place(QString::fromUtf8(shown)), qRgb(0, 0, 0))) << shown;
        EXPECT_FALSE(test::inkIn(shot, e.place(QStringLiteral("LabIdClient")).adjusted(2, 2, -2, -2), qRgb(0, 0, 0)))
            << "no client identifier came";
        // Every label and button, the control's own caption too, is drawn whole.
        e.send(QStringLiteral("WHOLE"));
        EXPECT_EQ(e.waitUntil(QStringLiteral("WHOLE")).toStdString(), "WHOLE ok");
    });
}

} // namespace
