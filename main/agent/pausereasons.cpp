#include "pausereasons.h"

namespace dalvora::agent {

bool PauseReasons::AjouterMotif(qint32 index, qint32 code, const QString& label)
{
    if (index < 1 || index > kMaxIndex)
        return false;
    m_motifs.resize(size_t(index));
    m_motifs[size_t(index - 1)] = PauseRecord{code, label};
    return true;
}

void PauseReasons::FinListe()
{
    m_nbMotifsPause = highestIndex();
    Q_EMIT listeComplete();
}

} // namespace dalvora::agent
