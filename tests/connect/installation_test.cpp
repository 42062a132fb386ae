/*
 * Checks the installation form by filling its fields in code and calling CdeOk_Click, with the
 * harness lending its settings, texts and question recorder and no login being run. A click first
 * checks the fields in a fixed order; a failure gives one message and one focus request and leaves
 * the stored server name as it was. When the checks pass, the values are put into their stored
 * form and written to the station file.
 */
#include "connectharness.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using foundation::InstallationField;
using test::ConnectHarness;

namespace {

using test::kConnexion;

// The fields are the mailbox, extension, last name, first name and server, in that order. The
// focus value has no effect in the rows that validate.
struct CheckCase {
    const char* name;
    foundation::InstallationFields fields;
    const char* message; // empty when validated
    InstallationField focus;
};

class Validation : public ::testing::TestWithParam<CheckCase> {};

} // namespace

TEST_P(Validation, ChecksStopAtTheFirstFailure)
{
    const CheckCase& c = GetParam();
    ConnectHarness h("NAMEBV=\r\n");
    foundation::FrmInstallation form(h.settings, h.texts, h.questions);
    form.fields = c.fields;
    QSignalSpy focus(&form, &foundation::FrmInstallation::focusRequested);

    const bool ok = form.CdeOk_Click();

    EXPECT_EQ(ok, QByteArray(c.message).isEmpty());
    EXPECT_EQ(form.validated(), ok);
    if (ok) {
        EXPECT_TRUE(h.questions.asked.isEmpty());
        return;
    }
    // One entry proves that checking stopped: the MailboxNotNumeric row also has a bad extension,
    // no names and no server, yet just the mailbox message is asked.
    EXPECT_EQ(h.questions.asked, QStringList{QStringLiteral("Erreur/") + QString::fromUtf8(c.message)});
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).value<InstallationField>(), c.focus);
    EXPECT_EQ(h.settings.LireGestion(kConnexion, QStringLiteral("NAMESERVEUR")), QStringLiteral("127.0.0.1"))
        << "nothing is written";
}

// An empty extension is accepted, as the NoName row gets past it. Single blanks pass as names,
// while a server made of blanks is refused.
INSTANTIATE_TEST_SUITE_P(
    Installation, Validation,
    ::testing::Values(
        CheckCase{"Valid", {"1234", "201", "Dupont", "Jean", "srv"}, "", InstallationField::NumAbonneTxt},
        CheckCase{"MailboxNotNumeric", {"12a", "x", "", "", ""}, "Le numéro de boîte vocale doit être numérique",
                  InstallationField::NumAbonneTxt},
        CheckCase{"EmptyMailbox", {"", "201", "a", "b", "srv"}, "Le numéro de boîte vocale doit être numérique",
                  InstallationField::NumAbonneTxt},
        CheckCase{"ExtensionBeforeName", {"12", "2x1", "", "", "srv"}, "Le numéro de poste doit être numérique",
                  InstallationField::NumPoste},
        CheckCase{"NoName", {"12", "", "", "Jean", "srv"}, "Indiquez votre nom et votre prénom", InstallationField::NomTxt},
        CheckCase{"NoFirstName", {"12", "", "Dupont", "", "srv"}, "Indiquez votre nom et votre prénom",
                  InstallationField::PrenomTxt},
        CheckCase{"BlankNamesPass", {"12", "", " ", " ", "srv"}, "", InstallationField::NumAbonneTxt},
        CheckCase{"BlankServer", {"12", "201", "Dupont", "Jean", "   "}, "Indiquez le nom du serveur CTI",
                  InstallationField::IPServeur}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Installation, ValidationWritesTheStationAndTheAgent)
{
    ConnectHarness h("AZT=8642\r\nSetupConfig=Oui\r\n");
    foundation::FrmInstallation form(h.settings, h.texts, h.questions);
    // The extension is empty, the names are in lower case and the server has a space at both ends;
    // the checks below follow these to the stored file.
    form.fields = {QStringLiteral("1234"), QString(), QStringLiteral("dupont"), QStringLiteral("j"), QStringLiteral(" srv ")};
    QSignalSpy changed(&form, &foundation::FrmInstallation::fieldsChanged);

    ASSERT_TRUE(form.CdeOk_Click());

    EXPECT_EQ(form.fields.NumPoste, QStringLiteral("1234")) << "the extension box shows the mailbox";
    EXPECT_EQ(changed.count(), 1);
    const QByteArray station = h.folder.read(QStringLiteral("file/gestion.txt"));
    // Read from the raw file, so that the spaces kept around the server name are visible.
    EXPECT_TRUE(station.contains("NAMESERVEUR= srv \r\n")) << station.constData();
    const auto get = [&](const char* section, const char* key) {
        return h.settings.LireGestion(QString::fromLatin1(section), QString::fromLatin1(key));
    };
    EXPECT_EQ(get("CONNEXION", "NAMEBV"), QStringLiteral("1234"));
    EXPECT_EQ(get("TELEPHONE", "Tel"), QStringLiteral("1234"));
    EXPECT_EQ(get("CONNEXION", "Nom"), QStringLiteral("DUPONT"));
    EXPECT_EQ(get("CONNEXION", "Prenom"), QStringLiteral("J"));
    EXPECT_EQ(h.settings.readGestionCode(), QString()) << "the stored code is erased";
    EXPECT_EQ(get("CONNEXION", "IDENTIFICATION"), QStringLiteral("Oui"));
    EXPECT_EQ(get("CONNEXION", "Config"), QStringLiteral("Oui"));
    EXPECT_EQ(get("CONNEXION", "InitConfig"), QStringLiteral("1"));
    EXPECT_EQ(get("CONNEXION", "SetupConfig"), QStringLiteral("Oui"));
}

TEST(Installation, FirstNameTakesOneCapital)
{
    ConnectHarness h;
    foundation::FrmInstallation form(h.settings, h.texts, h.questions);
    // "jEAN" shows that the letters after the first are lowered; the single letter "j" above
    // cannot show it.
    form.fields = {QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("Dupont"), QStringLiteral("jEAN"), QStringLiteral("s")};
    ASSERT_TRUE(form.CdeOk_Click());
    EXPECT_EQ(h.settings.LireGestion(kConnexion, QStringLiteral("Prenom")), QStringLiteral("Jean"));
}
