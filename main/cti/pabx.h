#pragma once
// TypePABX: the model of the PBX behind the CTI server, 100 to 109, 0 until known. It picks
// command variants and forwarding dialogs across the program.
#include <QObject>

namespace dalvora::cti {

class Pabx : public QObject {
    Q_OBJECT
public:
    static constexpr qint16 kInconnu = 0;
    static constexpr qint16 kStandard = 100;     // also the demonstration's model
    static constexpr qint16 kRenvoiGeneral = 102; // forwards the whole set with one command
    static constexpr qint16 kNortel = 106;

    using QObject::QObject;

    qint16 TypePABX() const { return m_type; }
    void setTypePABX(qint16 type);
    bool estNortel() const { return m_type == kNortel; }

Q_SIGNALS:
    void typePabxChanged(qint16 type);

private:
    qint16 m_type = kInconnu;
};

} // namespace dalvora::cti
