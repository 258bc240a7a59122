#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/core/assets/OutputFile.h"

namespace engine {

// Writes a 16-bit stereo PCM WAVE file as the sound comes; the header's sizes are filled in by Finish.
// The file is written as every output is: only a regular file, and a mix that cannot be written whole
// leaves no file cut short.
class WavFileWriter {
public:
    // Nothing, with the reason in `error`, when the file cannot be made.
    static std::unique_ptr<WavFileWriter> Create(const std::filesystem::path& file, int frequency,
                                                 std::string& error);

    // Stereo frames (left, right, left, ...) in -1..1; louder samples are clipped. False, with the
    // reason in `error`, when the disk refused them: the file is then dropped.
    bool Append(std::span<const float> stereo, std::string& error);
    // Writes the sizes into the header and puts the file in place; false, with the reason in `error`,
    // when the disk refused any of it.
    bool Finish(std::string& error);

private:
    WavFileWriter(const std::filesystem::path& file, int frequency);
    std::string Header(std::uint32_t dataBytes) const;

    OutputFile out_;
    int frequency_ = 0;
    std::uint64_t dataBytes_ = 0;
    std::string block_;
};

}  // namespace engine
