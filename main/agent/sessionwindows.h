#pragma once
// The windows that the agent's session brings up or takes down while it connects. The
// application implements them with the real windows.
namespace dalvora::agent {

class SessionWindows {
public:
    virtual ~SessionWindows() = default;
    // ObjDDE: the DDE window for business applications exists.
    virtual bool ddeWindowLoaded() const = 0;
    // FrmDDE shown and hidden again at once, which loads it without leaving it on screen.
    virtual void loadDdeWindow() = 0;
    // The demonstration window Kit, modeless.
    virtual void showKit() = 0;
    // The dial pad FormClavier unloaded when loaded, then loaded again.
    virtual void reloadKeypad() = 0;
    // MessageFrm loaded when it is not; AppelForm loaded (a loaded one stays).
    virtual void loadMessageWindow() = 0;
    virtual void loadCallWindow() = 0;
    // FrmCloseSocket unloaded when it is open.
    virtual void closeLostLink() = 0;
    // FrmCloseSocket loaded, topmost and visible, neither activated, moved nor resized.
    virtual void showLostLink() = 0;
};

// Flag_ListeAbonnes: the server's subscriber list has arrived.
class SubscriberListState {
public:
    virtual ~SubscriberListState() = default;
    virtual bool Flag_ListeAbonnes() const = 0;
};

} // namespace dalvora::agent
