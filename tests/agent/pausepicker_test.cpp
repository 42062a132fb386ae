#include "tests/support/statusbarfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using agent::OrdreTri;

namespace {

class PausePickerTest : public ::testing::Test, protected test::StatusBarFixture {
protected:
    void liste(int n)
    {
        for (int i = 1; i <= n; ++i)
            reasons.AjouterMotif(i, 100 + i, QStringLiteral("Motif %1").arg(i));
        reasons.FinListe();
    }
    void ecrire(const QString& key, const QString& value)
    {
        f.settings.EcrireParam(foundation::sections::kVyl, key, value);
    }
    QString lire(const QString& key) const { return f.settings.LireParam(foundation::sections::kVyl, key); }
};

TEST_F(PausePickerTest, FillsItselfWhenTheListIsCompleteSizedByTheNumberOfReasons)
{
    const struct {
        int reasons;
        int height;
    } cases[] = {{2, 750}, {9, 2850}, {10, 3000}, {25, 3000}};
    for (const auto& c : cases) {
        liste(c.reasons);
        EXPECT_EQ(picker.lignes().size(), size_t(c.reasons));
        EXPECT_EQ(picker.hauteur(), c.height) << c.reasons;
        EXPECT_EQ(picker.largeur(), agent::PausePicker::kLargeurDesign);
        EXPECT_EQ(picker.grille(), QRect(0, 100, picker.largeur() - 100, c.height - 100));
    }
    EXPECT_EQ(picker.lignes().at(1).numero, 2);
    EXPECT_EQ(picker.lignes().at(1).libelle, QStringLiteral("Motif 2"));
    EXPECT_EQ(picker.lignes().at(1).code, QStringLiteral("102"));
}

TEST_F(PausePickerTest, SavedSizeSortAndWidthsComeBack)
{
    ecrire(QStringLiteral("ListePause_L"), QStringLiteral("4500"));
    ecrire(QStringLiteral("ListePause_H"), QStringLiteral("2400"));
    ecrire(QStringLiteral("ListePause_ordre_col"), QStringLiteral("2"));
    ecrire(QStringLiteral("ListePause_ordre"), QStringLiteral("asc"));
    ecrire(QStringLiteral("ListePause_col1_L"), QStringLiteral("2"));   // not above 2: ignored
    ecrire(QStringLiteral("ListePause_col2_L"), QStringLiteral("1800.5"));
    liste(3);
    EXPECT_EQ(picker.largeur(), 4500);
    EXPECT_EQ(picker.hauteur(), 2400);
    EXPECT_EQ(picker.grille(), QRect(0, 100, 4400, 2300));
    EXPECT_EQ(picker.colonneTri(), 2);
    EXPECT_EQ(picker.ordreTri(), OrdreTri::Croissant);
    EXPECT_EQ(picker.largeurColonne(1), 0);
    EXPECT_EQ(picker.largeurColonne(2), 1800.5);

    ecrire(QStringLiteral("ListePause_ordre"), QStringLiteral("ASC"));
    ecrire(QStringLiteral("ListePause_col2_L"), QStringLiteral("2")); // not above 2: ignored as well
    liste(3);
    EXPECT_EQ(picker.ordreTri(), OrdreTri::Decroissant);
    EXPECT_EQ(picker.largeurColonne(2), 0);
}

TEST_F(PausePickerTest, EachHeaderClickFlipsTheOrderWhicheverColumn)
{
    liste(3);
    QSignalSpy tri(&picker, &agent::PausePicker::triDemande);
    const struct {
        int colonne;
        bool croissant;
        const char* ordre;
    } clicks[] = {{1, false, "desc"}, {1, true, "asc"}, {3, false, "desc"}, {2, true, "asc"}};
    for (const auto& c : clicks) {
        picker.CliquerEntete(c.colonne);
        ASSERT_FALSE(tri.isEmpty());
        const QList<QVariant> args = tri.takeFirst();
        EXPECT_EQ(args.at(0).toInt(), c.colonne);
        EXPECT_EQ(args.at(1).toBool(), c.croissant);
        EXPECT_EQ(lire(QStringLiteral("ListePause_ordre")), QLatin1String(c.ordre));
        EXPECT_EQ(lire(QStringLiteral("ListePause_ordre_col")), QString::number(c.colonne));
    }
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(PausePickerTest, APickSendsTheReasonByState)
{
    liste(2);
    const struct {
        qint32 state;
        QStringList frames;
        bool blinkMeeting;
    } cases[] = {
        {6, {"010500000612345|"}, true}, {1, {"010500000612345|"}, true}, {4, {"010500000612345|"}, true},
        {7, {"010500000612345|"}, false}, {8, {}, false}, {3, {}, false}, {0, {}, false},
    };
    for (const auto& c : cases) {
        etatServeur(c.state);
        bar.icons().setBlink(0, true);
        picker.Afficher(QPoint(5000, 5000));
        picker.Choisir(QStringLiteral("Formation"), QStringLiteral("12345"));
        EXPECT_EQ(frames(), c.frames) << c.state;
        EXPECT_EQ(bar.icons().blinkActive(1), c.blinkMeeting) << c.state;
        EXPECT_EQ(bar.icons().blinkActive(0), !c.blinkMeeting) << c.state;
        EXPECT_EQ(frm.MotifPauseEnCours(), QStringLiteral("Formation"));
        EXPECT_FALSE(picker.isVisible());
        frm.setMotifPauseEnCours(QString());
        frm.setAgentACD(c.state == 1 ? 2 : 1);
    }
}

TEST_F(PausePickerTest, ResizeIsSavedOnlyWhileShown)
{
    liste(3);
    picker.Redimensionner(5000, 4000);
    EXPECT_TRUE(lire(QStringLiteral("ListePause_L")).isEmpty());
    EXPECT_EQ(picker.largeur(), agent::PausePicker::kLargeurDesign);
    picker.Afficher(QPoint(100, 100));
    EXPECT_EQ(picker.position(), QPoint(0, 0)); // kept inside the top and left edges
    picker.Redimensionner(5000, 4000);
    EXPECT_EQ(lire(QStringLiteral("ListePause_L")), QStringLiteral("5000"));
    EXPECT_EQ(lire(QStringLiteral("ListePause_H")), QStringLiteral("4000"));
    EXPECT_EQ(picker.grille(), QRect(0, 100, 4900, 3800));
    picker.ColonneRedimensionnee(2, 2250);
    EXPECT_EQ(lire(QStringLiteral("ListePause_col2_L")), QStringLiteral("2250"));
    picker.Afficher(QPoint(9000, 8000));
    EXPECT_EQ(picker.position(), QPoint(6500, 6000));
}

TEST_F(PausePickerTest, ServerIndexesOutOfRangeAreDropped)
{
    EXPECT_FALSE(reasons.AjouterMotif(0, 1, QStringLiteral("x")));
    EXPECT_FALSE(reasons.AjouterMotif(agent::PauseReasons::kMaxIndex + 1, 1, QStringLiteral("x")));
    EXPECT_TRUE(reasons.AjouterMotif(3, 7, QStringLiteral("trois")));
    reasons.FinListe();
    EXPECT_EQ(reasons.NbMotifsPause(), 3);
    EXPECT_EQ(picker.lignes().at(2).libelle, QStringLiteral("trois"));
    EXPECT_TRUE(picker.lignes().at(0).libelle.isEmpty());
}

} // namespace
