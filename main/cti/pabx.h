#pragma once
// TypePABX, the model of the PBX behind the CTI server (codes in common/pbxmodels.h).
#include "common/pbxmodels.h"

#include <QObject>

namespace dalvora::cti {

class Pabx : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    qint16 TypePABX() const { return m_type; }
    void setTypePABX(qint16 type);
    bool isNortel() const { return m_type == common::pbx::kNortel; }

Q_SIGNALS:
    void typePabxChanged(qint16 type);

private:
    qint16 m_type = common::pbx::kUnknown;
};

} // namespace dalvora::cti
