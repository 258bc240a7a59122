#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/object/MonoBehaviour.h"

namespace engine {

// Coroutine methods that can be started by name. A type declares its own in its Reflect:
//
//     engine::CoroutineMethods::Declare("Blink", &Lamp::Blink);
//
// and Start finds the one of that name on the behaviour's type or a base it derives from.
class CoroutineMethods {
public:
    CoroutineMethods() = delete;

    template <class T>
    requires std::is_base_of_v<MonoBehaviour, T>
    static void Declare(std::string name, Coroutine (T::*method)()) {
        Add(std::move(name), [method](MonoBehaviour& owner) -> std::optional<Coroutine> {
            if (auto* self = dynamic_cast<T*>(&owner))
                return (self->*method)();
            return std::nullopt;
        });
    }

    // Starts the named coroutine method on `owner` as StartCoroutine does; a name it has no coroutine
    // method of is an error that starts nothing.
    static CoroutineHandle Start(MonoBehaviour& owner, std::string_view name);

private:
    using Maker = std::function<std::optional<Coroutine>(MonoBehaviour& owner)>;
    static void Add(std::string name, Maker make);
};

}  // namespace engine
