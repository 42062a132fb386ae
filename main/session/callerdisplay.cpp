/*
 * Builds the text that announces an incoming call and shows it if the agent's setting allows.
 * AffichageIndicationAppel checks the setting first, so no subscriber is looked up while the
 * notice is off, and an empty text leaves the notice untouched.
 */
#include "callerdisplay.h"

#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::session {

QString CallerDisplayRequest::content(const QString& Appelant, const QString& called) const
{
    const std::optional<QString> calledName = m_subscribers.displayName(called);
    const QString blank = QStringLiteral(" ");
    const foundation::Texts& t = m_texts;
    if (!Appelant.trimmed().isEmpty()) {
        // The caller's text stands between two "call" words when the called party is known.
        const int call = textids::kCallCaption;
        return calledName ? t.ReadString(call) + blank + Appelant + blank + t.ReadString(call) + blank + *calledName
                          : t.ReadString(call) + blank + Appelant;
    }
    if (calledName)
        return t.ReadString(textids::kCallFor) + blank + *calledName;
    // With the called party unknown, a caller made only of blanks still announces a call, without
    // a name; a truly empty one gives no text.
    return Appelant.isEmpty() ? QString() : t.ReadString(textids::kIncomingCall);
}

void CallerDisplayRequest::AffichageIndicationAppel(const QString& Appelant, const QString& called)
{
    if (m_settings.LireParam(foundation::sections::kVyl, foundation::keys::kAffAppel) != foundation::values::kOui)
        return;
    const QString text = content(Appelant, called);
    if (!text.isEmpty())
        m_notice.showFor(text);
}

} // namespace dalvora::session
