#pragma once
// What the studio session and its dialogs reach of windows that are not theirs: the greeting
// window, which opens its own session, and the mail client's automation class.
#include <QString>

namespace dalvora::voicemail {

// AccueilForm as the studio session and its dialogs drive it.
class GreetingView {
public:
    virtual ~GreetingView() = default;
    // ObjDialogueBV holds the window.
    virtual bool isOpen() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Unloaded and ObjDialogueBV forgotten.
    virtual void closeWindow() = 0;
    // NuméroAccueil: the selected greeting, 1 to 9.
    virtual int numberValue() const = 0;
};

// The states of the studio session the mail client's automation class is told.
namespace studiostate {
constexpr int kBusy = 1;
constexpr int kNoAnswer = 2;
constexpr int kAnswered = 3;
constexpr int kEnd = 4;
constexpr int kCall = 5;
} // namespace studiostate

// The mail client's automation class, which takes over the session when a client registered.
class StudioClient {
public:
    virtual ~StudioClient() = default;
    // True when a client took the state (one of studiostate).
    virtual bool NotifierEtatStudio(int etat) = 0;
    // True when a client took the end of playing.
    virtual bool NotifierFinPlay() = 0;
};

} // namespace dalvora::voicemail

namespace dalvora::voicemail {

// The agent's log-in: the session brought up when the link is not, and the demonstration
// mode, in which no server answers.
class AgentConnection {
public:
    virtual ~AgentConnection() = default;
    virtual bool EtablirConnexion() = 0;
    virtual bool demonstrationMode() const = 0;
};

} // namespace dalvora::voicemail
