#pragma once

#include <memory>

#include "platform/display/GlWindow.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/images/Bitmap.h"

namespace brenloch::test {

// A small hidden window on SDL's off-screen driver (EGL on llvmpipe, no display) with the GL renderer,
// for picture tests; the GL driver it loads stays loaded for the leak check's suppressions.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws one frame of the world and reads it back.
    engine::Bitmap Draw();
    engine::GlRenderer& renderer() { return *renderer_; }

private:
    int width_;
    int height_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

}  // namespace brenloch::test
