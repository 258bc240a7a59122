#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/mixing/AudioSampleStream.h"

namespace engine {

// Where the run's sound goes. Nothing is open at first (a headless run mixes nothing); once an output
// is open, every frame (at the render stage) hands the voices of the playing sources, as the current
// AudioListener hears them, to the mixer. One output at a time: opening one closes the other. An
// engine reset closes it.
class AudioOutput {
public:
    // The rate of a mix written to a file.
    static constexpr int kFileFrequency = 48000;

    // The system's default sound device, mixed on its own thread. Without one: one warning, false, and
    // the game goes on silent.
    static bool OpenDefaultDevice();
    // A 16-bit stereo WAVE file at kFileFrequency, mixed on the main thread for each frame's unscaled
    // time, so a run on the virtual clock writes the same sound every time. A file that cannot be made
    // is an error and false.
    static bool WriteToFile(const std::filesystem::path& file);
    // Closes the device, or finishes the file; false, after an error, when the file could not be written
    // whole (it is then not there).
    static bool Close();

    static bool isOpen();
    // The open output's rate; 0 when none is open.
    static int frequency();

    // Sound from elsewhere (a video's audio track), at the output's rate, mixed in at `gain` until
    // removed; a stream added while nothing is open waits for an output. Adding a stream again only sets
    // its gain.
    static void AddStream(std::shared_ptr<AudioSampleStream> stream, float gain = 1.0f);
    static void RemoveStream(const AudioSampleStream& stream);

private:
    static void Feed();
};

}  // namespace engine
