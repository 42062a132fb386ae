#pragma once
// The time of day, for the agent state's timing, which restarts at midnight.
namespace dalvora::agent {

class TimeOfDay {
public:
    virtual ~TimeOfDay() = default;
    // Seconds since midnight, with their fraction.
    virtual double secondsSinceMidnight() const = 0;
};

class SystemTimeOfDay final : public TimeOfDay {
public:
    double secondsSinceMidnight() const override;
};

} // namespace dalvora::agent
