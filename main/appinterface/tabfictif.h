#pragma once
// TabFictif: the ten simulated-line slots. The line server fills them; the CSTA decoder reads
// the display text of the call a slot placed, and the server's answers store the call's
// reference, so the table exists before either.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace dalvora::appinterface {

struct FictifRecord {
    bool Occupe = false;  // a client is connected on this slot
    QString NumeroAppele; // the number of the slot's DIAL request as written; empty: none yet
    bool Charge = false;  // the slot's connection element was created once
    QByteArray Tampon;    // received bytes not yet cut into lines
    bool AfterCr = false; // Tampon's last line ended on the last byte received, a CR
    QString TexteAppel;   // display text of the DIAL request
    qint32 RefCom = 0;    // reference of the placed call; 0: none
};

class TabFictif {
public:
    static constexpr int kSlotCount = 10;

    static bool exists(int slot) { return slot >= 1 && slot <= kSlotCount; }
    // Slot 1..kSlotCount; the caller checks exists().
    FictifRecord& operator[](int slot) { return m_slots[std::size_t(slot - 1)]; }
    const FictifRecord& operator[](int slot) const { return m_slots[std::size_t(slot - 1)]; }

    // ResetInstanceFictif: everything but Charge.
    void reset(int slot);
    // The slot whose placed call is refCom; 0 when none.
    int slotOfCall(qint32 refCom) const;
    // The display text of the call refCom, when a slot placed it.
    std::optional<QString> callText(qint32 refCom) const;

private:
    std::array<FictifRecord, kSlotCount> m_slots{};
};

} // namespace dalvora::appinterface
