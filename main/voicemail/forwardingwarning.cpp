#include "forwardingwarning.h"

#include "voicemailpeers.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"

namespace dalvora::voicemail {

bool AvertirRenvoi(const ExtensionForwards& renvois, foundation::UserQuestions& questions, const foundation::Texts& texts)
{
    const QString title = texts.ReadString(textids::kForwardedVoiceMail);
    if (renvois.EstRenvoiInterneActif())
        questions.message(texts.ReadString(textids::kYourTelephoneIsForwarded) + QLatin1Char(' ') + texts.ReadString(textids::kCancelForwardingToListenTo), title);
    else if (renvois.Flag_RenvoiAdministratif())
        questions.message(texts.ReadString(textids::kYourTelephoneIsOnDo), title);
    else
        return false;
    return true;
}

} // namespace dalvora::voicemail
