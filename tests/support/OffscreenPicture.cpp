/*
 * Opens a hidden GL window and a renderer for it, then draws and reads back frames of the size
 * given at construction.
 */
#include "tests/support/OffscreenPicture.h"

#include <cstdlib>

#include "platform/display/GlWindow.h"
#include "platform/render/gl/GlRenderer.h"
#include "tests/support/LoadedLibraries.h"

namespace brenloch::test {

OffscreenPicture::OffscreenPicture(int width, int height) : width_(width), height_(height) {
    // Has to be set before the window opens, as SDL picks its video driver when it starts; the 1
    // overrides a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::GlWindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    // Taken before opening, so that libraries brought in with the window count as new.
    const auto before = LoadedLibraries();
    window_ = engine::GlWindow::Open(options);
    KeepLoadedSince(before);
    renderer_ = std::make_unique<engine::GlRenderer>();
}

OffscreenPicture::~OffscreenPicture() {
    // The renderer goes first, while the window it was made for still exists.
    renderer_.reset();
    window_.reset();
}

engine::Bitmap OffscreenPicture::Draw() {
    renderer_->DrawFrame(width_, height_);
    return renderer_->ReadFrame(width_, height_);
}

}  // namespace brenloch::test
