#pragma once
// The windows that the agent's session brings up while it connects: the demonstration kit is
// real; the DDE window (integrations), the dial pad reload (calls windows), the message and
// call windows (voice mail) and the lost-link window (agent windows) are not built yet and
// do nothing.
#include "agent/sessionwindows.h"

namespace dalvora::appinterface { class KitHote; }

namespace dalvora::app {

class SessionWindowSet final : public agent::SessionWindows {
public:
    explicit SessionWindowSet(appinterface::KitHote& kit) : m_kit(kit) {}
    bool ddeWindowLoaded() const override { return false; }
    void loadDdeWindow() override {}
    void showKit() override;
    void reloadKeypad() override {}
    void loadMessageWindow() override {}
    void loadCallWindow() override {}
    void closeLostLink() override {}
    void showLostLink() override {}

private:
    appinterface::KitHote& m_kit;
};

} // namespace dalvora::app
