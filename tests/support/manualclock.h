#pragma once
// A clock that tests move by hand.
#include "platform/clock.h"

namespace dalvora::test {

class ManualClock final : public platform::Clock {
public:
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 ms) { m_now += ms; }
    void set(qint64 ms) { m_now = ms; }

private:
    qint64 m_now = 1'000'000;
};

} // namespace dalvora::test
