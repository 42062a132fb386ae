#pragma once
// FrmRenvoiPosteMatra's logic: the forwarding dialog of PBX model 104 (and of the dial pad's
// forwarding button on 109). The nine kinds of the PBX are a time (immediate, on busy, on no
// answer) times a call type (all, external, internal); every OK sends one command and the
// window stays open.
#include "features/forwardingform.h"
#include "features/renvoiposte.h"

#include <QObject>

namespace dalvora::features {

class RenvoiPosteMatra : public QObject {
    Q_OBJECT
public:
    enum class When { Immediate, Busy, NoAnswer };
    enum class CallType { All, External, Internal };

    static constexpr int kWidth = 5320;
    static constexpr int kMinHeight = 7100;

    explicit RenvoiPosteMatra(ForwardingServices services, QObject* parent = nullptr);

    // FrameRenvoiMatraTypeAppel shown; on PBX 109 it is hidden and the type stays "all".
    bool callTypeVisible() const;

    When time() const { return m_when; }
    void setWhen(When time);
    CallType callType() const { return m_type; }
    void setCallType(CallType type);
    ForwardingForm& form() { return m_form; }

    // The kind the current choice sends: 1 to 9, row by time, column by call type.
    int kind() const;
    // CdeOk: one forwarding command of that kind, or a refusal with a message.
    void CdeOk_Click();

Q_SIGNALS:
    void changed();

private:
    ForwardingServices m_s;
    ForwardingForm m_form;
    When m_when = When::Immediate;
    CallType m_type = CallType::All;
};

} // namespace dalvora::features
