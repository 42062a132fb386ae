#pragma once
// What the CTI link needs of the rest of the program, as small interfaces that the
// owning subsystems implement and the program's wiring hands over.
#include <QString>
#include <memory>

namespace dalvora::link {

// Receives one complete frame from the server. The link asks the factory for a fresh
// dispatcher for every frame and releases it after the call (AppliClientCls).
class FrameDispatcher {
public:
    virtual ~FrameDispatcher() = default;
    virtual void reception(int opcode, const QString& strData) = 0;
};

class CtiLink;

class FrameDispatcherFactory {
public:
    virtual ~FrameDispatcherFactory() = default;
    virtual std::unique_ptr<FrameDispatcher> createDispatcher(CtiLink& link) = 0;
};

// The link close and the connection window's unload, as they reach the other subsystems,
// in the order they are called.
class LinkCloseObserver {
public:
    virtual ~LinkCloseObserver() = default;

    // Unload of the connection window: the notification icon, the voice-mail windows,
    // the configuration dialog, the DDE window, the supervision tray window and SupVyl.
    virtual void unloadLinkWindows() = 0;

    // Close sequence, step by step.
    virtual void unloadSoftphone() = 0;          // when softphone mode is on (ZoiperActif)
    virtual void FermerWebService() = 0;
    virtual void showLostLink() = 0;             // FrmCloseSocket, topmost, not activated
    virtual void FermerFicheAutoAcd() = 0;
    // Tray icon IconeAgentACDStop with this tooltip; Connexion the only menu enabled.
    virtual void showDisconnected(const QString& tooltip) = 0;
    virtual void unloadVoiceMailSession() = 0;   // ObjAppelPoste
    virtual void unloadSessionWindows() = 0;     // SupVyl, FrmCommunication
    // Closes the identification window; true when it was open.
    virtual bool closeIdentificationWindow() = 0;
};

// The dictionary texts the link shows.
class LinkTexts {
public:
    virtual ~LinkTexts() = default;
    virtual QString ReadString(int id) const = 0;
};

} // namespace dalvora::link
