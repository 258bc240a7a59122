#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/async/CancellationToken.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/LifecycleCallback.h"

namespace engine {

class Collider;
struct MethodInfo;
struct Collision;

// Base of the game's components. The engine sends, per behaviour:
// - Awake once, when its game object is first active in the hierarchy (even if it is disabled);
// - OnEnable each time it starts running, OnDisable each time it stops;
// - Start once, before its first FixedUpdate, Update or LateUpdate (after the Awake of everything created
//   with it): one made or enabled during a fixed step starts at the next step of that frame and gets it
//   and the frame's other steps; one made or enabled during the Updates starts before that frame's
//   LateUpdate, and gets it; one made or enabled during LateUpdate starts after the LateUpdates, before
//   the frame is drawn;
// - FixedUpdate, Update and LateUpdate every fixed step / frame while running; a type that does not
//   override one of them is never put on that message's dispatch list and costs nothing per frame;
// - OnDestroy once at the end of its engine life, if it was awoken.
// Between behaviours, each per-frame message goes in the order the behaviours started running
// (most recently enabled last). The physics messages (OnTriggerEnter, OnTriggerExit, OnCollisionEnter)
// go after each fixed step to every behaviour of the objects involved, running or not.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }

    // Runs the coroutine until its first wait, then from the frame loop. It stops when the game object
    // is deactivated or destroyed (not when only this behaviour is disabled).
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& routine);
    void StopAllCoroutines();

    // Calls the named method (declared in the type's Reflect) after `delay` seconds of game time. The
    // call happens even while the object is inactive and is dropped when the behaviour is destroyed.
    // Without delay (0 or less) it runs at the next chance: before the frame's Updates when asked for
    // before them (in Awake or Start), after them when asked for in an Update.
    void Invoke(std::string_view methodName, float delay);
    // As Invoke, then again every `repeatRate` seconds until CancelInvoke; a rate that is not above 0 is
    // an error and calls nothing.
    void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking(std::string_view methodName) const;

    // Cancelled when this behaviour is destroyed.
    CancellationToken destroyCancellationToken();

    template <class T>
    static constexpr unsigned LifecycleCallbacksOf();

protected:
    MonoBehaviour() = default;

    void EngineAwake() override;
    void EngineEnabled() override;
    void EngineDisabled() override;
    void EngineDeactivated() override;
    void EngineDestroyed() override;

private:
    friend class World;
    friend class BehaviourList;

    void RunStart();
    void JoinDispatchLists();
    // The method callable by name for Invoke, or null with an error logged.
    const MethodInfo* InvokableMethod(std::string_view methodName, std::string_view caller) const;
    void LeaveDispatchLists();

    // What only behaviours that get per-frame messages or hand out a destroy token need, made on first
    // use: the places in the dispatch lists (-1 when not on one) and the token's source.
    struct Extras {
        int dispatchSlots[3] = {-1, -1, -1};
        std::unique_ptr<CancellationTokenSource> destroyToken;
    };
    Extras& extras();
    // The place in the dispatch list of message `index`; -1 when not on it.
    int dispatchSlot(int index) const { return extras_ != nullptr ? extras_->dispatchSlots[index] : -1; }
    int& mutableDispatchSlot(int index) { return extras().dispatchSlots[index]; }

    bool started_ = false;
    // The place in the world's list of behaviours waiting for Start; -1 when not waiting.
    int startSlot_ = -1;
    std::unique_ptr<Extras> extras_;
};

// A type overrides a message when naming it through the type does not give MonoBehaviour's own
// member; a member that cannot be named from here was redeclared (privately) and so is overridden.
#define ENGINE_DETAIL_OVERRIDES(T, Method)                                                  \
    [] {                                                                                    \
        if constexpr (requires { &T::Method; }) {                                           \
            return !std::is_same_v<decltype(&T::Method), decltype(&MonoBehaviour::Method)>; \
        } else {                                                                            \
            return true;                                                                    \
        }                                                                                   \
    }()

template <class T>
constexpr unsigned MonoBehaviour::LifecycleCallbacksOf() {
    unsigned callbacks = 0;
    if (ENGINE_DETAIL_OVERRIDES(T, Update))
        callbacks |= static_cast<unsigned>(LifecycleCallback::Update);
    if (ENGINE_DETAIL_OVERRIDES(T, FixedUpdate)) {
        callbacks |= static_cast<unsigned>(LifecycleCallback::FixedUpdate);
    }
    if (ENGINE_DETAIL_OVERRIDES(T, LateUpdate)) {
        callbacks |= static_cast<unsigned>(LifecycleCallback::LateUpdate);
    }
    return callbacks;
}

#undef ENGINE_DETAIL_OVERRIDES

}  // namespace engine

#include "platform/core/object/GameObject.h"
