#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/assets/Asset.h"

namespace engine {

// The metrics of a font, in font units: the em square, the ascender above and the descender below the
// baseline (negative), the distance from one line to the next, and each character's advance. A font
// asset is JSON in the content folder:
//
//     {"unitsPerEm": 1000, "ascender": 800, "descender": -200, "lineHeight": 1200,
//      "defaultAdvance": 500, "advances": {"i": 250, "W": 900}}
//
// A character without an advance of its own takes defaultAdvance.
class FontAsset : public Asset {
public:
    float unitsPerEm = 1000.0f;
    float ascender = 800.0f;
    float descender = -200.0f;
    float lineHeight = 1200.0f;
    float defaultAdvance = 500.0f;
    std::map<char32_t, float> advances;

    // The built-in font: the metrics above, every character 500 units wide.
    static const std::shared_ptr<FontAsset>& Default();

    float Advance(char32_t character) const;

    // Reads a font file within the data size limit; throws AssetError naming it when it cannot be read
    // or its metrics make no sense.
    static std::shared_ptr<FontAsset> Load(const std::filesystem::path& file);
    static std::shared_ptr<FontAsset> FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace engine
