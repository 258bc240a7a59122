#pragma once

#include <memory>

#include "platform/render/images/Bitmap.h"

namespace engine {
class GlRenderer;
class GlWindow;
}  // namespace engine

namespace brenloch::test {

// A small hidden window on SDL's off-screen driver (EGL on llvmpipe, no display) with the GL renderer,
// for picture tests: a suite opens one for its tests, each of which draws its world into it.
class OffscreenPicture {
public:
    OffscreenPicture(int width, int height);
    ~OffscreenPicture();
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    // Draws the world's frame at the window's size and reads it back.
    engine::Bitmap Draw();
    engine::GlRenderer& renderer() { return *renderer_; }

private:
    int width_;
    int height_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
};

}  // namespace brenloch::test
