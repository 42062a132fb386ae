/*
 * Tests the registry replacement and the protected-value store, each over a temporary directory of
 * its own. RegistryStore keeps values by root, key and name in an ini file, but answers the
 * environment keys from the process environment, so that test sets and unsets real variables.
 * DataProtection turns a text into an enc1: string with a key held in a file, and a store on
 * another key file must fail to open it.
 */
#include "platform/dataprotection.h"
#include "platform/registrystore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dalvora::platform;

namespace {
const QString kMachineEnv = QStringLiteral("SYSTEM\\ControlSet001\\Control\\Session Manager\\Environment");
}

TEST(RegistryStore, EnvironmentKeysReadTheProcessEnvironment)
{
    QTemporaryDir dir;
    RegistryStore reg(dir.filePath(QStringLiteral("registry.ini")));
    qputenv("VylTelephone", "201");
    qunsetenv("LineName");
    EXPECT_EQ(reg.readValue(RegistryRoot::LocalMachine, kMachineEnv, QStringLiteral("VylTelephone")),
              QStringLiteral("201"));
    // An unset variable reads as no value at all, whereas the two spaces tested next come back
    // untrimmed.
    EXPECT_FALSE(reg.readValue(RegistryRoot::LocalMachine, kMachineEnv, QStringLiteral("LineName")));
    qputenv("VylAbonne", "  ");
    EXPECT_EQ(reg.readValue(RegistryRoot::CurrentUser, QStringLiteral("Environment"), QStringLiteral("VylAbonne")),
              QStringLiteral("  "));
    qunsetenv("VylTelephone");
    qunsetenv("VylAbonne");
}

TEST(RegistryStore, ValuesLiveUnderTheirRootAndKey)
{
    QTemporaryDir dir;
    RegistryStore reg(dir.filePath(QStringLiteral("registry.ini")));
    const QString key = QStringLiteral("SOFTWARE\\Velmor\\VYL");
    ASSERT_TRUE(reg.writeValue(RegistryRoot::CurrentUser, key, QStringLiteral("Langue"), QStringLiteral("2")));
    // Written as Langue and read as langue: the case of the value name does not matter.
    EXPECT_EQ(reg.readValue(RegistryRoot::CurrentUser, key, QStringLiteral("langue")), QStringLiteral("2"));
    EXPECT_FALSE(reg.readValue(RegistryRoot::LocalMachine, key, QStringLiteral("Langue")));
}

TEST(RegistryStore, DeleteRemovesOnlyKeysWithoutSubKeys)
{
    QTemporaryDir dir;
    RegistryStore reg(dir.filePath(QStringLiteral("registry.ini")));
    const QString parent = QStringLiteral("SOFTWARE\\Velmor");
    const QString child = parent + QStringLiteral("\\VYL");
    reg.writeValue(RegistryRoot::CurrentUser, parent, QStringLiteral("a"), QStringLiteral("1"));
    reg.writeValue(RegistryRoot::CurrentUser, child, QStringLiteral("b"), QStringLiteral("2"));
    // The parent stays while VYL lies under it. Once the child is gone the same call succeeds, and
    // deleting the now missing key fails.
    EXPECT_FALSE(reg.deleteKey(RegistryRoot::CurrentUser, parent));
    EXPECT_TRUE(reg.deleteKey(RegistryRoot::CurrentUser, child));
    EXPECT_FALSE(reg.readValue(RegistryRoot::CurrentUser, child, QStringLiteral("b")));
    EXPECT_TRUE(reg.deleteKey(RegistryRoot::CurrentUser, parent));
    EXPECT_FALSE(reg.deleteKey(RegistryRoot::CurrentUser, parent));
}

TEST(DataProtection, RoundTripUnderAPrivateKey)
{
    QTemporaryDir dir;
    // Nothing here makes the cfg directory: the store has to create it with the key file.
    const QString keyFile = dir.filePath(QStringLiteral("cfg/protection.key"));
    DataProtection p(keyFile);
    const auto stored = p.protect(QStringLiteral("8642"));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->startsWith(QStringLiteral("enc1:")));
    EXPECT_FALSE(stored->contains(QStringLiteral("8642")));
    EXPECT_NE(*stored, *p.protect(QStringLiteral("8642"))); // a fresh nonce each time
    EXPECT_EQ(p.unprotect(*stored), QStringLiteral("8642"));
    // Equality, not a mask test: a right given to the group or to others would fail it too.
    EXPECT_EQ(QFile::permissions(keyFile),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST(DataProtection, ClearValueOfAnOlderInstallationIsUsedAsRead)
{
    QTemporaryDir dir;
    DataProtection p(dir.filePath(QStringLiteral("k")));
    EXPECT_EQ(p.unprotect(QStringLiteral("1234")), QStringLiteral("1234"));
    EXPECT_EQ(p.protect(QString()), QString());
}

TEST(DataProtection, ForeignOrDamagedValuesDoNotOpen)
{
    QTemporaryDir dir;
    DataProtection mine(dir.filePath(QStringLiteral("mine")));
    DataProtection other(dir.filePath(QStringLiteral("other")));
    const QString stored = *mine.protect(QStringLiteral("8642"));
    EXPECT_FALSE(other.unprotect(stored));
    QString damaged = stored;
    // At most two = signs pad base64, so the third character from the end is data. B replaces an A
    // and A replaces anything else, so the value surely changes.
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(mine.unprotect(damaged));
    EXPECT_FALSE(mine.unprotect(QStringLiteral("enc1:!!not base64")));
    EXPECT_FALSE(mine.unprotect(QStringLiteral("enc1:")));
}
