#pragma once
// The windows that the agent's session brings up while it connects: the demonstration kit,
// the lost-link window, the dial pad, the message window and the call tray icon. The DDE
// window lives for the whole program and counts as loaded from the first connection on
// (ObjDDE).
#include "agent/sessionwindows.h"
#include "voicemail/voicemailpeers.h"

namespace dalvora::appinterface { class KitHost; }
namespace dalvora::agent { class LostLinkPrompt; }
namespace dalvora::calls {
class CallTray;
class FormClavier;
} // namespace dalvora::calls

namespace dalvora::app {

class SessionWindowSet final : public agent::SessionWindows {
public:
    SessionWindowSet(appinterface::KitHost& kit, agent::LostLinkPrompt& lostLink, calls::CallTray& callTray,
                     voicemail::MessageIndicator& messages)
        : m_kit(kit), m_lostLink(lostLink), m_callTray(callTray), m_messages(messages)
    {
    }
    bool ddeWindowLoaded() const override { return m_ddeLoaded; }
    void loadDdeWindow() override { m_ddeLoaded = true; }
    void showKit() override;
    // The dial pad is built with the call windows, after the session: they hand it over as
    // they are built, before any connection runs.
    void setKeypad(calls::FormClavier& keypad) { m_keypad = &keypad; }
    void reloadKeypad() override;
    void loadMessageWindow() override;
    void loadCallWindow() override;
    void closeLostLink() override;
    void showLostLink() override;

private:
    appinterface::KitHost& m_kit;
    agent::LostLinkPrompt& m_lostLink;
    calls::CallTray& m_callTray;
    voicemail::MessageIndicator& m_messages;
    calls::FormClavier* m_keypad = nullptr;
    bool m_ddeLoaded = false;
};

} // namespace dalvora::app
