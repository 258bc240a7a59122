#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine {

// A file from outside the program opened for reading piece by piece, for files too large to hold
// whole: only a regular file no larger than the given limit is opened, a FIFO, device, socket or
// directory is refused without blocking on it. Closed on destruction.
class InputFileStream {
public:
    // Throws AssetError naming the file when it is missing, not a regular file or larger than
    // `maxBytes`.
    InputFileStream(const std::filesystem::path& file, std::uintmax_t maxBytes);
    ~InputFileStream();
    InputFileStream(const InputFileStream&) = delete;
    InputFileStream& operator=(const InputFileStream&) = delete;

    // The size when the file was opened.
    std::uintmax_t size() const { return size_; }
    // Up to `count` bytes from `offset` into `into`; 0 at the end of the file. Throws AssetError when
    // the file cannot be read or has grown beyond the limit.
    std::size_t ReadAt(std::uintmax_t offset, char* into, std::size_t count) const;

private:
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
};

}  // namespace engine
