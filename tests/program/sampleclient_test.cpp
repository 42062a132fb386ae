// The sample client in a process of its own, on the program's bus: its control registers
// with the running program, an alerting call fills its boxes and its answer button answers
// the call at the server.
#include "loggedinprogram.h"
#include "tests/support/testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class Echantillon {
public:
    explicit Echantillon(test::ProgramHarness& harness)
    {
        m_process.start(QStringLiteral(SAMPLEDRIVER_PATH), {harness.applicationBusAddress()});
    }
    ~Echantillon()
    {
        envoyer("QUIT");
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    void envoyer(const QString& ligne)
    {
        m_process.write(ligne.toUtf8() + '\n');
        m_process.waitForBytesWritten(5000);
    }
    // The next line that starts with debut, within the time.
    QString attendre(const QString& debut, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QString l = QString::fromUtf8(m_process.readLine()).chopped(1);
                m_vu << l;
                if (l.startsWith(debut))
                    return l;
            }
            m_process.waitForReadyRead(100);
        }
        return QString();
    }
    QString lire(const QString& nom)
    {
        envoyer(QStringLiteral("GET ") + nom);
        return attendre(nom + u'=').mid(nom.size() + 1);
    }
    // Polls a box or label until it shows texte.
    bool attendreTexte(const QString& nom, const QString& texte, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (lire(nom) == texte)
                return true;
            QDeadlineTimer pause(100);
            m_process.waitForReadyRead(int(pause.remainingTime()));
        }
        return false;
    }
    QString vu() const { return m_vu.join(u'\n'); }

private:
    QProcess m_process;
    QStringList m_vu;
};

// The sample opened on a logged-in program, its link up and a call ringing at the agent.
bool sonnerie(test::LoggedInProgram& s, Echantillon& e)
{
    if (e.attendre(QStringLiteral("LOADED")).isEmpty()) {
        ADD_FAILURE() << qPrintable(e.vu());
        return false;
    }
    if (!e.attendreTexte(QStringLiteral("LabEtatLiaisonVyl"), QStringLiteral("Liaison active avec le VYL"))) {
        ADD_FAILURE() << qPrintable(e.vu());
        return false;
    }
    s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
    if (!e.attendreTexte(QStringLiteral("AnswerCalldata1"), QStringLiteral("4711"))) {
        ADD_FAILURE() << qPrintable(e.vu());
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
        Echantillon e(harness);
        ASSERT_TRUE(sonnerie(s, e));
        EXPECT_EQ(e.lire(QStringLiteral("RedirectCallData")), QStringLiteral("4711"));
        EXPECT_EQ(e.lire(QStringLiteral("LabAppellant")), QStringLiteral("0102030405"));
        EXPECT_EQ(e.lire(QStringLiteral("LabAppelé")), QStringLiteral("2001"));

        e.envoyer(QStringLiteral("CLICK CdeAnswerCall"));
        EXPECT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());
        EXPECT_FALSE(e.attendre(QStringLiteral("CLICKED")).isEmpty());
        EXPECT_FALSE(e.vu().contains(QStringLiteral("MESSAGE"))) << qPrintable(e.vu());

        // The window's Quit leaves the program: a call button then shows its error box.
        e.envoyer(QStringLiteral("CLICK Cde_Quit"));
        ASSERT_FALSE(e.attendre(QStringLiteral("CLICKED")).isEmpty());
        e.envoyer(QStringLiteral("SET MakeCallData1 2002"));
        e.envoyer(QStringLiteral("CLICK CdeMakeCall"));
        EXPECT_EQ(e.attendre(QStringLiteral("MESSAGE")), QStringLiteral("MESSAGE Erreur : FctCsta_MakeCall"));
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    });
}

TEST(ProgramSampleClient, WithoutTheProgramTheLinkLabelStaysAndCallsAreImpossible)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript&) {
        // The program is not started: nobody owns its name on the bus.
        Echantillon e(harness);
        ASSERT_FALSE(e.attendre(QStringLiteral("LOADED")).isEmpty()) << qPrintable(e.vu());
        e.envoyer(QStringLiteral("CLICK CdeAppel"));
        EXPECT_EQ(e.attendre(QStringLiteral("MESSAGE")), QStringLiteral("MESSAGE Appel actuellement impossible !!"));
        e.envoyer(QStringLiteral("SET AnswerCalldata1 12"));
        e.envoyer(QStringLiteral("CLICK CdeAnswerCall"));
        EXPECT_EQ(e.attendre(QStringLiteral("MESSAGE")), QStringLiteral("MESSAGE Erreur : FctCsta_AnswerCall"));
        EXPECT_EQ(e.lire(QStringLiteral("LabEtatLiaisonVyl")), QStringLiteral("Liaison Inactive avec le VYL"));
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
        Echantillon e(harness);
        ASSERT_TRUE(sonnerie(s, e));
        const QString folder = QDir::cleanPath(test::binDir() + QStringLiteral("/../screenshots"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/sample-client.png");
        e.envoyer(QStringLiteral("SHOT ") + file);
        EXPECT_EQ(e.attendre(QStringLiteral("SHOT")), QStringLiteral("SHOT done"));
        QImage shot(file);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GE(shot.width(), 280);
        std::printf("screenshot in %s: %dx%d\n", qPrintable(file), shot.width(), shot.height());
    });
}

} // namespace
