#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory: 8-bit RGBA, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Thrown with the file's name and the reason when a file cannot be read or written.
    class FileError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The widest and tallest picture read: what a GL texture can hold.
    static constexpr int kMaxSide = 16384;

    // A PNG or JPEG file (any channel count, turned into RGBA), read as every file from outside is: only a
    // regular file within the content limit.
    static Bitmap Read(const std::filesystem::path& file);
    // The pixels as a PNG file's bytes.
    std::string PngBytes() const;
    // Written as every output is: a file that cannot be written whole leaves the one before in place.
    void WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine
