#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace brenloch::test {

// An X server without a screen (Xvfb) on a display number it picks itself, for tests of a window and the
// person in front of it. Stopped on destruction.
class VirtualDisplay {
public:
    // Throws std::runtime_error when Xvfb does not start.
    explicit VirtualDisplay(const std::string& screen = "1280x800x24");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The DISPLAY value of the server (":N").
    const std::string& name() const { return name_; }

    struct WindowSize {
        int width = 0;
        int height = 0;
        friend bool operator==(const WindowSize&, const WindowSize&) = default;
    };
    // The size of the window titled `title` as the X server has it (xdotool); none when there is none.
    std::optional<WindowSize> WindowSizeOf(const std::string& title) const;

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace brenloch::test
