/*
 * Sets up the display a run asks for and writes out what it produced. The constructor opens a
 * window, opens a picture display or only sets the screen's size; BeforeLastFrame asks for the
 * picture during the run, and Finish writes the recording and the picture after it. The opened
 * display is moved into engine::Display, while the recorder and the picture file stay here.
 */
#include "apps/player/PlayerDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/core/app/Screen.h"
#include "platform/display/Display.h"
#include "platform/display/PictureDisplay.h"
#include "platform/display/WindowDisplay.h"
#include "platform/render/images/Bitmap.h"

namespace {

// A variable set to an empty text counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Runs `write`; false, with the reason on standard error, when it throws Error.
template <class Error, class Write>
bool WrittenOrReported(Write write) {
    // Only Error is caught; an exception of another type goes on to the caller.
    try {
        write();
        return true;
    } catch (const Error& error) {
        std::fprintf(stderr, "player: %s\n", error.what());
        return false;
    }
}

}  // namespace

PlayerDisplay::PlayerDisplay(const PlayerOptions& options) {
    if (options.window) {
        OpenWindow(options);
    } else if (options.screenshot) {
        OpenPicture(options);
    } else if (options.size) {
        engine::Screen::SetResolution(options.size->width, options.size->height,
                                      engine::Screen::fullScreenMode());
    }
}

PlayerDisplay::~PlayerDisplay() {
    // The window may hold a pointer to recorder_, so the switch happens here, before the members
    // are destroyed.
    engine::Display::UseHeadless();
}

void PlayerDisplay::OpenWindow(const PlayerOptions& options) {
    const auto [width, height] = options.DrawnSize();
    auto window =
        engine::WindowDisplay::Open({.width = width, .height = height, .fullscreen = options.fullscreen});
    if (options.record) {
        // Read from engine::Screen after the window is open, not from the size asked for, so the
        // note in the replay names the size the run is played at.
        const std::string size = SizeText(engine::Screen::width(), engine::Screen::height());
        recorder_.emplace(*options.record, "Played in a window of " + size +
                                               " screen pixels: replay with --size " + size +
                                               " (the screen's size changes what the mouse points at).");
        window->RecordInto(&*recorder_);
    }
    std::fprintf(stderr, "player: playing in a window of %s; closing it ends the run\n",
                 SizeText(engine::Screen::width(), engine::Screen::height()).c_str());
    engine::Display::Use(std::move(window));
}

// The file comes first, so one that cannot be made throws before a display is opened. The driver
// must be chosen before the picture display opens; the 0 passed to setenv keeps an SDL_VIDEODRIVER
// that the user has set.
void PlayerDisplay::OpenPicture(const PlayerOptions& options) {
    pictureFile_.emplace(*options.screenshot, "the picture");
    // SDL's own choice would look for a display first and fail without one.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto [width, height] = options.DrawnSize();
    auto picture = engine::PictureDisplay::Open(width, height);
    // Taken before the move below empties the unique_ptr; BeforeLastFrame and Finish reach the
    // display through it.
    picture_ = picture.get();
    engine::Display::Use(std::move(picture));
}

void PlayerDisplay::BeforeLastFrame() {
    if (picture_ != nullptr)
        picture_->DrawNextFrame();
}

bool PlayerDisplay::Finish() {
    // Each result is stored before the two are combined, so a recording that fails does not keep
    // the picture from being written.
    const bool recorded =
        !recorder_ || WrittenOrReported<engine::InputRecorder::WriteError>([this] { recorder_->Finish(); });
    const bool drawn = picture_ == nullptr || WrittenOrReported<std::runtime_error>([this] {
                           pictureFile_->Write(picture_->Picture().PngBytes());
                           pictureFile_->Commit();
                       });
    return recorded && drawn;
}
