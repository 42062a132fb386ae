#pragma once
#include "common/opcodes.h"
// DecrocherCom: the station answers by itself the call that comes back after the agent
// took a parked or picked call, while the dial pad's auto-answer (TimerAutoAnswer) is armed.
#include <QtGlobal>

namespace dalvora::foundation {
class ServerSender;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {

class CstaSoftphone;
class TabCom;

// TimerAutoAnswer as the answer routine sees it: enabled means armed. The dial pad owns it.
class AutoAnswerArm {
public:
    virtual ~AutoAnswerArm() = default;
    virtual bool isEnabled() const = 0;
    virtual void disable() = 0;
};

class AutoAnswer {
public:

    // softphone: nullptr while no softphone exists.
    AutoAnswer(AutoAnswerArm& arm, TabCom& calls, foundation::ServerSender& sender, CstaSoftphone* softphone,
               const foundation::Durations& durations);

    // Answers the call of record index when armed, once: the softphone's line in softphone
    // mode, else 9998 "02|<RefCom>" (no bar after the reference).
    void DecrocherCom(qint32 index);

private:
    AutoAnswerArm& m_arm;
    TabCom& m_calls;
    foundation::ServerSender& m_sender;
    CstaSoftphone* m_softphone;
    const foundation::Durations& m_durations;
};

} // namespace dalvora::cti
