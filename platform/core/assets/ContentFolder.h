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

    // The file at `relativePath` inside the content folder; none for an absolute path or one that
    // climbs out of the folder with "..", so content can never make the program read other files.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);

    // Resolve, throwing AssetError for a path outside the folder.
    static std::filesystem::path RequireFile(std::string_view relativePath);
    // The bytes of the file at `relativePath`; throws AssetError when it is outside the folder or
    // cannot be read.
    static std::string Read(std::string_view relativePath);
    // The bytes of any file; throws AssetError naming it when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
