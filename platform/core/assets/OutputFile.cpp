#include "platform/core/assets/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/assets/RegularFile.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

std::optional<std::string> RefusalOfDescriptor(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return std::strerror(errno);
    return RegularFile::RefusalOf(status.st_mode);
}

// A name beside `file` that no other writer in this or another process picks.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> made{0};
    return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                 std::to_string(made++) + ".tmp");
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& file, std::string_view role, Kind kind)
    : file_(file), target_(file), role_(role), kind_(kind) {
    // A link is written through: the file it names is the one checked and replaced.
    std::error_code error;
    if (std::filesystem::is_symlink(file, error)) {
        const std::filesystem::path named = std::filesystem::weakly_canonical(file, error);
        if (!error)
            target_ = named;
    }
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0)
        if (const auto refusal = RegularFile::RefusalOf(existing.st_mode))
            Fail(*refusal);
    if (kind_ == Kind::Growing)
        Open();
    else
        OpenBeside();
}

void OutputFile::Open() {
    written_ = target_;
    // Not blocking on open: a FIFO put in the file's place meanwhile is refused, not waited for.
    descriptor_ = ::open(written_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kFileMode);
    if (descriptor_ < 0)
        Fail(std::strerror(errno));
    std::optional<std::string> problem = RefusalOfDescriptor(descriptor_);
    if (!problem && ::ftruncate(descriptor_, 0) != 0)
        problem = std::strerror(errno);
    if (problem) {
        ::close(descriptor_);
        descriptor_ = -1;
        Fail(*problem);
    }
}

void OutputFile::OpenBeside() {
    do {
        written_ = TemporaryBeside(target_);
        descriptor_ = ::open(written_.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, kFileMode);
    } while (descriptor_ < 0 && errno == EEXIST);
    if (descriptor_ < 0) {
        const int error = errno;
        written_.clear();
        Fail(std::strerror(error));
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0 && ::fchmod(descriptor_, existing.st_mode & 07777) != 0)
        Fail(std::strerror(errno));
}

OutputFile::~OutputFile() {
    if (kind_ == Kind::Replaced)
        Discard();
    else if (descriptor_ >= 0)
        ::close(descriptor_);
}

void OutputFile::Discard() {
    if (kind_ != Kind::Replaced)
        return;
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!written_.empty())
        ::unlink(written_.c_str());
    written_.clear();
}

void OutputFile::Write(std::string_view bytes) {
    if (descriptor_ < 0)
        Fail("it is already closed");
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail(written < 0 ? std::strerror(errno) : "nothing was written");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
    if (descriptor_ < 0)
        Fail("it is already closed");
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail(written < 0 ? std::strerror(errno) : "nothing was written");
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
}

void OutputFile::Close() {
    // A disk that ran out of room may only say so when the bytes are flushed.
    const bool synced = ::fsync(descriptor_) == 0;
    const int syncError = errno;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!synced || !closed)
        Fail(std::strerror(synced ? errno : syncError));
}

void OutputFile::Commit() {
    if (descriptor_ < 0)
        Fail("it is already closed");
    Close();
    if (kind_ == Kind::Growing)
        return;
    if (::rename(written_.c_str(), target_.c_str()) != 0)
        Fail(std::strerror(errno));
    written_.clear();
}

void OutputFile::Fail(std::string_view reason) {
    const std::string message = "cannot write " + role_ + " " + file_.string() + ": " + std::string(reason);
    // What is left of a replacement that failed goes at once, not when its owner lets go of it.
    Discard();
    throw Error(message);
}

}  // namespace engine
