#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Size limits for the files the programs take as input. A file above its limit is refused before it
// is read, so a damaged or hostile file cannot make the program allocate without end.
struct InputFileLimit {
    // settings, replays, layer tables, program texts
    static constexpr std::uintmax_t kSmall = std::uintmax_t{1} << 20;
    // catalogues, input actions, animator controllers, mixers, state-machine and font data
    static constexpr std::uintmax_t kData = std::uintmax_t{16} << 20;
    // scenes, prefabs and content bundles
    static constexpr std::uintmax_t kContent = std::uintmax_t{256} << 20;
    // videos, read piece by piece as they play
    static constexpr std::uintmax_t kMedia = std::uintmax_t{16} << 30;
};

// Reads files that come from outside the program. Only a regular file no larger than the given limit
// is read; a FIFO, device, socket or directory is refused without blocking on it.
class InputFile {
public:
    // The whole file; throws AssetError naming the file when it is missing, not a regular file, larger
    // than `maxBytes` or cannot be read.
    static std::string Read(const std::filesystem::path& file, std::uintmax_t maxBytes);
};

}  // namespace engine
