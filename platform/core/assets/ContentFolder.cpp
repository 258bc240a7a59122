#include "platform/core/assets/ContentFolder.h"

#include <algorithm>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"

namespace engine {
namespace {

std::filesystem::path& TheRoot() {
    static std::filesystem::path root = "content";
    return root;
}

// Where `path` really is: absolute, with every symbolic link of its existing part followed and no
// trailing separator; none when that cannot be found out.
std::optional<std::filesystem::path> RealLocation(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    if (error)
        return std::nullopt;
    if (!real.has_filename() && real.has_relative_path())
        real = real.parent_path();
    return real;
}

bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

}  // namespace

const std::filesystem::path& ContentFolder::root() {
    return TheRoot();
}

void ContentFolder::Use(std::filesystem::path folder) {
    TheRoot() = std::move(folder);
}

std::optional<std::filesystem::path> ContentFolder::Resolve(std::string_view relativePath) {
    const std::filesystem::path relative(relativePath);
    if (relative.empty() || relative.has_root_path())
        return std::nullopt;
    const bool climbs = std::any_of(relative.begin(), relative.end(),
                                    [](const std::filesystem::path& part) { return part == ".."; });
    if (climbs)
        return std::nullopt;
    std::filesystem::path file = TheRoot() / relative;
    const auto realFile = RealLocation(file);
    const auto realRoot = RealLocation(TheRoot());
    if (!realFile || !realRoot || !IsWithin(*realFile, *realRoot))
        return std::nullopt;
    return file;
}

std::filesystem::path ContentFolder::RequireFile(std::string_view relativePath) {
    const auto file = Resolve(relativePath);
    if (!file)
        throw AssetError("'" + std::string(relativePath) + "' is not a path inside the content folder");
    return *file;
}

std::string ContentFolder::Read(std::string_view relativePath) {
    return InputFile::Read(RequireFile(relativePath), InputFileLimit::kContent);
}

}  // namespace engine
