#pragma once
// The payloads of the PBX feature command (opcode 9995): forwarding, its cancellation and
// do-not-disturb. Every sender of that opcode builds its text here. Unlike most payloads
// these end without "|" unless said otherwise; a destination or slot value loses any "|",
// CR, LF or NUL it held, so that it stays one field.
#include <QString>

namespace dalvora::common {

class PbxCommand {
public:
    // The forwarding kinds, numbered as the PBX numbers its forwarding slots.
    static constexpr int kForwardImmediate = 1;
    static constexpr int kForwardBusy = 4;
    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 9;

    // "k|dest": forward calls of kind k (1 to 9) to dest.
    static QString forwarding(int kind, QStringView destination);
    // "1|dest|": immediate forwarding with the destination field closed, as log-off on the
    // PBX that forwards the whole set sends it.
    static QString forwardingClosed(QStringView destination);
    // "<20+k>|v": cancel forwarding kind k, whose slot holds v.
    static QString cancellation(int kind, QStringView fieldValue);
    // "21|": cancel immediate forwarding without a destination field.
    static QString cancelImmediate();
    // "21||": the same with an empty destination field.
    static QString immediateCancelEmpty();
    // "10" and "11": do-not-disturb on and off.
    static QString doNotDisturb(bool active);
    // "12": the last forwarding of the set is gone (PBX 104).
    static QString forwardingEnd();
};

} // namespace dalvora::common
