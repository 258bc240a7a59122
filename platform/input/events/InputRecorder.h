#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/assets/OutputFile.h"
#include "platform/input/events/InputEvent.h"

namespace engine {

// Writes device events as they happen into a replay file (the format InputReplay reads), each stamped
// with the frame whose input update they reach, so that a run fed the file gets the same input at the
// same frames. The file is written as every output is: only a regular file, and one that cannot be
// written whole leaves no file cut short.
class InputRecorder {
public:
    // The file cannot be created or written; the message names it.
    class WriteError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Makes the file, with `heading` as its first comment lines; throws WriteError when it cannot.
    InputRecorder(const std::filesystem::path& file, std::string_view heading);

    // The events recorded from now on reach the input update of the next frame (the first call makes
    // it frame 1).
    void BeginFrame();
    void Record(const InputEvent& event);
    // Writes out what is buffered and puts the file in place; throws WriteError when the file did not
    // take everything.
    void Finish();

    int frame() const { return frame_; }

    // One line of a replay file: the event reaching the input update of `frame`.
    static std::string Line(int frame, const InputEvent& event);

private:
    void WriteOut();

    std::optional<OutputFile> out_;
    // The lines not yet written out.
    std::string buffered_;
    // What the disk refused, reported by Finish.
    std::string failure_;
    int frame_ = 0;
};

}  // namespace engine
