#pragma once

#include <memory>

#include "platform/render/images/Bitmap.h"

namespace engine {
class GlRenderer;
class GlWindow;
}  // namespace engine

namespace brenloch::test {

// A small hidden window on SDL's off-screen driver (EGL on llvmpipe, no display) with the GL renderer,
// for the picture tests: made once by a test suite, drawing the current world at the window's size.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    engine::GlRenderer& renderer() { return *renderer_; }
    // One frame, read back.
    engine::Bitmap Draw();

private:
    int width_;
    int height_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

}  // namespace brenloch::test
