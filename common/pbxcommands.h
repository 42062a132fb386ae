#pragma once
// The payloads of the PBX feature command (opcode 9995): forwarding, its cancellation and
// do-not-disturb. Every sender of that opcode builds its text here. Unlike most payloads
// these end without "|" unless said otherwise; a destination or slot value loses any "|",
// CR, LF or NUL it held, so that it stays one field.
#include <QString>

namespace dalvora::common {

class CommandePabx {
public:
    // The forwarding kinds, numbered as the PBX numbers its forwarding slots.
    static constexpr int kRenvoiImmediat = 1;
    static constexpr int kRenvoiOccupation = 4;
    static constexpr int kPremierType = 1;
    static constexpr int kDernierType = 9;

    // "k|dest": forward calls of kind k (1 to 9) to dest.
    static QString renvoi(int kind, QStringView destination);
    // "1|dest|": immediate forwarding with the destination field closed, as log-off on the
    // PBX that forwards the whole set sends it.
    static QString renvoiFerme(QStringView destination);
    // "<20+k>|v": cancel forwarding kind k, whose slot holds v.
    static QString annulation(int kind, QStringView valeur);
    // "21|": cancel immediate forwarding without a destination field.
    static QString annulationImmediate();
    // "21||": the same with an empty destination field.
    static QString annulationImmediateVide();
    // "10" and "11": do-not-disturb on and off.
    static QString nePasDeranger(bool actif);
    // "12": the last forwarding of the set is gone (PBX 104).
    static QString finRenvois();
};

} // namespace dalvora::common
