#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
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

    // A PNG or JPEG file (any channel count, turned into RGBA).
    static Bitmap Read(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine
