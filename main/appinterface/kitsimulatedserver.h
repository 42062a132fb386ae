#pragma once
// SimulerServeurCTI: the CTI server of demonstration mode. Every message sent through
// EnvoyerServeur reaches it; it answers the call-control commands with the CSTA events a
// server would send, handed straight to the decoder, and keeps the kit's lines in step.
//
// Decoding an event can send further messages, which re-enter this object before the step
// that produced the event has finished: a reference is stored on its line before the events
// that name it, and a failed call's reference is never stored.
#include "foundation/serversender.h"

namespace dalvora::cti { class TabCom; }

namespace dalvora::appinterface {

class KitBubbles;
class KitData;
class KitEvents;
class KitForm;
class KitInputs;
class KitView;

class KitSimulatedServer final : public foundation::DemoSimulator {
public:
    KitSimulatedServer(KitData& data, KitView& view, const KitInputs& inputs, KitBubbles& bubbles,
                     KitEvents& events, const cti::TabCom& callTable, KitForm& form);

    // text: the message payload followed by one "|"; judged by its first field only.
    void SimulerServeurCTI(const QString& text) override;

private:
    void makeCall(QString& args);              // 01 make call
    void answerCall(QString& args);             // 02 answer
    void putOnHold(QString& args);      // 03 hold
    void retrieveCall(QString& args);            // 04 retrieve
    void clearCall(QString& args);              // 05 clear
    void transferCall(QString& args);           // 06 transfer
    void alternate(QString& args);             // 07 alternate
    void conferenceCall(QString& args);          // 08 conference
    void redirectCall(QString& args);            // 09 redirect
    void consult(QString& args);            // 11 consultation
    void endConsultation(QString& args);    // 12 end a consultation, take back the held call
    void transferWithData(QString& args); // 13 transfer with data
    void transferFromPad(QString& args);    // 16 dial-pad transfer
    void windowCommand();                   // 18 the call window's command

    // The call that was in communication goes on hold behind the one taken.
    void holdCallInProgress(qint32 callIndex);
    // The agent's call rings at kit line k under reference n.
    void ring(int k, qint32 n, const QString& number);
    bool isKitNumber(const QString& number) const;
    // Hides segments 1-3, frees the line's reference, idle state and tooltip.
    void freeLine(int i);
    void dropFromCall(qint64 ref);

    KitData& m_data;
    KitView& m_view;
    const KitInputs& m_inputs;
    KitBubbles& m_bubbles;
    KitEvents& m_ev;
    const cti::TabCom& m_callTable;
    KitForm& m_form;
};

} // namespace dalvora::appinterface
