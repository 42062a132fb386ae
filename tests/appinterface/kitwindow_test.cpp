// The kit window offscreen: clicks on its controls reach the kit's logic, and it shows the
// kit's state.
#include "kitfixture.h"

#include "appinterface/kitsettings.h"
#include "appinterface/windows/kit.h"
#include "appinterface/windows/kithote.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;
using appinterface::Kit;
using appinterface::KitTraces;
using dalvora::test::KitFixture;
using dalvora::test::kTel1;
using namespace dalvora::appinterface::etatkit;

namespace {

class KitWindow : public ::testing::Test {
protected:
    KitWindow() : f(QByteArray("[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\nNiveau=2\r\n")), kit(f.kit)
    {
        kit.show();
    }
    template <typename T>
    T* child(const char* name)
    {
        T* w = kit.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    KitFixture f;
    Kit kit;
};

TEST_F(KitWindow, SonChargementPrepareLeKit)
{
    EXPECT_TRUE(f.kit.form().KitOuvert());
    EXPECT_EQ(kit.windowTitle(), QStringLiteral("Kit évaluation"));
    EXPECT_EQ(child<QLineEdit>("Tel1")->text(), kTel1);
    EXPECT_EQ(child<QLineEdit>("Tel3")->text(), "102");
    EXPECT_EQ(child<QLineEdit>("SDATel")->text(), "599");
    EXPECT_EQ(child<QLabel>("TelVYL")->text(), "101");
    EXPECT_EQ(child<QWidget>("CdeTel1")->toolTip(), "T1502");
    EXPECT_TRUE(child<QPushButton>("CdeComExt")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeConsult")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeTrfData")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeTransfertAppel")->isVisible());
    EXPECT_EQ(kit.size(), QSize(7875 / 15, 9600 / 15));
}

TEST_F(KitWindow, LesClicsSurLePoste1JouentLAppelant)
{
    clic(child<QWidget>("CdeTel1"));
    ASSERT_EQ(f.decoder.bodies.size(), 1);
    EXPECT_TRUE(f.decoder.bodies[0].startsWith("101|09|1|" + kTel1 + "|599|101|"));
    EXPECT_EQ(f.ligne(1).Etat, kOccupe);
    EXPECT_EQ(child<QWidget>("CdeTel1")->toolTip(), "T1503");

    clic(child<QWidget>("CdeTel1"));
    EXPECT_EQ(f.decoder.bodies.last(), "101|15|1|");
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
}

TEST_F(KitWindow, LePoste2SePresenteAvecLePrefixe)
{
    clic(child<QWidget>("CdeTel2"));
    ASSERT_EQ(f.decoder.bodies.size(), 1);
    EXPECT_TRUE(f.decoder.bodies[0].startsWith("101|09|1|0" + dalvora::test::kTel2 + "|599|"));
}

TEST_F(KitWindow, UnAppuiSansRelacherNAppellePas)
{
    QWidget* tel = child<QWidget>("CdeTel3");
    QTest::mousePress(tel, Qt::LeftButton, {}, tel->rect().center());
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    QTest::mouseRelease(tel, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
}

TEST_F(KitWindow, LeScenarioSuitLesBoutons)
{
    clic(child<QPushButton>("CdeComExt"));
    EXPECT_FALSE(child<QPushButton>("CdeComExt")->isVisible());
    EXPECT_TRUE(child<QPushButton>("CdeConsult")->isVisible());
    clic(child<QPushButton>("CdeConsult"));
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|2|102|101|"});
    EXPECT_TRUE(child<QPushButton>("CdeTrfData")->isVisible());
    f.demande.answer = QStringLiteral("x");
    clic(child<QPushButton>("CdeTrfData"));
    EXPECT_EQ(f.decoder.bodies.last(), "101|18|2|x|");
    clic(child<QPushButton>("CdeTransfertAppel"));
    EXPECT_EQ(f.decoder.bodies.last(), "101|17|2|3|" + kTel1 + "|");
    EXPECT_TRUE(child<QPushButton>("CdeComExt")->isVisible());
    EXPECT_FALSE(child<QPushButton>("CdeTransfertAppel")->isVisible());
}

TEST_F(KitWindow, UnNumeroTapeSuitLaLigne)
{
    QLineEdit* tel2 = child<QLineEdit>("Tel2");
    tel2->clear();
    QTest::keyClicks(tel2, "0388776655");
    EXPECT_EQ(f.ligne(2).Numero, "0388776655");
    f.simuler("01|0388776655|");
    EXPECT_EQ(f.ligne(2).Etat, kSonne);
}

TEST_F(KitWindow, LesDonneesDuTransfertSontDuTexteBrut)
{
    f.simuler("13|1|0600|<b>client</b>|");
    QLabel* lab = child<QLabel>("LabTrfData");
    EXPECT_EQ(lab->textFormat(), Qt::PlainText);
    EXPECT_EQ(lab->text(), "Data: <b>client</b>");
}

TEST_F(KitWindow, LOptionNortel)
{
    clic(child<QCheckBox>("PabxNortel"));
    EXPECT_EQ(f.pabx.TypePABX(), 106);
    EXPECT_EQ(f.settings.LireGestion(foundation::sections::kVyl, appinterface::kitkeys::kPabxNortel), "1");
}

TEST_F(KitWindow, LeBoutonDesTracesChangeLaLargeur)
{
    QToolButton* b = child<QToolButton>("CdeTraceVYL");
    EXPECT_EQ(b->toolTip(), "T1500");
    clic(b);
    EXPECT_EQ(kit.width(), 14595 / 15);
    EXPECT_EQ(b->toolTip(), "T1501");
    clic(b);
    EXPECT_EQ(kit.width(), 7875 / 15);
}

TEST_F(KitWindow, LesListesDeTraces)
{
    f.kit.traces().ajouter(KitTraces::TraceInfoVYL, "haut");
    f.kit.traces().ajouter(KitTraces::TraceVYLInfo, "bas");
    EXPECT_EQ(child<QListWidget>("TraceInfoVYL")->count(), 1);
    EXPECT_EQ(child<QListWidget>("TraceVYLInfo")->item(0)->text(), "bas");
    clic(child<QToolButton>("Cdedeltrace"));
    EXPECT_EQ(child<QListWidget>("TraceInfoVYL")->count(), 0);
    EXPECT_EQ(child<QListWidget>("TraceVYLInfo")->count(), 0);
}

TEST_F(KitWindow, LesBoutonsDEmulation)
{
    clic(child<QPushButton>("Cde_ResultPreview"));
    EXPECT_EQ(f.automate.events, (std::vector<std::pair<int, QString>>{{27, "1|1|1|qualif|"}}));
}

TEST_F(KitWindow, LaFermetureEstRefusee)
{
    EXPECT_FALSE(kit.close());
    EXPECT_TRUE(kit.isVisible());
}

TEST_F(KitWindow, CaptureDEcran)
{
    f.simuler("01|" + kTel1 + "|");
    clic(child<QToolButton>("CdeTraceVYL"));
    f.kit.traces().ajouter(KitTraces::TraceInfoVYL, "01/02/2024  10:00:00  trace");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("kit.png");
    ASSERT_TRUE(kit.grab().save(png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), kit.size() * kit.devicePixelRatio());
    QSet<QRgb> couleurs;
    for (int y = 0; y < image.height() && couleurs.size() < 3; y += 4)
        for (int x = 0; x < image.width(); x += 4)
            couleurs.insert(image.pixel(x, y));
    EXPECT_GT(couleurs.size(), 1);
}

} // namespace

namespace {

TEST(KitHote, CreeLaFenetreUneFoisEtSuitLeJournal)
{
    KitFixture f;
    appinterface::KitHote hote(f.kit);
    EXPECT_EQ(hote.fenetre(), nullptr);
    hote.afficher();
    Kit* premiere = hote.fenetre();
    ASSERT_NE(premiere, nullptr);
    EXPECT_TRUE(premiere->isVisible());
    hote.afficher();
    EXPECT_EQ(hote.fenetre(), premiere);
    f.logs.TraceInfo("vu par le kit");
    f.kit.suiviTraces().lire();
    EXPECT_EQ(premiere->findChild<QListWidget*>("TraceInfoVYL")->count(), 1);
}

} // namespace
