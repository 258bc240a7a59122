#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/async/CoroutineScheduler.h"
#include "platform/core/async/InvokeScheduler.h"
#include "platform/core/async/TaskScheduler.h"
#include "platform/core/loop/Clock.h"
#include "platform/core/loop/FrameLoop.h"
#include "platform/core/loop/VirtualClock.h"
#include "platform/core/object/World.h"

namespace engine {

// The one engine state of the process: the world of objects, the clock, the frame loop and the
// schedulers of coroutines, tasks and delayed calls. It starts with a virtual clock.
class Engine {
public:
    static Engine& Get();

    World& world() { return world_; }
    FrameLoop& loop() { return loop_; }
    Clock& clock() { return *clock_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    TaskScheduler& tasks() { return tasks_; }
    InvokeScheduler& invokes() { return invokes_; }

    // Frames advance the clock by `frameDelta` seconds each.
    VirtualClock& UseVirtualClock(double frameDelta = VirtualClock::kDefaultFrameDelta);
    void UseRealClock();
    // The virtual clock in use; nullptr under the real clock.
    VirtualClock* virtualClock() { return virtualClock_; }

    // Cancelled when the application quits or the engine is reset.
    CancellationToken exitCancellationToken() const { return exitToken_->Token(); }
    void SendApplicationPause(bool paused);
    // OnApplicationQuit to every behaviour, then the exit token is cancelled.
    void SendApplicationQuit();

    // Back to a fresh engine: every object destroyed, every wait dropped, time and the virtual clock
    // restarted, the exit token cancelled and replaced, then the reset hooks run (other parts of the platform
    // reset their own state there). Stage hooks stay.
    void Reset();
    void AddResetHook(std::function<void()> hook);

private:
    Engine();
    template <class F>
    void ForEachBehaviour(F&& send);

    World world_;
    FrameLoop loop_{*this};
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    CoroutineScheduler coroutines_;
    TaskScheduler tasks_;
    InvokeScheduler invokes_;
    std::unique_ptr<CancellationTokenSource> exitToken_;
    std::vector<std::function<void()>> resetHooks_;
};

}  // namespace engine
