#pragma once

#include <filesystem>
#include <optional>

#include "apps/player/PlayerOptions.h"
#include "platform/core/assets/OutputFile.h"
#include "platform/input/events/InputRecorder.h"

namespace engine {
class PictureDisplay;
}

// The display a run's options ask for: headless (the screen of --size), a window that records the person
// into a replay file when asked, or a picture of the run's last frame. Headless again when dropped.
class PlayerDisplay {
public:
    // Throws, with one line, when the window or picture cannot be opened (no display, no OpenGL, no 3.3)
    // or the replay or picture file cannot be made (checked before any frame runs).
    explicit PlayerDisplay(const PlayerOptions& options);
    ~PlayerDisplay();
    PlayerDisplay(const PlayerDisplay&) = delete;
    PlayerDisplay& operator=(const PlayerDisplay&) = delete;

    // Before the frame the run's limit makes its last: the picture is drawn in that frame.
    void BeforeLastFrame();
    // After the frames: writes the picture and the recording. False, with the reason on standard error,
    // when one of them cannot be written.
    bool Finish();

private:
    void OpenWindow(const PlayerOptions& options);
    void OpenPicture(const PlayerOptions& options);

    std::optional<engine::InputRecorder> recorder_;
    engine::PictureDisplay* picture_ = nullptr;
    std::optional<engine::OutputFile> pictureFile_;
};
