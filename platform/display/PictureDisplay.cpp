/*
 * Draws single frames in a hidden window and keeps the latest as a bitmap. Render draws only when
 * a frame was asked for, while Picture draws on the spot if none is kept yet.
 */
#include "platform/display/PictureDisplay.h"

#include <SDL.h>

#include "platform/core/app/Screen.h"

namespace engine {

std::unique_ptr<PictureDisplay> PictureDisplay::Open(int width, int height) {
    auto window = GlWindow::Open({.width = width, .height = height, .hidden = true});
    return std::unique_ptr<PictureDisplay>(new PictureDisplay(std::move(window), width, height));
}

PictureDisplay::PictureDisplay(std::unique_ptr<GlWindow> window, int width, int height)
    : window_(std::move(window)), width_(width), height_(height) {
    Screen::SetResolution(width, height, FullScreenMode::Windowed);
}

const Bitmap& PictureDisplay::Picture() {
    // A kept picture is returned even if the world has changed since; only another Draw replaces
    // it.
    if (!picture_)
        Draw();
    return *picture_;
}

void PictureDisplay::WritePicture(const std::filesystem::path& file) {
    Picture().WritePng(file);
}

// Nobody plays a hidden window; its events are dropped so they do not pile up.
void PictureDisplay::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
}

void PictureDisplay::Render() {
    if (drawNext_)
        Draw();
}

void PictureDisplay::Draw() {
    // Cleared here so that one request gives one frame.
    drawNext_ = false;
    renderer_.DrawFrame(width_, height_);
    picture_ = renderer_.ReadFrame(width_, height_);
}

}  // namespace engine
