/*
 * Clears a slot and finds the slot that placed a given call by its reference.
 */
#include "appinterface/tabfictif.h"

namespace dalvora::appinterface {

void TabFictif::reset(int slot)
{
    FictifRecord& r = (*this)[slot];
    const bool loaded = r.Charge;
    r = FictifRecord{};
    r.Charge = loaded;
}

int TabFictif::slotOfCall(qint32 refCom) const
{
    // Slots without a call hold 0, so a search for 0 would match the first of them.
    if (refCom == 0)
        return 0;
    for (int i = 1; i <= kSlotCount; ++i)
        if ((*this)[i].RefCom == refCom)
            return i;
    return 0;
}

std::optional<QString> TabFictif::callText(qint32 refCom) const
{
    if (const int i = slotOfCall(refCom))
        return (*this)[i].TexteAppel;
    return std::nullopt;
}

} // namespace dalvora::appinterface
