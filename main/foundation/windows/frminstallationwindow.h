#pragma once
// The station set-up window FrmInstallation drawn over its logic: a modal form centred on the
// screen, captions from the dictionary. Its boxes carry their names as object names.
#include "foundation/installation.h"

class QDialog;

namespace dalvora::foundation {

class Texts;

class FrmInstallationWindow final : public InstallationWindow {
public:
    explicit FrmInstallationWindow(const Texts& texts) : m_texts(texts) {}
    void showModal(FrmInstallation& form) override;

    // The window while it is shown, for the host that drives it; null otherwise.
    QDialog* shown() const { return m_shown; }

private:
    const Texts& m_texts;
    QDialog* m_shown = nullptr;
};

} // namespace dalvora::foundation
