#pragma once
// FrameDestinataire of the forwarding dialogs: the destination field and the box that
// forwards to the voice mail in its place.
#include <QObject>
#include <QString>
#include <optional>

namespace dalvora::foundation {
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::features {

class ForwardingAccount;

class DestinationFrame : public QObject {
    Q_OBJECT
public:
    // The longest destination a PBX is asked to forward to.
    static constexpr qsizetype kMaxLength = 32;

    DestinationFrame(const ForwardingAccount& account, const foundation::Texts& texts,
                     foundation::UserQuestions& questions, QObject* parent = nullptr);

    bool CheckRenvMV() const { return m_checkRenvMV; }
    // The user ticked (true) or cleared the voice-mail box. A supervisor, or a profile without
    // a voice-mail number, gets the box cleared again with a message.
    void CheckRenvMV_Click(bool ticked);

    const QString& PosteDestinataire() const { return m_extension; }
    void setPosteDestinataire(const QString& text);
    // Disabled while the voice mail stands in for it.
    bool extensionEnabled() const { return m_extensionEnabled; }

    // OK: the voice-mail number replaces the field when the box is ticked.
    void substituteVoiceMail();
    // The destination to send: the field's digits without the blanks around them. Anything
    // else (empty, letters, a sign, a decimal point, a "|", more than kMaxLength digits)
    // is refused with text 364 and gives no value.
    std::optional<QString> destinationAccepted();

    // A destination the PBX can take: digits only, 1 to kMaxLength of them, blanks around.
    static bool isDestination(const QString& text);

Q_SIGNALS:
    void changed();

private:
    const ForwardingAccount& m_account;
    const foundation::Texts& m_texts;
    foundation::UserQuestions& m_questions;
    bool m_checkRenvMV = false;
    bool m_extensionEnabled = true;
    QString m_extension;
};

} // namespace dalvora::features
