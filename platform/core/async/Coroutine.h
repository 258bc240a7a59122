#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/core/async/CoroutineState.h"
#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/Task.h"
#include "platform/core/async/WaitCondition.h"
#include "platform/core/memory/BlockPool.h"

namespace engine {

// A sequence that runs across frames, started with MonoBehaviour::StartCoroutine:
//
//     Coroutine Blink() {
//         while (true) { Toggle(); co_await WaitForSeconds{0.5f}; }
//     }
//
// It can await NextFrame, WaitForSeconds, WaitForSecondsRealtime, EndOfFrame, WaitUntil, WaitWhile,
// another Coroutine (run nested, to its end), a Task or an AsyncOperation.
class Coroutine {
public:
    class promise_type {
    public:
        // Frames come from the pool: a behaviour may start a coroutine every few frames.
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            BlockPool::Release(frame, size);
        }

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> frame) noexcept {
                    return frame.promise().state_->PopFinished();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { state_->Fail(std::current_exception()); }

        template <Wait W>
        auto await_transform(const W& wait) {
            return WaitAwaiter{state_, wait.condition()};
        }
        auto await_transform(Coroutine nested);
        template <class T>
        auto await_transform(const Task<T>& task) {
            return WaitAwaiter{state_, WaitCondition::Until([task] { return task.IsCompleted(); })};
        }

    private:
        friend class Coroutine;
        CoroutineState* state_ = nullptr;
    };

    Coroutine(Coroutine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Coroutine& operator=(Coroutine&&) = delete;
    Coroutine(const Coroutine&) = delete;
    // A coroutine never started is dropped with its frame.
    ~Coroutine() {
        if (frame_)
            frame_.destroy();
    }

    // Hands the frame to `state`, on top of its stack.
    std::coroutine_handle<> StartOn(CoroutineState& state) {
        frame_.promise().state_ = &state;
        state.Push(frame_);
        return std::exchange(frame_, {});
    }

private:
    explicit Coroutine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    struct WaitAwaiter;
    struct NestedAwaiter;

    std::coroutine_handle<promise_type> frame_;
};

struct Coroutine::WaitAwaiter {
    CoroutineState* state;
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { state->SetWait(std::move(condition)); }
    void await_resume() const noexcept {}
};
struct Coroutine::NestedAwaiter {
    CoroutineState* state;
    Coroutine nested;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) { return nested.StartOn(*state); }
    void await_resume() const noexcept {}
};

inline auto Coroutine::promise_type::await_transform(Coroutine nested) {
    return NestedAwaiter{state_, std::move(nested)};
}

}  // namespace engine
