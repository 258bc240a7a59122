#pragma once

#include <memory>

#include "platform/display/GlWindow.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/images/Bitmap.h"

namespace brenloch::test {

// A hidden window of SDL's off-screen driver (EGL on llvmpipe, no display) with the GL renderer, for
// tests that draw what a person would see. The GL driver's libraries stay loaded until the process
// exits, so the leak check names their frames (tests/support/gl-driver-leaks.supp).
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws a frame of the window's size and reads it back.
    engine::Bitmap Draw();
    engine::GlRenderer& renderer() { return *renderer_; }

private:
    int width_;
    int height_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

}  // namespace brenloch::test
