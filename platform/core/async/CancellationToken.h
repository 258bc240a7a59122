#pragma once

#include <functional>
#include <memory>

#include "platform/core/async/CancellationState.h"

namespace engine {

// Tells asynchronous work that it should stop. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ != nullptr && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledError once cancelled.
    void ThrowIfCancellationRequested() const;
    // Calls `callback` when the token is cancelled (at once if it already is). Returns an id for
    // Unregister; 0 for a token that can never be cancelled.
    int Register(std::function<void()> callback) const;
    void Unregister(int registration) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
