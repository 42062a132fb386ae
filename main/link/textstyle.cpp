/*
 * Sets two flags when the first field is "V7" and hands other messages to the further dispatcher,
 * if any.
 */
#include "textstyle.h"

#include "linkflags.h"
#include "linksession.h"
#include "common/fields.h"

namespace dalvora::link {

void TextStyleKeywords::MessageForVYL(QString& StrData)
{
    // Extracted from a copy, so StrData goes on whole.
    QString rest = StrData;
    if (common::ExtraireChamp(rest) == QLatin1String("V7")) {
        m_flags.Flag_ProtocoleTexte = true;
        m_session.Flag_HideAnnuaire = true;
        return;
    }
    if (m_further)
        m_further->MessageForVYL(StrData);
}

} // namespace dalvora::link
