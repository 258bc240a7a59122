/*
 * Carries a cancellation from a source to its tokens through one shared state, which holds the
 * flag and the waiting callbacks. Callbacks registered before Cancel wait in the state until it
 * runs them; later ones run inside Register.
 */
#include "platform/core/async/CancellationTokenSource.h"

#include <algorithm>

#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/loop/RunGuarded.h"

namespace engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledError();
}

int CancellationToken::Register(std::function<void()> callback) const {
    if (state_ == nullptr)
        return 0;
    if (state_->cancelled) {
        RunGuarded(nullptr, callback);
        return 0;
    }
    const int registration = state_->nextRegistration++;
    state_->callbacks.emplace_back(registration, std::move(callback));
    return registration;
}

void CancellationToken::Unregister(int registration) const {
    if (state_ == nullptr)
        return;
    // Ids start at 1, so the 0 that Register gives for a callback it did not keep matches nothing
    // here.
    std::erase_if(state_->callbacks, [&](const auto& entry) { return entry.first == registration; });
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    if (state_->cancelled)
        return;
    // Set before the callbacks run, so one that calls Cancel again returns at once, and one that
    // registers another has it run immediately.
    state_->cancelled = true;
    // Moved out so that callbacks can't change the list being walked; unregistering from one of
    // them therefore no longer holds back those still to come.
    const auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (const auto& [registration, callback] : callbacks)
        RunGuarded(nullptr, callback);
}

}  // namespace engine
