/*
 * Decides where calls are forwarded: to the number in the field or, when the box is ticked, to the
 * profile's voice-mail number. Changes of the box and the field are announced through changed. On
 * OK, substituteVoiceMail has to run before destinationAccepted, so that the voice-mail number
 * passes the same digit check as a typed one.
 */
#include "features/destinationframe.h"
#include "foundation/waits.h"

#include "features/forwardingpeers.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"

#include <algorithm>

namespace dalvora::features {

DestinationFrame::DestinationFrame(const ForwardingAccount& account, const foundation::Texts& texts,
                                   foundation::UserQuestions& questions, QObject* parent)
    : QObject(parent), m_account(account), m_texts(texts), m_questions(questions)
{
}

void DestinationFrame::CheckRenvMV_Click(bool ticked)
{
    if (m_account.Flag_Supervision()) {
        if (ticked) {
            // The box is cleared and announced before the message, so listeners already see it
            // unticked when the text appears.
            m_checkRenvMV = false;
            Q_EMIT changed();
            m_questions.message(waits::kDestinationVoiceMailUnavailable, m_texts.ReadString(textids::kVoiceMailIsNotAvailable), m_texts.ReadString(textids::kMainCaption));
        }
        return;
    }
    if (ticked && m_account.NumeroMessagerie().trimmed().isEmpty()) {
        m_checkRenvMV = false;
        Q_EMIT changed();
        m_questions.message(waits::kDestinationNoVoiceMailNumber, m_texts.ReadString(textids::kNoVoiceMailNumberIs), m_texts.ReadString(textids::kMainCaption));
        return;
    }
    m_checkRenvMV = ticked;
    m_extensionEnabled = !ticked;
    Q_EMIT changed();
}

void DestinationFrame::setPosteDestinataire(const QString& text)
{
    // An unchanged text raises no signal, which stops a field that writes back on changed from
    // looping.
    if (text == m_extension)
        return;
    m_extension = text;
    Q_EMIT changed();
}

void DestinationFrame::substituteVoiceMail()
{
    if (m_checkRenvMV)
        setPosteDestinataire(m_account.NumeroMessagerie());
}

bool DestinationFrame::isDestination(const QString& text)
{
    const QString t = text.trimmed();
    // Comparing with '0' to '9' shuts out other scripts' digits, which QChar::isDigit would
    // accept: " 0123 " passes, "+33" does not.
    return !t.isEmpty() && t.size() <= kMaxLength
           && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QString> DestinationFrame::destinationAccepted()
{
    if (isDestination(m_extension))
        return m_extension.trimmed();
    m_questions.information(waits::kDestinationNotANumber, m_texts.ReadString(textids::kDestinationMustBeNumber), m_texts.ReadString(textids::kExtensionForwardingDestination));
    return std::nullopt;
}

} // namespace dalvora::features
