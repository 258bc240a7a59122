#include "platform/core/assets/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/assets/AssetError.h"

namespace engine {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw AssetError("cannot read the file " + file.string() + ": " + reason);
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

std::string ReadUpTo(int descriptor, std::uintmax_t maxBytes, const std::filesystem::path& file) {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            Refuse(file, std::strerror(errno));
        }
        // The size was checked before reading; a file that grows meanwhile is cut off at the limit.
        if (bytes.size() + static_cast<std::uintmax_t>(count) > maxBytes)
            Refuse(file, "it is larger than " + std::to_string(maxBytes) + " bytes");
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

std::string InputFile::Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // O_NONBLOCK keeps open() from waiting for a writer when the path is a FIFO.
    const FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.get() < 0)
        Refuse(file, std::strerror(errno));
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        Refuse(file, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        Refuse(file, "it is " + KindOf(status.st_mode));
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        Refuse(file, "it has " + std::to_string(status.st_size) + " bytes, more than the limit of " +
                         std::to_string(maxBytes));
    return ReadUpTo(descriptor.get(), maxBytes, file);
}

}  // namespace engine
