#pragma once
// The outside parties of demonstration mode, played by the user on the kit window: a click
// on a phone makes it call the agent, answer, hang up or leave a conference by the state of
// its line; four buttons play a colleague (phone 3) who talks with the caller on phone 1,
// calls the agent, sends data and transfers the caller to the agent.
#include <QString>

namespace dalvora::cti { class TabCom; }
namespace dalvora::foundation { class Texts; }

namespace dalvora::appinterface {

class KitBubbles;
class KitData;
class KitPrompt;
class KitEvents;
class KitInputs;
class KitView;

class KitParties {
public:
    // prompt may be null: the data box then reads as cancelled.
    KitParties(KitData& data, KitView& view, const KitInputs& inputs, KitBubbles& bubbles,
                      KitEvents& events, const cti::TabCom& callTable,
                      const foundation::Texts& texts, KitPrompt* prompt);

    // A click on CdeTel1, CdeTel2 or CdeTel3: the number that phone presents and the number
    // it dials ("0" and Tel2 for phone 2, an outside line; "102" dialled from phone 3).
    void CdeTel_Click(int telephone);
    void SimulerAppelEntrant(int index, const QString& number, const QString& sda);

    void CdeComExt_Click();          // "Communication"
    void CdeConsult_Click();         // "Appel 101"
    void CdeTransfertAppel_Click();  // "Transfert Appel"
    void CdeTrfData_Click();         // "TransfertData"

private:
    void callAgent(int i, const QString& number, const QString& sda);
    void leaveConference(int i);
    void hangUpBetweenThem();
    void hangUpScenario();

    KitData& m_data;
    KitView& m_view;
    const KitInputs& m_inputs;
    KitBubbles& m_bubbles;
    KitEvents& m_ev;
    const cti::TabCom& m_callTable;
    const foundation::Texts& m_texts;
    KitPrompt* m_prompt;
};

} // namespace dalvora::appinterface
