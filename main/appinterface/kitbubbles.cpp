/*
 * Each method reads its text from the dictionary at the time of the call and hands it to the view
 * for that phone. The line state is not checked here, so the caller picks the method that matches
 * the state it sets.
 */
#include "kitbubbles.h"

#include "foundation/texts.h"
#include "kitview.h"

namespace dalvora::appinterface {

void KitBubbles::idle(int telephone) { m_view.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kPhoneIdleClickToCall)); }
void KitBubbles::isTaken(int telephone) { m_view.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kOnLineClickToHang)); }
void KitBubbles::ringing(int telephone) { m_view.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kRingingClickToAnswer)); }
void KitBubbles::conference(int telephone) { m_view.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kInConferenceClickToLeave)); }
void KitBubbles::betweenThem(int telephone) { m_view.InfoBulleLigneKit(telephone, m_texts.ReadString(textids::kTalkingWithColleagueClickTo)); }

} // namespace dalvora::appinterface
