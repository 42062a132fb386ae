#pragma once
// What the park cards read of and ask from the other subsystems; the wiring hands each one over.
#include <QPoint>
#include <QString>

namespace dalvora::foundation {
class Logs;
class Settings;
class SocketHolder;
} // namespace dalvora::foundation

namespace dalvora::features {

class ParkContext {
public:
    virtual ~ParkContext() = default;
    virtual QString NAMEBV() const = 0;
    // The server's configuration allows chat.
    virtual bool Flag_FctChat() const = 0;
    // The subscriber's name and first name; empty when the list does not hold that number.
    virtual QString LibelleAbonne(const QString& numberValue) const = 0;
    // The width of the screen, in twips.
    virtual int screenWidthTwips() const = 0;
    // ObjTelephone's Left and Top, in twips.
    virtual QPoint dialPadTwips() const = 0;
};

class ParkActions {
public:
    virtual ~ParkActions() = default;
    // The next call that rings within the auto-answer window is answered.
    virtual void ArmerAutoAnswer() = 0;
    virtual void OuvrirChatVyl(const QString& collegue, bool demandeUtilisateur) = 0;
};

struct ParkServices {
    const foundation::Settings& settings;
    const foundation::Logs& logs;
    const foundation::SocketHolder& socket; // park messages go straight to the server
    const ParkContext& context;
    ParkActions& actions;
};

} // namespace dalvora::features
