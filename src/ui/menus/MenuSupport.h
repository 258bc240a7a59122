#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace brenloch {

// What the menus share: opening a named window.
class MenuSupport {
public:
    MenuSupport() = delete;

    // Opens the named window through the window manager; without a manager an error naming `caller` is
    // logged.
    static void OpenWindow(std::string_view name, const engine::Object& caller);
    // The home window, where the return screens lead.
    static void OpenHome(const engine::Object& caller);
};

}  // namespace brenloch
