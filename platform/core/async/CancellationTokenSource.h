#pragma once

#include <memory>

#include "platform/core/async/CancellationToken.h"

namespace engine {

// Owns a cancellation: hands out tokens and cancels them all at once.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    // Runs the registered callbacks once, in registration order; an exception in one is logged.
    void Cancel();

private:
    std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
