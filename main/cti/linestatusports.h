#pragma once
// What the line-status decoder reaches in the other subsystems: the dial pad's pictures, the
// agent state and its menu commands, the Nortel status bar, the business applications' Nortel
// events and the call notification's tray icon. Each owner implements its interface.
#include <QString>

namespace dalvora::cti {

// The dial pad's pictures: ImgRedirection, ImgRenvoi2, ImgCancelRenvoi, ImgDnd, ImgNotDnd.
class DialPadPictures {
public:
    virtual ~DialPadPictures() = default;
    virtual void setPictureVisible(const QString& name, bool visible) = 0;
    virtual void setPictureTip(const QString& name, const QString& tip) = 0;
};

// ConnectFRM: the agent state and the tray menu's commands that the forwarding runs.
class LineStatusAgent {
public:
    virtual ~LineStatusAgent() = default;
    virtual qint32 AgentACD() const = 0;
    virtual void MnuPauseCafe_Click() = 0;
    virtual void MnuPostTraitement_Click() = 0;
    virtual void Mnudisponible_Click() = 0;
};

// The Nortel status bar: the line state it shows (83 to 86).
class NortelStateDisplay {
public:
    virtual ~NortelStateDisplay() = default;
    virtual void SetImpEtat(qint32 state) = 0;
};

// The application events of the Nortel line (15, 16, 18 to 23).
class NortelApplicationEvents {
public:
    virtual ~NortelApplicationEvents() = default;
    virtual void EnvoyerEvtNortelVYLInitialized() = 0;
    virtual void EnvoyerEvtNortelVYLnotInitialized() = 0;
    virtual void EnvoyerEvtNortelVYLShutDown() = 0;
    virtual void EnvoyerEvtNortelLogOn() = 0;
    virtual void EnvoyerEvtNortelLogOff() = 0;
    virtual void EnvoyerEvtNortelReady() = 0;
    virtual void EnvoyerEvtNortelNotReady() = 0;
    virtual void EnvoyerEvtNortelTapiErr(const QString& feature, const QString& error, const QString& content) = 0;
};

// NidAppel: the call notification's tray icon.
class CallNotificationIcon {
public:
    virtual ~CallNotificationIcon() = default;
    virtual void remove() = 0;
};

} // namespace dalvora::cti
