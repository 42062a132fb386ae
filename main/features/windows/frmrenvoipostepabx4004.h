#pragma once
// FrmRenvoiPostepabx4004: the forwarding dialog of the 4004 PBX over its logic: the
// destination frame and the two buttons only.
#include "features/windows/forwardingwindow.h"

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class RenvoiPoste4004;

class FrmRenvoiPostepabx4004 : public ForwardingWindow {
    Q_OBJECT
public:
    // The client area's design size, in twips.
    static constexpr int kWidth = 5670;
    static constexpr int kHeight = 1740;

    FrmRenvoiPostepabx4004(RenvoiPoste4004& logic, const foundation::Texts& texts,
                           const ForwardingGeometry& geometry, QWidget* parent = nullptr);

protected:
    void ok() override;

private:
    RenvoiPoste4004& m_logic;
};

} // namespace dalvora::features
