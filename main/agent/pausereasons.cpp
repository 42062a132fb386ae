/*
 * Collects the reasons one by one and publishes their count at the end.
 */
#include "pausereasons.h"

namespace dalvora::agent {

bool PauseReasons::AddReason(qint32 index, qint32 code, const QString& label)
{
    if (index < 1 || index > kMaxIndex)
        return false;
    // Index 1 cuts an earlier list to one entry, so a resent list starts over.
    m_pauseReasons.resize(size_t(index));
    m_pauseReasons[size_t(index - 1)] = PauseRecord{code, label};
    return true;
}

void PauseReasons::EndOfList()
{
    m_nbMotifsPause = highestIndex();
    Q_EMIT listCompleted();
}

} // namespace dalvora::agent
