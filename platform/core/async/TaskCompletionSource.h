#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/async/Task.h"

namespace engine {

// A task finished by hand: whoever awaits task() resumes from the frame loop once a result, a
// failure or a cancellation is set.
template <class T = void>
class TaskCompletionSource {
public:
    using Value = typename TaskState<T>::Value;

    Task<T> task() const { return Task<T>(state_); }

    bool TrySetResult(Value value = {}) { return state_->TrySetValue(std::move(value)); }
    bool TrySetException(std::exception_ptr error) { return state_->TrySetError(std::move(error)); }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }
    // As TrySetResult, but a second outcome is an error.
    void SetResult(Value value = {}) {
        if (!TrySetResult(std::move(value)))
            throw std::logic_error("The task was already completed.");
    }

private:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

}  // namespace engine
