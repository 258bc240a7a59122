#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

namespace engine {

// Writes a 16-bit stereo PCM WAVE file as the sound comes; the header's sizes are filled in by Finish.
class WavFileWriter {
public:
    // Nothing, with the reason in `error`, when the file cannot be made.
    static std::unique_ptr<WavFileWriter> Create(const std::filesystem::path& file, int frequency,
                                                 std::string& error);

    // Stereo frames (left, right, left, ...) in -1..1; louder samples are clipped.
    void Append(std::span<const float> stereo);
    // Writes the sizes into the header and closes the file; false, with the reason in `error`, when
    // the disk refused any of it.
    bool Finish(std::string& error);

private:
    WavFileWriter(std::ofstream out, std::filesystem::path file);
    void WriteHeader(int frequency, std::uint32_t dataBytes);

    std::ofstream out_;
    std::filesystem::path file_;
    int frequency_ = 0;
    std::uint64_t dataBytes_ = 0;
};

}  // namespace engine
