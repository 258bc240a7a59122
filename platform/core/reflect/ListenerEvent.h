#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/reflect/ListenerSignature.h"
#include "platform/core/reflect/PassedArguments.h"
#include "platform/core/reflect/PersistentListener.h"
#include "platform/core/reflect/TypeInfo.h"

namespace engine {

// An event with persistent listeners (target and method name, resolved through the type registry
// when raised) and listeners added at run time. Invoke calls the persistent ones first, in order,
// then the run-time ones. A persistent listener whose target was destroyed is skipped; one without
// a fixed argument calls a method with parameters with the event's own arguments, which the
// method's parameters must accept (ListenerSignature), and a method without parameters with none.
template <class... Args>
class ListenerEvent {
public:
    using HandlerId = typename MulticastEvent<Args...>::HandlerId;

    // A run-time listener, added with the object it belongs to as MulticastEvent's handlers are.
    HandlerId AddListener(typename MulticastEvent<Args...>::Handler listener) {
        return runtime_.Add(std::move(listener));
    }
    template <class Owner, class F>
    HandlerId AddListener(Owner& owner, F&& listener) {
        return runtime_.Add(owner, std::forward<F>(listener));
    }
    // A listener removed when the returned subscription goes, for one that captures a scope's locals.
    template <class F>
    [[nodiscard]] EventSubscription SubscribeListener(F listener) {
        return runtime_.Subscribe(std::move(listener));
    }
    bool RemoveListener(HandlerId id) { return runtime_.Remove(id); }
    // How many run-time listeners it holds.
    std::size_t listenerCount() const { return runtime_.handlerCount(); }
    // Removes the run-time listeners; persistent ones stay, as with the engine.
    void RemoveAllListeners() { runtime_.Clear(); }

    void AddPersistentListener(Ref<Object> target, std::string methodName, Argument argument = {}) {
        persistent_.push_back({std::move(target), std::move(methodName), std::move(argument)});
    }
    const std::vector<PersistentListener>& persistentListeners() const { return persistent_; }
    // Replaces the persistent listeners (a scene's authored ones, when it loads).
    void SetPersistentListeners(std::vector<PersistentListener> listeners) {
        persistent_ = std::move(listeners);
    }

    void Invoke(Args... args) {
        const auto listeners = persistent_;
        for (const PersistentListener& listener : listeners) {
            Object* target = listener.target.get();
            if (target != nullptr)
                RunGuarded(target, [&] { CallPersistent(*target, listener, args...); });
        }
        runtime_.Invoke(args...);
    }

    // The types of the arguments the event passes, as a method called with them must take them.
    static const ParameterTypes& ArgumentTypes() {
        static const ParameterTypes types = ParameterTypesOf<Args...>();
        return types;
    }

private:
    static void CallPersistent(Object& target, const PersistentListener& listener, Args&... args) {
        const MethodInfo* method = target.type().FindMethod(listener.methodName);
        if (method == nullptr) {
            Debug::LogError("'" + target.type().name() + "' has no method '" + listener.methodName +
                                "' that can be called by name.",
                            &target);
            return;
        }
        const std::string mismatch =
            ListenerSignature::Mismatch(target, *method, ArgumentTypes(), listener.argument);
        if (!mismatch.empty()) {
            Debug::LogError("The listener's " + mismatch + ".", &target);
            return;
        }
        if constexpr (sizeof...(Args) > 0) {
            if (!method->parameters.empty() && std::holds_alternative<std::monostate>(listener.argument)) {
                CallWithArguments(target, *method, args...);
                return;
            }
        }
        method->call(target, listener.argument);
    }

    std::vector<PersistentListener> persistent_;
    MulticastEvent<Args...> runtime_;
};

}  // namespace engine
