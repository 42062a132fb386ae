/*
 * Checks how display settings and the language move from the old machine-wide registry key into
 * the active settings file, and that the key is then deleted. The table runs the migration
 * directly, while the last test goes through two logins to show that the move happens once and a
 * later choice stays.
 */
#include "connectharness.h"

#include "agent/legacyregistry.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;
using test::ConnectHarness;

namespace {

using test::kVyl;

struct MigrationCase {
    const char* name;
    const char* key;
    const char* registry; // nullptr: absent
    const char* before;   // the active file's value before
    const char* after;
};

class Migration : public ::testing::TestWithParam<MigrationCase> {};

} // namespace

TEST_P(Migration, LegacyValueMovesIntoTheActiveFile)
{
    const MigrationCase& c = GetParam();
    ConnectHarness h;
    // The starting value differs from the expected one wherever a move or a default should happen,
    // so an untouched file cannot pass those rows.
    h.settings.EcrireParam(kVyl, QString::fromLatin1(c.key), QString::fromLatin1(c.before));
    // Another moved value, so that the key exists even when this one is absent.
    h.setRegistry(QStringLiteral("InfoAppelEntrant"), QStringLiteral("Non"));
    if (c.registry)
        h.setRegistry(QString::fromLatin1(c.key), QString::fromLatin1(c.registry));

    EXPECT_TRUE(agent::LegacyRegistryMigration(h.settings).migrate());

    EXPECT_EQ(h.settings.LireParam(kVyl, QString::fromLatin1(c.key)), QString::fromLatin1(c.after));
    EXPECT_EQ(h.settings.LireParam(kVyl, QStringLiteral("InfoAppelEntrant")), QStringLiteral("Non"));
    EXPECT_EQ(h.settings.RegLireValeur(platform::RegistryRoot::LocalMachine, kVyl, QStringLiteral("InfoAppelEntrant")),
              QStringLiteral(" "))
        << "the key is deleted";
}

// "OUI" does not count as Oui and leaves the file at Non. A language of 0, or none at all, becomes
// 1.
INSTANTIATE_TEST_SUITE_P(
    Registry, Migration,
    ::testing::Values(MigrationCase{"YesMoves", "AffAppel", "Oui", "Non", "Oui"},
                      MigrationCase{"NoMoves", "JournalAppellant", "Non", "Oui", "Non"},
                      MigrationCase{"UpperCaseIsLeft", "AffAppel", "OUI", "Non", "Non"},
                      MigrationCase{"LanguageMoves", "Langue", "3", "2", "3"},
                      MigrationCase{"LanguageZeroIsFrench", "Langue", "0", "2", "1"},
                      MigrationCase{"LanguageAbsentIsFrench", "Langue", nullptr, "2", "1"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Migration, WithoutTheLegacyKeyNothingIsTouched)
{
    ConnectHarness h;
    h.settings.EcrireParam(kVyl, QStringLiteral("Langue"), QStringLiteral("4"));

    // An absent language becomes 1 when the key exists, but with no key at all the migration
    // returns false and 4 stays.
    EXPECT_FALSE(agent::LegacyRegistryMigration(h.settings).migrate());

    EXPECT_EQ(h.settings.LireParam(kVyl, QStringLiteral("Langue")), QStringLiteral("4"));
}

// The agent's language survives every later log-in once the legacy key is gone.
TEST(Migration, EveryLoginKeepsTheChosenLanguage)
{
    ConnectHarness h;
    h.earlierLogin();
    h.setRegistry(QStringLiteral("Langue"), QStringLiteral("3"));
    h.acceptLogins();

    ASSERT_TRUE(h.sequence.EtablirConnexion());
    EXPECT_EQ(h.perUser(kVyl, QStringLiteral("Langue")), QStringLiteral("3"));

    h.texts.SetLangueVYL(2);
    h.link.flags().setFlag_DemandeDeconnexion(true);
    h.link.releaseObjSocket();
    h.link.flags().setFlag_CnxAcceptee(false);
    // A call made while the socket exists returns false, so the second login must wait until the
    // release has taken effect.
    ASSERT_TRUE(link::testing::waitFor([&] { return h.link.objSocket() == nullptr; }));

    ASSERT_TRUE(h.sequence.EtablirConnexion());
    EXPECT_EQ(h.server.connectionCount(), 2);
    // A second migration that found no Langue would have put 1 here.
    EXPECT_EQ(h.perUser(kVyl, QStringLiteral("Langue")), QStringLiteral("2"));
}
