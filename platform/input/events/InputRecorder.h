#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/input/events/InputEvent.h"

namespace engine {

// Writes device events as they happen into a replay file (the format InputReplay reads), each stamped
// with the frame whose input update they reach, so that a run fed the file gets the same input at the
// same frames.
class InputRecorder {
public:
    // The file cannot be created or written; the message names it.
    class WriteError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Creates (or empties) the file and writes `heading` as its first comment lines.
    InputRecorder(const std::filesystem::path& file, std::string_view heading);

    // The events recorded from now on reach the input update of the next frame (the first call makes
    // it frame 1).
    void BeginFrame();
    void Record(const InputEvent& event);
    // Writes out what is buffered; throws WriteError when the file did not take everything.
    void Finish();

    int frame() const { return frame_; }

    // One line of a replay file: the event reaching the input update of `frame`.
    static std::string Line(int frame, const InputEvent& event);

private:
    std::filesystem::path file_;
    std::ofstream out_;
    int frame_ = 0;
};

}  // namespace engine
