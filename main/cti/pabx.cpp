#include "pabx.h"

namespace dalvora::cti {

void Pabx::setTypePABX(qint16 type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT typePabxChanged(type);
}

} // namespace dalvora::cti
