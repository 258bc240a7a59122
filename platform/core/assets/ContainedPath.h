#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Paths that must stay inside a folder where the file system really puts them: the content folder's
// files and the data folder's store and cache. Every symbolic link on the way is followed, a dangling one
// too (opening it for writing would create its target), so no link can lead the program to read or write
// files elsewhere.
class ContainedPath {
public:
    // `folder / relativePath` when its real location lies inside the folder's real location; none for an
    // empty or absolute path, one that climbs out with "..", one that a symbolic link (of the file, of a
    // folder on the way, dangling or not) takes outside, or one whose location cannot be found out.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                        const std::filesystem::path& relativePath);

    // Resolve, throwing AssetError "'<relativePath>' is not a path inside the <folderName> folder".
    static std::filesystem::path Require(const std::filesystem::path& folder,
                                         const std::filesystem::path& relativePath,
                                         std::string_view folderName);
};

}  // namespace engine
