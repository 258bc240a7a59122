/*
 * Opens a file for reading at chosen offsets, after checking its kind and size. The checks run on
 * the open descriptor and not on the path, so they describe the very file that is read later, even
 * if the path is changed meanwhile.
 */
#include "platform/core/assets/InputFileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/RegularFile.h"

namespace engine {
namespace {

[[noreturn]] void RefuseInputFile(const std::filesystem::path& file, const std::string& reason) {
    throw AssetError("cannot read the file " + file.string() + ": " + reason);
}

}  // namespace

InputFileStream::InputFileStream(const std::filesystem::path& file, std::uintmax_t maxBytes)
    : file_(file), maxBytes_(maxBytes) {
    // O_NONBLOCK keeps open() from waiting for a writer when the path is a FIFO.
    descriptor_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0)
        RefuseInputFile(file, std::strerror(errno));
    struct stat status {};
    std::string refusal;
    if (::fstat(descriptor_, &status) != 0)
        refusal = std::strerror(errno);
    else if (const auto notRegular = RegularFile::RefusalOf(status.st_mode))
        refusal = *notRegular;
    else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        refusal = "it has " + std::to_string(status.st_size) + " bytes, more than the limit of " +
                  std::to_string(maxBytes);
    // The destructor does not run for an object whose constructor throws, so the descriptor is
    // closed here. The reason was copied into `refusal` first, because close may change errno.
    if (!refusal.empty()) {
        ::close(descriptor_);
        RefuseInputFile(file, refusal);
    }
    size_ = static_cast<std::uintmax_t>(status.st_size);
}

InputFileStream::~InputFileStream() {
    ::close(descriptor_);
}

// pread leaves the descriptor's own position alone, so calls may come in any order and do not
// affect each other. A call interrupted by a signal is repeated.
std::size_t InputFileStream::ReadAt(std::uintmax_t offset, char* into, std::size_t count) const {
    for (;;) {
        const ssize_t read = ::pread(descriptor_, into, count, static_cast<off_t>(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            RefuseInputFile(file_, std::strerror(errno));
        // The size was checked at opening; a file that grows meanwhile is cut off at the limit.
        if (offset + static_cast<std::uintmax_t>(read) > maxBytes_)
            RefuseInputFile(file_, "it is larger than " + std::to_string(maxBytes_) + " bytes");
        // May be less than `count` before the end of the file too, so callers go on until they get
        // 0.
        return static_cast<std::size_t>(read);
    }
}

}  // namespace engine
