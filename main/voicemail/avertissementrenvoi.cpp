/*
 * Shows at most one message about an active forwarding and returns true when it did, so that the
 * caller can give up its action.
 */
#include "avertissementrenvoi.h"

#include "voicemailpeers.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"

namespace dalvora::voicemail {

bool AvertirRenvoi(const RenvoisPoste& renvois, foundation::UserQuestions& questions, const foundation::Texts& texts)
{
    const QString titre = texts.ReadString(524);
    // The internal forwarding is tested first, so it alone is reported when both are active.
    if (renvois.EstRenvoiInterneActif())
        questions.message(texts.ReadString(523) + QLatin1Char(' ') + texts.ReadString(526), titre);
    else if (renvois.Flag_RenvoiAdministratif())
        questions.message(texts.ReadString(525), titre);
    else
        return false;
    return true;
}

} // namespace dalvora::voicemail
