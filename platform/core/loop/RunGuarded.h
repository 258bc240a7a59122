#pragma once

#include <exception>

#include "platform/core/app/Debug.h"

namespace engine {

// Runs one dispatch (a message, a coroutine step, a continuation, a handler) so that an exception
// escaping it is logged with the object's name and the caller goes on with the next one.
template <class F>
void RunGuarded(const Object* context, F&& work) noexcept {
    try {
        work();
    } catch (...) {
        Debug::LogException(std::current_exception(), context);
    }
}

}  // namespace engine
