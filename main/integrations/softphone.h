#pragma once
// The softphone as the softphone mode relies on it, by role: the operations the program calls
// and the events it hears. The product behind it is an outside program; its adapter maps each
// role onto that program's own control.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace dalvora::integrations {

// The softphone's lines, numbered from 0 by the softphone.
inline constexpr int kSoftphoneLines = 6;

// Line-state codes of the line-state event that the program tests.
namespace linestate {
inline constexpr qint32 kIdle = 0;      // no call on the line
inline constexpr qint32 kRinging = 2;   // a call waiting to be answered
inline constexpr qint32 kConnected = 3; // in conversation
inline constexpr qint32 kHeld = 4;      // in conversation, on hold
inline constexpr qint32 kDialling = 5;  // placed, not answered yet
} // namespace linestate

// Account registration states; kRegistered is the one the program tests.
inline constexpr qint32 kRegistering = 1;
inline constexpr qint32 kRegistered = 2;
inline constexpr qint32 kRegistrationFailed = 3;

// The unregistration codes of the unregistration event.
namespace unregistration {
inline constexpr qint32 kRejected = 0;
inline constexpr qint32 kSuccessful = 1;
inline constexpr qint32 kTimeout = 2;
} // namespace unregistration

class SoftphoneEvents {
public:
    virtual ~SoftphoneEvents() = default;
    // The softphone ended, or its control went away.
    virtual void OnExit(qint32 code, const QString& text) = 0;
    // Line index (0 to 5) is now in that state, with that number.
    virtual void OnLineStateEvent(qint32 index, qint32 state, const QString& number) = 0;
    virtual void OnRegistrationEvent(const QString& account, qint32 code) = 0;
    virtual void OnUnregistrationEvent(const QString& account, qint32 code) = 0;
};

// The softphone object. Requests the softphone refuses are dropped.
class SoftphoneRoles {
public:
    virtual ~SoftphoneRoles() = default;
    // Its account names; the first one is the account used.
    virtual QStringList accountList() = 0;
    // The account's registration state (kRegistered: registered); nothing when it cannot be read.
    virtual std::optional<qint32> registrationState(const QString& account) = 0;
    // The index (0 to 5) of the active line.
    virtual qint32 activeLine() const = 0;
    // Makes that line the active one, the line the agent talks on: a held call there resumes.
    virtual void selectLine(qint32 index) = 0;
    // Holds the active line, or resumes it when it is held.
    virtual void hold() = 0;
    virtual void answer(qint32 index) = 0;
    virtual void dial(const QString& number, const QString& text) = 0;
    virtual void hangUp(qint32 index) = 0;
    // Joins the party of the held line with the party of the active line.
    virtual void transfer(qint32 heldIndex, qint32 activeIndex) = 0;
    // The events stop: nothing is reported once this returns.
    virtual void detach() = 0;
    // The softphone's answer when it refused to tell its accounts: it cannot serve the
    // program. Nothing while it answers.
    virtual std::optional<QString> refusal() const { return std::nullopt; }
};

class SoftphoneFactory {
public:
    virtual ~SoftphoneFactory() = default;
    // The softphone object reporting to events, or nullptr when no softphone can be reached.
    virtual std::unique_ptr<SoftphoneRoles> create(SoftphoneEvents& events) = 0;
};

} // namespace dalvora::integrations
