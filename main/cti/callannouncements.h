#pragma once
// What the server announces ahead of a call and the decoder consumes when the call shows
// up: the dialler call (opcode 528), the recording of an incoming call, and the identifiers
// of a "trf_comsip" message that found no recent call. The dispatchers write it; ages are
// taken on the monotonic clock, so that midnight does not revive an old announcement.
#include <QString>
#include <optional>

namespace dalvora::cti {

struct CallAnnouncements {
    // The dialler call (InfoAppelACD1 to InfoAppelACD4).
    QString InfoAppelACD1;        // number
    QString InfoAppelACD2;        // display text
    qint32 InfoAppelACD3 = 0;     // recording identifier
    qint32 InfoAppelACD4 = 0;     // ACD group number

    // The recording announced for the next incoming call (InfoEnregistrement1, 0 = none),
    // and when it was announced (InfoEnregistrement2).
    qint32 InfoEnregistrement1 = 0;
    std::optional<qint64> InfoEnregistrement2Ms;

    // TrfComSipIdAppel, TrfComSipIdEnregistrement, and TrfComSipTop (none = nothing pending).
    qint32 TrfComSipIdAppel = 0;
    qint32 TrfComSipIdEnregistrement = 0;
    std::optional<qint64> TrfComSipTopMs;

    void clearDiallerCall()
    {
        InfoAppelACD1.clear();
        InfoAppelACD2.clear();
        InfoAppelACD3 = 0;
        InfoAppelACD4 = 0;
    }
};

} // namespace dalvora::cti
