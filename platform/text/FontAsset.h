#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/assets/Asset.h"

namespace engine {

class FontFace;

// The metrics of a font, in font units: the em square, the ascender above and the descender below the
// baseline (negative), the distance from one line to the next, and each character's advance. A font
// asset is a TrueType or OpenType file in the content folder (.ttf, .otf: metrics, advances, kerning
// and ligatures come from the font), or JSON metrics that give every character a fixed advance:
//
//     {"unitsPerEm": 1000, "ascender": 800, "descender": -200, "lineHeight": 1200,
//      "defaultAdvance": 500, "advances": {"i": 250, "W": 900}}
//
// In JSON metrics a character without an advance of its own takes defaultAdvance.
class FontAsset : public Asset {
public:
    float unitsPerEm = 1000.0f;
    float ascender = 800.0f;
    float descender = -200.0f;
    float lineHeight = 1200.0f;
    float defaultAdvance = 500.0f;
    std::map<char32_t, float> advances;
    // The font file's outlines and shaping; none for JSON metrics.
    std::shared_ptr<const FontFace> face;
    // The font bold characters are shaped and drawn in (DejaVu Sans Bold for DejaVu Sans); none where
    // they are the regular ones, emboldened, with the bold spacing.
    std::shared_ptr<const FontAsset> boldTypeface;

    // The font of a text that names none: DejaVu Sans.
    static const std::shared_ptr<FontAsset>& Default();
    // The system's text font and the code editor's fixed-width one (DejaVu Sans and DejaVu Sans Mono),
    // read once; the built-in metrics, with one error logged, where the file cannot be read.
    static const std::shared_ptr<FontAsset>& Sans();
    static const std::shared_ptr<FontAsset>& Mono();
    // The built-in metrics above, every character 500 units wide, for layouts in whole numbers.
    static const std::shared_ptr<FontAsset>& Metrics();

    // The advance of one character alone, without shaping.
    float Advance(char32_t character) const;
    // Appends the advance of each character of `text` in font units: shaped line by line with a font
    // file (a line feed has none), looked up one by one with JSON metrics.
    void AppendAdvances(std::u32string_view text, std::vector<float>& out) const;

    // Reads a font file: a .json file as metrics within the data size limit, any other as a TrueType or
    // OpenType font; throws AssetError naming it when it cannot be read or its metrics make no sense.
    static std::shared_ptr<FontAsset> Load(const std::filesystem::path& file);
    // The font at `file`, or a copy of the default font when it cannot be read, with one error naming
    // the file.
    static std::shared_ptr<FontAsset> LoadOrDefault(const std::filesystem::path& file);
    static std::shared_ptr<FontAsset> FromJson(const nlohmann::json& json, const std::string& source);
    static std::shared_ptr<FontAsset> FromFace(std::shared_ptr<const FontFace> face);

private:
    static std::shared_ptr<FontAsset> LoadOr(const std::filesystem::path& file, const FontAsset& fallback);
};

}  // namespace engine
