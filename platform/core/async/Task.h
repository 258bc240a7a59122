#pragma once

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/OperationCanceledError.h"
#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/TaskState.h"
#include "platform/core/object/Object.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskPromise;

template <class T>
class TaskPromiseResult {
public:
    void return_value(T value) { state->TrySetValue(std::move(value)); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
class TaskPromiseResult<void> {
public:
    void return_void() { state->TrySetValue({}); }
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

template <class T>
class TaskPromise : public TaskPromiseResult<T> {
public:
    TaskPromise() = default;
    // A method of an engine object keeps its object's storage while it runs, and names it in logs.
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<First>>) {
            owner_ = first.weak_from_this().lock();
            this->state->SetOwnerName(first.name());
        }
    }
    ~TaskPromise() {
        if (!this->state->done())
            this->state->Abandon();
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<TaskPromise> frame) noexcept {
                // The frame goes first; the shared state outlives it for whoever holds the Task.
                const auto keepState = frame.promise().state;
                frame.destroy();
            }
            void await_resume() noexcept {}
        };
        return Final{};
    }
    void unhandled_exception() { this->state->TrySetError(std::current_exception()); }

private:
    std::shared_ptr<Object> owner_;
};

}  // namespace detail

// The result of an asynchronous method. It starts at once, runs on the main thread, and resumes
// from the frame loop (waits, and continuations of what it awaits). Dropping a Task lets the method
// run on (fire and forget); an exception escaping a task nobody awaits is logged with the name of
// the object whose method it is.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsCompleted() const { return state_ != nullptr && state_->done(); }
    bool IsFaulted() const { return state_ != nullptr && state_->faulted(); }
    bool IsCanceled() const;
    // The value of a finished task; rethrows its failure. Throws std::logic_error before it finished.
    decltype(auto) Result() const {
        if (!IsCompleted())
            throw std::logic_error("Task.Result was read before the task finished.");
        if constexpr (std::is_void_v<T>) {
            state_->Take();
        } else {
            return T(state_->Take());
        }
    }
    // Marks a task deliberately left to run on its own.
    void Forget() const {}

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const { return state->done(); }
            void await_suspend(std::coroutine_handle<> frame) { state->AddContinuation(frame); }
            decltype(auto) await_resume() {
                if constexpr (std::is_void_v<T>) {
                    state->Take();
                } else {
                    return T(std::move(state->Take()));
                }
            }
        };
        if (state_ == nullptr)
            throw std::logic_error("An empty Task cannot be awaited.");
        return Awaiter{state_};
    }

    // A task that awaits this one, then calls `next` with its value (or with nothing for Task<void>).
    template <class F>
    auto Then(F next) const;

    static Task FromResult(typename State::Value value) {
        auto state = std::make_shared<State>();
        state->TrySetValue(std::move(value));
        return Task(std::move(state));
    }

private:
    std::shared_ptr<State> state_;
};

template <class T>
bool Task<T>::IsCanceled() const {
    if (!IsFaulted())
        return false;
    try {
        std::rethrow_exception(state_->error());
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}

namespace detail {

template <class T, class F>
struct ThenResult {
    using type = std::invoke_result_t<F, T>;
};
template <class F>
struct ThenResult<void, F> {
    using type = std::invoke_result_t<F>;
};

template <class T, class F>
auto ThenTask(Task<T> first, F next) -> Task<typename ThenResult<T, F>::type> {
    if constexpr (std::is_void_v<T>) {
        co_await first;
        co_return next();
    } else {
        co_return next(co_await first);
    }
}

}  // namespace detail

template <class T>
template <class F>
auto Task<T>::Then(F next) const {
    return detail::ThenTask(*this, std::move(next));
}

// A task that finishes after `milliseconds` of real time, or fails with OperationCanceledError when
// `token` is cancelled first.
Task<> Delay(int milliseconds, CancellationToken token = {});
// A task that finishes at the next frame.
Task<> Yield(CancellationToken token = {});

}  // namespace engine
