// The configuration dialog in the running program: opened from the agent menu, it changes
// the server's port and the extension, closes the link and logs in on the new server; the
// link's loss takes it away; its about and queue-filter buttons open their windows.
#include "loggedinprogram.h"

#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "app/wiring/aboutwiring.h"
#include "app/wiring/configurationwiring.h"
#include "foundation/texts.h"
#include "foundation/windows/frmabout.h"
#include "queues/windows/formfiltreacd.h"
#include "queues/windows/queueviews.h"
#include "tests/support/ctiframes.h"

#include "platform/folders.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QDir>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The second server's port, which the four-digit port box can hold; the tests run in a
// network of their own.
constexpr quint16 kSecondPort = 4687;

foundation::ConfigVylWindow* openDialog(test::ProgramScript& p)
{
    QAction* entry = p.read<QAction*>([&] { return p.windows().connectWindow.action(agent::menu::kMnuConfiguration); });
    if (entry == nullptr) {
        ADD_FAILURE() << "no configuration entry";
        return nullptr;
    }
    p.post([entry] { entry->trigger(); });
    const auto dialog = [&p] { return p.windows().configuration.window(); };
    if (!p.waitFor([&] { return dialog() != nullptr && dialog()->isVisible(); })) {
        ADD_FAILURE() << "the dialog did not open";
        return nullptr;
    }
    return p.read<foundation::ConfigVylWindow*>(dialog);
}

// The agent logged in on the fake server, the dialog open; null (with a failure) otherwise.
foundation::ConfigVylWindow* logInAndOpen(test::LoggedInProgram& s, test::ProgramScript& p)
{
    return s.logIn() ? openDialog(p) : nullptr;
}

// Types into a box of the dialog as the agent would, over its whole text.
void type(test::ProgramScript& p, foundation::ConfigVylWindow* w, const char* box, const QString& text)
{
    p.gui([&] {
        auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(edit, nullptr) << box;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    });
}

void click(test::ProgramScript& p, foundation::ConfigVylWindow* w, const char* button)
{
    QPushButton* b = p.read<QPushButton*>([&] { return w->findChild<QPushButton*>(QString::fromUtf8(button)); });
    ASSERT_NE(b, nullptr) << button;
    p.post([b] { QTest::mouseClick(b, Qt::LeftButton); });
}

void showTab(test::ProgramScript& p, foundation::ConfigVylWindow* w, int tab)
{
    p.gui([&] { w->TabConfig()->setCurrentIndex(tab); });
}

TEST(ProgramConfiguration, ANewPortAndExtensionCloseTheLinkAndTheAgentLogsInOnTheNewServer)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        test::FakeCtiServer second(test::FakeCtiServer::OnPort{kSecondPort});
        ASSERT_EQ(second.port(), kSecondPort) << "the port is taken";
        ASSERT_TRUE(s.logIn());
        foundation::ConfigVylWindow* w = openDialog(p);
        ASSERT_NE(w, nullptr);
        // The first server's port has five digits: the box shows its default.
        EXPECT_EQ(p.read<QString>([&] { return w->findChild<QLineEdit*>("NumSocket")->text(); }), "4242");

        showTab(p, w, 0);
        type(p, w, "NumSocket", QString::number(kSecondPort));
        showTab(p, w, 1);
        type(p, w, "NumTelephone", QStringLiteral("202"));
        // The next log-in takes the stored identity.
        p.gui([&] { QTest::mouseClick(w->findChild<QWidget*>("CheckIdentification"), Qt::LeftButton); });
        EXPECT_TRUE(p.read<bool>([&] { return w->findChild<QWidget*>("NameBoite")->isEnabled(); }));
        click(p, w, "CdeOk");

        EXPECT_TRUE(s.server.waitForClose(10000)) << "the first link stays open";
        ASSERT_TRUE(second.waitForConnection(15000)) << qPrintable(second.lastError());
        const QByteArray login = "0007000003202" + test::ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName())
                                 + "0001000008101@8642";
        ASSERT_TRUE(second.expect(login, 15000)) << qPrintable(second.lastError());
        second.sendFrame(3, test::kAcceptance);
        EXPECT_TRUE(second.expect(test::acceptanceAnswer(), 5000)) << qPrintable(second.lastError());

        const QStringList asked = harness.recordedQuestions().shown();
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_TRUE(asked.last().contains(p.windows().texts.ReadString(394))) << qPrintable(asked.join('\n'));
        const QByteArray station = harness.folder().read(QStringLiteral("file/gestion.txt"));
        EXPECT_TRUE(station.contains("NUMSOCKET=4687\r\n")) << station.constData();
        EXPECT_TRUE(harness.folder().read(QStringLiteral("file/101.txt")).contains("Tel=202\r\n"));
        EXPECT_EQ(p.read<foundation::ConfigVylWindow*>([&] { return p.windows().configuration.window(); }), nullptr);
    });
}

TEST(ProgramConfiguration, TheLossOfTheLinkTakesTheDialogAwayWithoutWritingIt)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        foundation::ConfigVylWindow* w = logInAndOpen(s, p);
        ASSERT_NE(w, nullptr);
        const QByteArray before = harness.folder().read(QStringLiteral("file/gestion.txt"));
        showTab(p, w, 0);
        type(p, w, "NameServeur", QStringLiteral("ailleurs"));
        s.server.closeGracefully();
        EXPECT_TRUE(p.waitFor([&] { return p.windows().configuration.window() == nullptr; }, 10000));
        EXPECT_EQ(harness.folder().read(QStringLiteral("file/gestion.txt")), before);
    });
}

TEST(ProgramConfiguration, TheAboutAndFilterButtonsOpenTheirWindowsAndTheFilterHoldsTheDialog)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        foundation::ConfigVylWindow* w = logInAndOpen(s, p);
        ASSERT_NE(w, nullptr);

        click(p, w, "CdePropos");
        EXPECT_TRUE(p.waitFor([&] {
            const foundation::FrmAbout* about = p.windows().about.window();
            return about != nullptr && about->isVisible();
        }));
        EXPECT_TRUE(p.read<bool>([&] { return w->isVisible(); })) << "the dialog stays";

        // Its button is on the queue tab, which the site's wallboards open.
        QWidget& filter = p.windows().queues.formFiltreAcd();
        p.post([&p] { p.windows().configuration.logic()->CdeFiltre_Click(); });
        EXPECT_TRUE(p.waitFor([&] { return filter.isVisible() && !w->isEnabled(); }));
        const QPoint offset = p.read<QPoint>([&] { return filter.pos() - w->pos(); });
        EXPECT_GT(offset.x(), 0);
        EXPECT_GT(offset.y(), 0);
        QPushButton* quit = p.read<QPushButton*>([&] { return p.windows().queues.formFiltreAcd().Cde_Quit(); });
        p.post([quit] { QTest::mouseClick(quit, Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] { return !filter.isVisible() && w->isEnabled(); }));

        click(p, w, "CdeAnnuler");
        EXPECT_TRUE(p.waitFor([&] { return p.windows().configuration.window() == nullptr; }));
    });
}

// The CRM link chosen at OK is put in force and prepared: the contact books open.
TEST(ProgramConfiguration, TheCrmLinkChosenAtOkIsPrepared)
{
    test::ProgramHarness harness;
    const QString books = harness.folder().filePath(QStringLiteral("contacts"));
    ASSERT_TRUE(QDir().mkpath(books + QStringLiteral("/Contacts")));
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "[OUTLOOK]\r\nDossierContacts=" + books.toUtf8() + "\r\n");
        foundation::ConfigVylWindow* w = logInAndOpen(s, p);
        ASSERT_NE(w, nullptr);
        p.gui([&] { p.windows().configuration.logic()->ListeInterfaceInfo_Click(1); });
        click(p, w, "CdeOk");
        const auto trace = [&] { return QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log"))); };
        EXPECT_TRUE(p.waitFor([&] { return trace().contains("TROulook :  OutLookApp is nothing \r\n"); }))
            << qPrintable(trace().right(600));
        // The books answered: the kind stays stored for the next start.
        EXPECT_TRUE(harness.folder().read(QStringLiteral("file/101.txt")).contains("AppliInformatique=1\r\n"));
        EXPECT_TRUE(s.server.expectSilence(200)) << "no reconnection";
    });
}

} // namespace
