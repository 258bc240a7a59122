#pragma once

#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/async/ContinuationHandle.h"
#include "platform/core/async/TaskScheduler.h"

namespace engine {

// What a Task, its coroutine and a completion source share: the outcome and who waits for it.
template <class T>
class TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    // A failure nobody awaited or read is logged with the name of the task's owner.
    ~TaskState() {
        if (error_ && !observed_)
            Debug::LogException(error_, ownerName_);
    }

    bool done() const { return done_; }
    bool faulted() const { return done_ && error_ != nullptr; }
    const std::exception_ptr& error() const { return error_; }

    bool TrySetValue(Value value) {
        if (done_)
            return false;
        value_ = std::move(value);
        Finish();
        return true;
    }
    bool TrySetError(std::exception_ptr error) {
        if (done_)
            return false;
        error_ = std::move(error);
        Finish();
        return true;
    }
    void AddContinuation(std::coroutine_handle<> frame) {
        continuations_.push_back(TaskScheduler::Current().Park(frame));
    }
    // Drops the waiting frames of a task that will never finish (its coroutine was destroyed).
    void Abandon() {
        const auto waiting = std::exchange(continuations_, {});
        for (const auto id : waiting)
            TaskScheduler::Current().DropParked(id);
    }

    // Reads the outcome: rethrows the failure, else gives the value.
    Value& Take() {
        observed_ = true;
        if (error_)
            std::rethrow_exception(error_);
        return *value_;
    }
    void SetOwnerName(std::string name) { ownerName_ = std::move(name); }

private:
    void Finish() {
        done_ = true;
        const auto waiting = std::exchange(continuations_, {});
        for (const auto id : waiting)
            TaskScheduler::Current().Unpark(id);
    }

    bool done_ = false;
    bool observed_ = false;
    std::optional<Value> value_;
    std::exception_ptr error_;
    std::vector<TaskScheduler::ParkId> continuations_;
    std::string ownerName_;
};

}  // namespace engine
