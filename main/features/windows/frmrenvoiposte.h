#pragma once
// FrmRenvoiPoste: the extension forwarding dialog over its logic.
#include "features/windows/forwardingwindow.h"



namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class RenvoiPoste;

class FrmRenvoiPoste : public ForwardingWindow {
    Q_OBJECT
public:
    FrmRenvoiPoste(RenvoiPoste& logic, const foundation::Texts& texts, const ForwardingGeometry& geometry,
                   QWidget* parent = nullptr);

protected:
    void ok() override;

private:
    RenvoiPoste& m_logic;
};

} // namespace dalvora::features
