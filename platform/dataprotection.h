#pragma once
// Per-user protection of secrets kept in settings files (the mailbox code): a secretbox
// under a random key of the user's own, written as "enc1:" + base64(nonce | cipher).
#include <QString>
#include <optional>

namespace dalvora::platform {

class DataProtection {
public:
    // keyFile: created 0600 with a fresh key the first time one is needed.
    explicit DataProtection(QString keyFile);

    // Default key file: $XDG_CONFIG_HOME/dalvora/protection.key.
    static QString defaultKeyFile();

    // Empty text stays empty. Returns an empty optional when no key can be had.
    std::optional<QString> protect(const QString& clear) const;
    // A text without the "enc1:" mark is an older clear value and comes back as it is;
    // a marked text that does not open under the user's key gives an empty optional.
    std::optional<QString> unprotect(const QString& stored) const;

    static bool isProtected(const QString& stored);

private:
    bool key(unsigned char* out) const;
    QString m_keyFile;
};

} // namespace dalvora::platform
