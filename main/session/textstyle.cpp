/*
 * Acts on two keywords itself and forwards the rest; "csta" is forwarded too when there is no
 * session handler.
 */
#include "textstyle.h"

#include "link/linkflags.h"
#include "linksession.h"
#include "common/fields.h"
#include "common/opcodes.h"

namespace dalvora::link {

void TextStyleKeywords::MessageForVYL(QString& StrData)
{
    // Fields are cut from a copy, so that m_further gets StrData with its keyword still in front.
    QString rest = StrData;
    const QString keyword = common::ExtraireChamp(rest);
    if (keyword == QLatin1String("V7")) {
        m_flags.setFlag_ProtocoleTexte(true);
        m_session.Flag_HideAnnuaire = true;
        return;
    }
    if (keyword == QLatin1String("csta") && m_sessions) {
        if (common::ExtraireChamp(rest) == QLatin1String("T")) {
            QString none;
            m_sessions->reception(common::opcode::APPLICSTA_VYL_START, none);
        }
        return;
    }
    if (m_further)
        m_further->MessageForVYL(StrData);
}

} // namespace dalvora::link
