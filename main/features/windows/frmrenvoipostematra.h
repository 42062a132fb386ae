#pragma once
// FrmRenvoiPosteMatra: the forwarding dialog of the Matra PBX over its logic.
#include "features/windows/forwardingwindow.h"

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class RenvoiPosteMatra;

class FrmRenvoiPosteMatra : public ForwardingWindow {
    Q_OBJECT
public:
    FrmRenvoiPosteMatra(RenvoiPosteMatra& logic, const foundation::Texts& texts, const ForwardingGeometry& geometry,
                        QWidget* parent = nullptr);

protected:
    void ok() override;

private:
    RenvoiPosteMatra& m_logic;
};

} // namespace dalvora::features
