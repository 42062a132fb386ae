// The configuration dialog's window: the agent's edits reach the dialog's controls, a failed
// check keeps the tab, the port box takes four digits only; and under Xvfb each tab is drawn.
#include "foundation/windows/configvylwindow.h"
#include "tests/foundation/configfixture.h"
#include "tests/support/screenshot.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;
using foundation::ConfigVylWindow;
using test::ConfigFixture;

namespace {

template <typename W>
W* child(ConfigVylWindow& w, const char* name)
{
    W* found = w.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(ConfigWindow, EditsReachTheDialogAndAFailedCheckKeepsTheTab)
{
    ConfigFixture f;
    foundation::ConfigVYL& d = f.open();
    ConfigVylWindow w(d, f.stack.texts);
    EXPECT_EQ(w.TabConfig()->currentIndex(), 2);
    w.TabConfig()->setCurrentIndex(0);
    EXPECT_EQ(d.controls.tab, 0);

    auto* port = child<QLineEdit>(w, "NumSocket");
    port->setFocus();
    port->selectAll();
    QTest::keyClick(port, Qt::Key_Backspace);
    QTest::keyClicks(port, QStringLiteral("7a0b0c00"));
    EXPECT_EQ(d.controls.NumSocket, "7000") << "four digits, no letters";
    auto* server = child<QLineEdit>(w, "NameServeur");
    server->selectAll();
    QTest::keyClick(server, Qt::Key_Backspace);
    EXPECT_EQ(d.controls.NameServeur, "");

    w.TabConfig()->setCurrentIndex(3);
    EXPECT_EQ(w.TabConfig()->currentIndex(), 0);
    EXPECT_EQ(f.questions.asked, QStringList(f.error(401)));

    QTest::mouseClick(child<QPushButton>(w, "CdeDéfautSocket"), Qt::LeftButton);
    EXPECT_EQ(server->text(), "CTI");
    EXPECT_EQ(port->text(), "4242");
    w.TabConfig()->setCurrentIndex(1);
    EXPECT_EQ(w.TabConfig()->currentIndex(), 1);

    // Unticking the identification greys the name and code boxes.
    auto* identification = child<QCheckBox>(w, "CheckIdentification");
    auto* name = child<QLineEdit>(w, "NameBoite");
    ASSERT_TRUE(identification->isChecked());
    EXPECT_TRUE(name->isEnabled());
    QTest::mouseClick(identification, Qt::LeftButton);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_FALSE(d.controls.CheckIdentification.ticked);
}

TEST(ConfigWindow, TheTemplateEditorOpensFromTheDetailsButtonOfATemplateKind)
{
    ConfigFixture f;
    foundation::ConfigVYL& d = f.open();
    ConfigVylWindow w(d, f.stack.texts);
    w.show();
    w.TabConfig()->setCurrentIndex(3);
    auto* details = child<QPushButton>(w, "CdeDétails");
    EXPECT_FALSE(details->isVisible());
    d.ListeInterfaceInfo_Click(6);
    ASSERT_TRUE(details->isVisible());
    QTest::mouseClick(details, Qt::LeftButton);
    auto* text = child<QLineEdit>(w, "TxtdetailUrl");
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), f.text(719));
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("crm-card %1"));
    QTest::mouseClick(child<QPushButton>(w, "CdeValiderUrl"), Qt::LeftButton);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(f.stack.folder.read(QStringLiteral("file/gestion.txt")).contains("APPLI_CMDE=crm-card %1\r\n"));
}

TEST(ConfigScreen, EachTabIsDrawn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    ConfigFixture f;
    f.peers.attenteAcd = true;
    f.peers.initConnexion = true;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\nIDENTIFICATION=Oui\r\n[TELEPHONE]\r\nTel=201\r\n"
            "[SOFTWARE\\Velmor\\VYL]\r\nAffAppel=Oui\r\nSonAppelEntrant=Oui\r\nFileSonAppelEntrant=/sons/ring.wav\r\n"
            "AppliInformatique=5\r\nFicheOutlook=Oui\r\n");
    foundation::ConfigVYL& d = f.open();
    d.CdeDetails_Click();
    ConfigVylWindow w(d, f.stack.texts);
    const char* names[] = {"serveur", "identite", "affichage", "fiche", "avertissements", "files"};
    for (int tab = 0; tab < foundation::ConfigVYL::kTabs; ++tab) {
        w.TabConfig()->setCurrentIndex(tab);
        ASSERT_EQ(w.TabConfig()->currentIndex(), tab);
        test::takeScreenshot(&w, QStringLiteral("ConfigVYL-%1-%2").arg(tab).arg(QLatin1String(names[tab])));
    }
    EXPECT_TRUE(f.questions.asked.isEmpty());
}

} // namespace
