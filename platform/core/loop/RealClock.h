#pragma once

#include <chrono>

#include "platform/core/loop/Clock.h"

namespace engine {

// The machine's monotonic clock, for runs in real time.
class RealClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
