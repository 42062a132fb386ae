/*
 * Keeps the highlighted button and signals every call that names one, but only the first of
 * successive kNone calls.
 */
#include "calls/actionhighlight.h"

namespace dalvora::calls {

void ActionHighlight::Aff_Btn(int Num_Btn)
{
    if (Num_Btn == kNone) {
        if (m_unlit)
            return;
        m_unlit = true;
        m_highlighted = kNone;
        Q_EMIT imagesChanged();
        return;
    }
    m_unlit = false;
    m_highlighted = Num_Btn;
    Q_EMIT imagesChanged();
}

} // namespace dalvora::calls
