#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace brenloch {

// What the menus share: the click sound and opening or closing a named window.
class MenuSupport {
public:
    MenuSupport() = delete;

    // The UI click sound.
    static constexpr std::string_view kClickSound = "Click";

    // Through the scene's audio manager; a scene without one stays silent.
    static void PlayClick();
    // Opens the named window through the window manager; without a manager an error naming `caller` is
    // logged.
    static void OpenWindow(std::string_view name, const engine::Object& caller);
    // The home window, where the return screens lead.
    static void OpenHome(const engine::Object& caller);
    static void CloseWindow(std::string_view name, const engine::Object& caller);
};

}  // namespace brenloch
