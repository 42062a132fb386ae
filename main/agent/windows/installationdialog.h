#pragma once
// The station set-up window (FrmInstallation): a modal form over the set-up logic, centred
// on the screen, captions from the dictionary.
#include "agent/installation.h"

namespace dalvora::foundation { class Texts; }

namespace dalvora::agent {

class InstallationDialog final : public InstallationWindow {
public:
    explicit InstallationDialog(const foundation::Texts& texts) : m_texts(texts) {}
    void showModal(FrmInstallation& form) override;

private:
    const foundation::Texts& m_texts;
};

} // namespace dalvora::agent
