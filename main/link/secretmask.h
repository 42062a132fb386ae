#pragma once
// The mailbox code never reaches a log: every traced message that can carry it shows the
// code blanked. One place for all of them, so a new carrier is added here only.
#include <QString>

namespace dalvora::link {

class SecretMask {
public:
    static inline const QString kMask = QStringLiteral("****");

    // The payload as it may be traced. Blanks the code of: opcode 1 after "@"; the
    // opcode-0 login burst (its embedded frames); cnx_vyl and cnx_vyl_ack (field 4);
    // config_vyl (the value of pwd); opcode 201 (the value of entry 05).
    static QString mask(int opcode, const QString& payload);
    // mask(opcode, payload).left(length), masking the whole payload only for the opcodes
    // that can carry the code: a long list is cut before anything else is done to it.
    static QString maskedPrefix(int opcode, const QString& payload, qsizetype length);

    // LOGINFIELDS (mailbox|extension|code|...) with its code field blanked, for the
    // lines that quote it.
    static QString loginFields(const QString& fields);

    // Whether a payload of that opcode can carry the code: any other is traced as it is.
    static bool mayCarryCode(int opcode);

private:
    // mask() up to the first `limit` characters at least.
    static QString masked(int opcode, const QString& payload, qsizetype limit);
    static QString maskKeywordMessage(const QString& payload, qsizetype limit);
    static QString maskBurst(const QString& payload, bool* wasBurst);
    static QString maskConfigBv(const QString& payload);
};

} // namespace dalvora::link
