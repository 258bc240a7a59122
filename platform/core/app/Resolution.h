#pragma once

namespace engine {

// A display mode: size in pixels and refresh rate in hertz.
struct Resolution {
    int width = 0;
    int height = 0;
    double refreshRate = 60.0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

}  // namespace engine
