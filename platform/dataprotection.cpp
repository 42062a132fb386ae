/*
 * Encrypts short texts with libsodium's secretbox so that they can be kept in a settings file, and
 * opens them again. Both directions fetch the key through key(), which reads the key file or
 * creates it when there is none. The object keeps only the file's path, so the key is read anew
 * for each text and wiped after use. The mark in front of a stored text decides whether there is
 * anything to decrypt.
 */
#include "dataprotection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <sodium.h>

namespace dalvora::platform {
namespace {

const QString kMark = QStringLiteral("enc1:");

bool sodiumReady()
{
    // sodium_init() gives 1 when the library was already set up, so only a negative result is a
    // failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

DataProtection::DataProtection(QString keyFile) : m_keyFile(std::move(keyFile)) {}

QString DataProtection::defaultKeyFile()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/dalvora/protection.key");
}

bool DataProtection::isProtected(const QString& stored)
{
    return stored.startsWith(kMark);
}

bool DataProtection::key(unsigned char* out) const
{
    if (!sodiumReady())
        return false;
    QFile f(m_keyFile);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        if (bytes.size() != crypto_secretbox_KEYBYTES)
            return false;
        std::copy(bytes.begin(), bytes.end(), out);
        return true;
    }
    // A key file that exists but cannot be opened ends here: a new key in its place would make the
    // texts protected under the old one unreadable.
    if (f.exists())
        return false;

    const QString folder = QFileInfo(m_keyFile).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    randombytes_buf(out, crypto_secretbox_KEYBYTES);
    QSaveFile save(m_keyFile);
    if (!save.open(QIODevice::WriteOnly))
        return false;
    // The rights are narrowed before the key's bytes are written.
    save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    save.write(reinterpret_cast<const char*>(out), crypto_secretbox_KEYBYTES);
    // The file takes its final name only here, and only if the writes succeeded, so a half-written
    // key is never left under that name.
    return save.commit();
}

std::optional<QString> DataProtection::protect(const QString& clear) const
{
    if (clear.isEmpty())
        return QString();
    unsigned char k[crypto_secretbox_KEYBYTES];
    if (!key(k))
        return std::nullopt;
    const QByteArray plain = clear.toUtf8();
    // Nonce (24 bytes), then MAC (16), then as many bytes as the text: 5 bytes of text make a box
    // of 45, which is 60 base64 characters after the mark.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not serve twice under one key; a fresh one also makes the same text look
    // different each time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce, k);
    sodium_memzero(k, sizeof k);
    return kMark + QString::fromLatin1(box.toBase64());
}

std::optional<QString> DataProtection::unprotect(const QString& stored) const
{
    if (!isProtected(stored))
        return stored;
    const QByteArray box = QByteArray::fromBase64(stored.mid(kMark.size()).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Keeps the size of plain below from going negative; exactly 40 bytes open to an empty text.
    if (box.size() < overhead)
        return std::nullopt;
    unsigned char k[crypto_secretbox_KEYBYTES];
    if (!key(k))
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    QByteArray plain(box.size() - overhead, '\0');
    const int rc = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
        static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES), nonce, k);
    sodium_memzero(k, sizeof k);
    // The MAC did not match: another key, or altered bytes.
    if (rc != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace dalvora::platform
