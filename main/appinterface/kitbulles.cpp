/*
 * Looks up the dictionary text on every call and passes it to the view as the phone's tooltip. No
 * line state is read, so callers change the state and the tooltip together, as KitCorrespondants
 * does.
 */
#include "kitbulles.h"

#include "foundation/texts.h"
#include "kitvue.h"

namespace dalvora::appinterface {

void KitBulles::libre(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kPhoneIdleClickToCall)); }
void KitBulles::occupe(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kOnLineClickToHang)); }
void KitBulles::sonne(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kRingingClickToAnswer)); }
void KitBulles::conference(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kInConferenceClickToLeave)); }
void KitBulles::entreEux(int telephone) { m_vue.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kTalkingWithColleagueClickTo)); }

} // namespace dalvora::appinterface
