#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The content folder the running program reads its scenes and assets from (the player's --content).
class ContentFolder {
public:
    static const std::filesystem::path& root();
    static void Use(std::filesystem::path folder);

    // The file at `relativePath` inside the content folder; none for an absolute path, one that climbs
    // out of the folder with "..", or one whose real location (after following symbolic links, of the
    // file or of a folder on the way) lies outside the folder's own real location. So content can
    // never make the program read other files.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);

    // Resolve, throwing AssetError for a path outside the folder.
    static std::filesystem::path RequireFile(std::string_view relativePath);
    // The bytes of the content file at `relativePath` (a scene, prefab, bundle or text asset), read
    // through InputFile within the content size limit; throws AssetError when it is outside the folder
    // or cannot be read.
    static std::string Read(std::string_view relativePath);
};

}  // namespace engine
