#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file the programs write, only ever a regular file: a path that names a FIFO, a device, a socket or
// a folder (also through a link) is refused at once, so a write can neither hang the program on a pipe
// nobody reads nor go anywhere but into a file. Every write is checked to its end. The bytes go to a
// temporary file beside it that Commit puts in its place, so a write the disk refuses leaves the file
// as it was, or absent, never cut short.
class OutputFile {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Kind {
        // Written beside the file and renamed into its place by Commit; dropped without it.
        Replaced,
        // Emptied and written in place as it grows: a log read while the program runs, or a download's
        // own partial file, which its owner renames once verified.
        Growing,
    };

    // Throws Error naming what the file is for (`role`, e.g. "the state export"), the file and the
    // reason when it cannot be made or is no regular file.
    OutputFile(const std::filesystem::path& file, std::string_view role, Kind kind = Kind::Replaced);
    // A replaced file not committed is dropped: the file keeps what it held.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Appends the bytes; throws Error naming the file when they cannot all be written.
    void Write(std::string_view bytes);
    // Writes the bytes at `offset` (a header filled in at the end); throws Error as Write does.
    void WriteAt(std::uint64_t offset, std::string_view bytes);
    // Has the disk take everything and puts the file in place; throws Error, leaving no new file, when
    // it cannot. Nothing can be written after.
    void Commit();

private:
    void Open();
    void OpenBeside();
    void Close();
    // Closes and removes a replacement not committed.
    void Discard();
    [[noreturn]] void Fail(std::string_view reason);

    // As given, for the messages; the target is what a link names.
    std::filesystem::path file_;
    std::filesystem::path target_;
    std::string role_;
    Kind kind_;
    // Where the bytes go: the file itself, or the temporary file beside it.
    std::filesystem::path written_;
    int descriptor_ = -1;
};

}  // namespace engine
