#pragma once
// Setting the computer's time of day from the CTI server. The program never runs with the
// right to do it itself: it asks the system time service (timedated) over D-Bus, and the
// system's policy decides. A refusal leaves the clock as it was.
#include <QString>
#include <QTime>
#include <optional>

namespace dalvora::foundation {

class Logs;

class TimeOfDaySetter {
public:
    virtual ~TimeOfDaySetter() = default;
    // Today's date stays; true when the clock was set.
    virtual bool setTimeOfDay(const QTime& time) = 0;
};

// A time of day as the server sends it, "hh:mm:ss" (hours 0 to 23 in one or two digits);
// anything else is not a time.
std::optional<QTime> parseTimeOfDay(const QString& text);

class TimedateClock final : public TimeOfDaySetter {
public:
    explicit TimedateClock(const Logs& logs) : m_logs(logs) {}
    bool setTimeOfDay(const QTime& time) override;

private:
    const Logs& m_logs;
};

} // namespace dalvora::foundation
