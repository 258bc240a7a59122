#include "platform/core/assets/ContainedPath.h"

#include <algorithm>
#include <deque>
#include <string>
#include <system_error>

#include "platform/core/assets/AssetError.h"

namespace engine {
namespace {

// As many links as the system itself follows in one path before it gives up.
constexpr int kMostLinksFollowed = 40;

// Where `path` really is: absolute, every symbolic link followed one step at a time (a dangling one to
// where it points), ".." taken after the link before it; parts that do not exist are kept as they are.
// None when a link loop or an unreadable folder hides the answer.
std::optional<std::filesystem::path> FollowedLocation(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return std::nullopt;
    std::deque<std::filesystem::path> pending(std::next(absolute.begin()), absolute.end());
    std::filesystem::path real = absolute.root_path();
    int linksFollowed = 0;
    while (!pending.empty()) {
        const std::filesystem::path part = std::move(pending.front());
        pending.pop_front();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            real = real.parent_path();
            continue;
        }
        const std::filesystem::path next = real / part;
        const auto status = std::filesystem::symlink_status(next, error);
        if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
            return std::nullopt;
        if (!std::filesystem::is_symlink(status)) {
            real = next;
            continue;
        }
        if (++linksFollowed > kMostLinksFollowed)
            return std::nullopt;
        const std::filesystem::path target = std::filesystem::read_symlink(next, error);
        if (error)
            return std::nullopt;
        if (target.is_absolute())
            real = target.root_path();
        const std::filesystem::path followed = target.relative_path();
        pending.insert(pending.begin(), followed.begin(), followed.end());
    }
    return real;
}

bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

bool StaysBelow(const std::filesystem::path& relativePath) {
    return !relativePath.empty() && !relativePath.has_root_path() &&
           std::none_of(relativePath.begin(), relativePath.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

std::optional<std::filesystem::path> ContainedPath::Resolve(const std::filesystem::path& folder,
                                                            const std::filesystem::path& relativePath) {
    if (!StaysBelow(relativePath))
        return std::nullopt;
    std::filesystem::path file = folder / relativePath;
    const auto realFile = FollowedLocation(file);
    const auto realFolder = FollowedLocation(folder);
    if (!realFile || !realFolder || !IsWithin(*realFile, *realFolder))
        return std::nullopt;
    return file;
}

std::filesystem::path ContainedPath::Require(const std::filesystem::path& folder,
                                             const std::filesystem::path& relativePath,
                                             std::string_view folderName) {
    auto file = Resolve(folder, relativePath);
    if (!file)
        throw AssetError("'" + relativePath.string() + "' is not a path inside the " +
                         std::string(folderName) + " folder");
    return std::move(*file);
}

}  // namespace engine
