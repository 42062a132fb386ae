/*
 * Tells the agent why voice mail can't be heard on a forwarded set, with at most one warning per
 * call, and returns whether the caller must give up.
 */
#include "forwardingwarning.h"
#include "foundation/waits.h"

#include "voicemailpeers.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"

namespace dalvora::voicemail {

bool warnOfForwarding(const ExtensionForwards& forwardings, foundation::UserQuestions& questions, const foundation::Texts& texts)
{
    const QString title = texts.ReadString(textids::kForwardedVoiceMail);
    // The internal forwarding is tested first and hides the administrative one. Its message is two
    // texts joined by a space, the other a single text.
    if (forwardings.EstRenvoiInterneActif())
        questions.warning(waits::kForwardedWarning, texts.ReadString(textids::kYourTelephoneIsForwarded) + QLatin1Char(' ') + texts.ReadString(textids::kCancelForwardingToListenTo), title);
    else if (forwardings.Flag_RenvoiAdministratif())
        questions.warning(waits::kDoNotDisturbWarning, texts.ReadString(textids::kYourTelephoneIsOnDo), title);
    else
        return false;
    return true;
}

} // namespace dalvora::voicemail
