#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One bundle of the content catalogue: a file of scene documents, shipped in the content folder
// (local) or fetched from the content server into the cache (remote).
struct BundleEntry {
    std::string name;
    // Local: a path inside the content folder. Remote: the file's name on the server and in the cache.
    std::string file;
    // Byte size and lower-case hex SHA-256 of the file; -1 and empty when not given (local bundles only).
    std::int64_t size = -1;
    std::string sha256;
    bool remote = false;

    // What is wrong with these bytes as this bundle's file (size or hash); none when they match.
    std::optional<std::string> MismatchIn(std::string_view bytes) const;
    // The same for a file of this size and hex SHA-256.
    std::optional<std::string> MismatchOf(std::int64_t actualSize, const std::string& actualSha256) const;
};

}  // namespace engine
