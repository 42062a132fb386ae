#include "calls/actionhighlight.h"

namespace dalvora::calls {

void ActionHighlight::Aff_Btn(int Num_Btn)
{
    if (Num_Btn == kAucun) {
        if (m_eteints)
            return;
        m_eteints = true;
        m_surligne = kAucun;
        Q_EMIT imagesChanged();
        return;
    }
    m_eteints = false;
    m_surligne = Num_Btn;
    Q_EMIT imagesChanged();
}

} // namespace dalvora::calls
