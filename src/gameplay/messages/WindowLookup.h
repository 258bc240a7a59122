#pragma once

#include <string>
#include <string_view>

#include "platform/core/app/Debug.h"
#include "src/foundation/windows/WindowManager.h"

namespace brenloch {

// The window of type W registered under name in the scene's window manager. None (or one of another
// type) is logged as an error on behalf of the caller and gives nullptr.
template <class W>
W* FindWindow(std::string_view name, const engine::Object& caller) {
    engine::Ref<WindowManager> manager = WindowManager::Instance();
    W* window = manager != nullptr ? dynamic_cast<W*>(manager->GetWindow(name)) : nullptr;
    if (window == nullptr)
        engine::Debug::LogError(caller.name() + " finds no " + std::string(name) + " window; nothing opens",
                                &caller);
    return window;
}

}  // namespace brenloch
