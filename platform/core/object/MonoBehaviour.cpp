/*
 * Turns engine life events into the calls a behaviour overrides, and passes coroutine and
 * delayed-call requests on to the engine's schedulers. Enabling queues the behaviour for Start the
 * first time; once started, it joins the per-frame lists of the messages its type overrides, and
 * disabling takes it off them. Calls into overrides go through RunGuarded, and the running state
 * is tested again afterwards, because an override can disable or destroy its own behaviour.
 */
#include "platform/core/object/MonoBehaviour.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/RunGuarded.h"
#include "platform/core/loop/Time.h"

namespace engine {
namespace {

constexpr LifecycleCallback kDispatchedCallbacks[] = {
    LifecycleCallback::Update, LifecycleCallback::FixedUpdate, LifecycleCallback::LateUpdate};

}  // namespace

MonoBehaviour::~MonoBehaviour() = default;

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
    // Only the game object has to be active: a disabled behaviour may still start coroutines, just
    // as disabling it stops none.
    if (!alive() || !gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine '" + type().name() + "' couldn't be started: its game object is inactive.",
                        this);
        return {};
    }
    return Engine::Get().coroutines().Start(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const CoroutineHandle& routine) {
    Engine::Get().coroutines().Stop(routine);
}

void MonoBehaviour::StopAllCoroutines() {
    Engine::Get().coroutines().StopAll(*this);
}

// A destroyed behaviour gives null without an error; only an unknown name is logged. Callers
// schedule nothing on null.
const MethodInfo* MonoBehaviour::InvokableMethod(std::string_view methodName, std::string_view caller) const {
    if (!alive())
        return nullptr;
    const MethodInfo* method = type().FindMethod(methodName);
    if (method == nullptr)
        Debug::LogError(std::string(caller) + ": '" + type().name() + "' has no method '" +
                            std::string(methodName) + "' that can be called by name.",
                        this);
    return method;
}

void MonoBehaviour::Invoke(std::string_view methodName, float delay) {
    if (const MethodInfo* method = InvokableMethod(methodName, "Invoke"))
        Engine::Get().invokes().Add(*this, *method, Time::timeAsDouble(), delay);
}

void MonoBehaviour::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
    // Written as a negation so that NaN is refused along with 0 and negative rates.
    if (!(repeatRate > 0.0f)) {
        Debug::LogError(
            "InvokeRepeating: the repeat rate of '" + std::string(methodName) + "' must be above 0.", this);
        return;
    }
    if (const MethodInfo* method = InvokableMethod(methodName, "InvokeRepeating"))
        Engine::Get().invokes().Add(*this, *method, Time::timeAsDouble(), delay, repeatRate);
}

void MonoBehaviour::CancelInvoke() {
    Engine::Get().invokes().Cancel(*this);
}

void MonoBehaviour::CancelInvoke(std::string_view methodName) {
    Engine::Get().invokes().Cancel(*this, methodName);
}

bool MonoBehaviour::IsInvoking(std::string_view methodName) const {
    return Engine::Get().invokes().IsPending(*this, methodName);
}

MonoBehaviour::Extras& MonoBehaviour::extras() {
    if (extras_ == nullptr)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

CancellationToken MonoBehaviour::destroyCancellationToken() {
    auto& token = extras().destroyToken;
    if (token == nullptr) {
        token = std::make_unique<CancellationTokenSource>();
        // EngineDestroyed cancels only a source that exists by then, so one first asked for after
        // destruction has to start out cancelled.
        if (!alive())
            token->Cancel();
    }
    return token->Token();
}

void MonoBehaviour::EngineAwake() {
    RunGuarded(this, [this] { Awake(); });
}

void MonoBehaviour::EngineEnabled() {
    RunGuarded(this, [this] { OnEnable(); });
    // OnEnable may have disabled this behaviour again; going on would put it back on lists that
    // EngineDisabled has already cleared.
    if (!isActiveAndEnabled())
        return;
    if (started_) {
        JoinDispatchLists();
    } else {
        World::Current().QueueStart(*this);
    }
}

void MonoBehaviour::EngineDisabled() {
    // Leaves before OnDisable runs, so that lists joined by a re-enable inside OnDisable are not
    // cleared afterwards. A queued Start stays queued; RunStart skips it if the behaviour is not
    // running by then.
    LeaveDispatchLists();
    RunGuarded(this, [this] { OnDisable(); });
}

void MonoBehaviour::EngineDeactivated() {
    Behaviour::EngineDeactivated();
    StopAllCoroutines();
}

void MonoBehaviour::EngineDestroyed() {
    // Pending work is dropped before OnDestroy, while a token handed out earlier is cancelled only
    // after it.
    World::Current().CancelStart(*this);
    StopAllCoroutines();
    CancelInvoke();
    if (awoken())
        RunGuarded(this, [this] { OnDestroy(); });
    if (extras_ != nullptr && extras_->destroyToken != nullptr)
        extras_->destroyToken->Cancel();
}

void MonoBehaviour::RunStart() {
    // Cleared even when Start is skipped, since the behaviour no longer waits and a later enable
    // must be able to queue it again.
    startSlot_ = -1;
    if (started_ || !isActiveAndEnabled())
        return;
    // Set before Start runs, so that disabling and re-enabling inside Start does not queue a
    // second Start.
    started_ = true;
    RunGuarded(this, [this] { Start(); });
    if (isActiveAndEnabled())
        JoinDispatchLists();
}

void MonoBehaviour::JoinDispatchLists() {
    World& world = World::Current();
    for (LifecycleCallback callback : kDispatchedCallbacks) {
        if (type().Overrides(callback))
            world.dispatchList(callback).Add(*this);
    }
}

void MonoBehaviour::LeaveDispatchLists() {
    World& world = World::Current();
    // Goes through all three lists whatever the type overrides, so Remove has to accept a
    // behaviour that is not on the list.
    for (LifecycleCallback callback : kDispatchedCallbacks)
        world.dispatchList(callback).Remove(*this);
}

}  // namespace engine
