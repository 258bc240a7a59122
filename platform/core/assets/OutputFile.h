#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file the programs write: created, or emptied when it exists, and only ever a regular file. A path
// that names a FIFO, a device, a socket or a folder is refused without blocking on it, so a write can
// neither hang the program on a pipe nobody reads nor go anywhere but into a file.
class OutputFile {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Error naming what the file is for (`role`, e.g. "the state export"), the file and the
    // reason when it cannot be opened or is no regular file.
    OutputFile(const std::filesystem::path& file, std::string_view role);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Appends the bytes; throws Error naming the file when they cannot all be written.
    void Write(std::string_view bytes);

private:
    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path file_;
    std::string role_;
    int descriptor_ = -1;
};

}  // namespace engine
