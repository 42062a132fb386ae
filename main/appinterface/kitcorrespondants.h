#pragma once
// The outside parties of demonstration mode, played by the user on the kit window: a click
// on a phone makes it call the agent, answer, hang up or leave a conference by the state of
// its line; four buttons play a colleague (phone 3) who talks with the caller on phone 1,
// calls the agent, sends data and transfers the caller to the agent.
#include <QString>

namespace dalvora::cti { class TabCom; }
namespace dalvora::foundation { class Texts; }

namespace dalvora::appinterface {

class KitBulles;
class KitData;
class KitDemande;
class KitEvenements;
class KitSaisie;
class KitVue;

class KitCorrespondants {
public:
    // demande may be null: the data box then reads as cancelled.
    KitCorrespondants(KitData& data, KitVue& vue, const KitSaisie& saisie, KitBulles& bulles,
                      KitEvenements& evenements, const cti::TabCom& appels,
                      const foundation::Texts& texts, KitDemande* demande);

    // A click on CdeTel1, CdeTel2 or CdeTel3: the number that phone presents and the number
    // it dials ("0" and Tel2 for phone 2, an outside line; "102" dialled from phone 3).
    void CdeTel_Click(int telephone);
    void SimulerAppelEntrant(int index, const QString& numero, const QString& sda);

    void CdeComExt_Click();          // "Communication"
    void CdeConsult_Click();         // "Appel 101"
    void CdeTransfertAppel_Click();  // "Transfert Appel"
    void CdeTrfData_Click();         // "TransfertData"

private:
    void appelerAgent(int i, const QString& numero, const QString& sda);
    void quitterConference(int i);
    void raccrocherEntreEux();
    void raccrocherScenario();

    KitData& m_data;
    KitVue& m_vue;
    const KitSaisie& m_saisie;
    KitBulles& m_bulles;
    KitEvenements& m_ev;
    const cti::TabCom& m_appels;
    const foundation::Texts& m_texts;
    KitDemande* m_demande;
};

} // namespace dalvora::appinterface
