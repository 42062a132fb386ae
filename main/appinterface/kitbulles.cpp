#include "kitbulles.h"

#include "foundation/texts.h"
#include "kitvue.h"

namespace dalvora::appinterface {

void KitBulles::libre(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(1502)); }
void KitBulles::occupe(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(1503)); }
void KitBulles::sonne(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(1504)); }
void KitBulles::conference(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(1505)); }
void KitBulles::entreEux(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(424)); }

} // namespace dalvora::appinterface
