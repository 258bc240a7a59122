#include "platform/core/loop/Engine.h"

#include "platform/core/loop/RealClock.h"
#include "platform/core/loop/RunGuarded.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/MonoBehaviour.h"

namespace engine {

Engine& Engine::Get() {
    // Never destroyed: objects alive at exit are not torn down while the rest of the process
    // (the logger among it) is being destroyed.
    static Engine* engine = new Engine();
    return *engine;
}

Engine::Engine() : exitToken_(std::make_unique<CancellationTokenSource>()) {
    UseVirtualClock();
}

VirtualClock& Engine::UseVirtualClock(double frameDelta) {
    auto clock = std::make_unique<VirtualClock>(frameDelta);
    virtualClock_ = clock.get();
    clock_ = std::move(clock);
    return *virtualClock_;
}

void Engine::UseRealClock() {
    clock_ = std::make_unique<RealClock>();
    virtualClock_ = nullptr;
}

template <class F>
void Engine::ForEachBehaviour(F&& send) {
    for (GameObject* gameObject : world_.GameObjects()) {
        for (const auto& behaviour : gameObject->GetComponents<MonoBehaviour>()) {
            if (behaviour != nullptr && behaviour->isActiveAndEnabled()) {
                RunGuarded(behaviour.get(), [&] { send(*behaviour); });
            }
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachBehaviour([paused](MonoBehaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
    ForEachBehaviour([](MonoBehaviour& behaviour) { behaviour.OnApplicationQuit(); });
    exitToken_->Cancel();
}

void Engine::Reset() {
    coroutines_.Clear();
    invokes_.Clear();
    world_.Clear();
    tasks_.Clear();
    world_.ReleaseDead();
    Time::Reset();
    UseVirtualClock();
    // The waits were dropped above; what registered on the token still hears that the session ended.
    exitToken_->Cancel();
    exitToken_ = std::make_unique<CancellationTokenSource>();
    for (const auto& hook : resetHooks_)
        hook();
}

void Engine::AddResetHook(std::function<void()> hook) {
    resetHooks_.push_back(std::move(hook));
}

}  // namespace engine
