#include "platform/core/assets/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

bool IsRegular(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& file, std::string_view role) : file_(file), role_(role) {
    std::error_code ignored;
    const std::filesystem::file_status existing = std::filesystem::status(file, ignored);
    if (std::filesystem::exists(existing) && !std::filesystem::is_regular_file(existing))
        Fail("it is not a regular file");
    // Not blocking on open: a FIFO put in the file's place meanwhile is refused, not waited for.
    descriptor_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kFileMode);
    if (descriptor_ < 0)
        Fail(std::strerror(errno));
    const char* problem = !IsRegular(descriptor_)            ? "it is not a regular file"
                          : ::ftruncate(descriptor_, 0) != 0 ? std::strerror(errno)
                                                             : nullptr;
    if (problem != nullptr) {
        ::close(descriptor_);
        Fail(problem);
    }
}

OutputFile::~OutputFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void OutputFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail(written < 0 ? std::strerror(errno) : "nothing was written");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputFile::Fail(std::string_view reason) const {
    throw Error("cannot write " + role_ + " " + file_.string() + ": " + std::string(reason));
}

}  // namespace engine
