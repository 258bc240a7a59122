#pragma once

#include <string>

namespace engine {

// The system's clipboard text, which text fields copy to and paste from. While a window is open its
// clipboard is the system's; without one (a headless run, a test) the clipboard is kept in memory.
class Clipboard {
public:
    // Where the text is kept: the window's clipboard.
    class Store {
    public:
        virtual ~Store() = default;
        virtual std::string Text() const = 0;
        virtual void SetText(const std::string& text) = 0;
    };

    static std::string text();
    static void SetText(const std::string& text);
    // The window's clipboard from now on; null: the one in memory again.
    static void Use(Store* store);
};

}  // namespace engine
