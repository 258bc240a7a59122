#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

// A content file of JSON data, read within a size limit (InputFile) and parsed with the nesting limit
// (JsonText).
class JsonFile {
public:
    // Throws AssetError naming the file when it cannot be read or is not JSON.
    static nlohmann::json Read(const std::filesystem::path& file, std::uintmax_t maxBytes);
};

}  // namespace engine
