/*
 * Builds fonts from a font file, whose FontFace then does the shaping, or from JSON metrics with
 * fixed advances, and hands out the built-in families. The loaders throw AssetError on bad input,
 * and LoadOr turns that error into a log line and a copy of a fallback. A null face marks a font
 * without outlines: AppendAdvances then looks advances up instead of shaping, and LoadFamily takes
 * it to mean that the regular file failed.
 */
#include "platform/text/FontAsset.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"
#include "platform/text/FontFace.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

constexpr const char* kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kMonoFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr const char* kMonoBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

// A missing key gives `fallback`, while a value of the wrong type throws, so a mistyped metric is
// reported rather than replaced.
float Metric(const nlohmann::json& json, const char* key, float fallback, const std::string& source) {
    const auto found = json.find(key);
    if (found == json.end())
        return fallback;
    if (!found->is_number())
        throw AssetError(source + ": font metric '" + key + "' is not a number");
    return found->get<float>();
}

}  // namespace

const std::shared_ptr<FontAsset>& FontAsset::Default() {
    return Sans();
}

const std::shared_ptr<FontAsset>& FontAsset::Sans() {
    // Loaded on the first call and kept, so a failed read is logged once and later calls return
    // the same font.
    static const auto font = LoadFamily(kSansFile, kSansBoldFile);
    return font;
}

const std::shared_ptr<FontAsset>& FontAsset::Mono() {
    static const auto font = LoadFamily(kMonoFile, kMonoBoldFile);
    return font;
}

const std::shared_ptr<FontAsset>& FontAsset::Metrics() {
    static const auto font = std::make_shared<FontAsset>();
    return font;
}

float FontAsset::Advance(char32_t character) const {
    const auto found = advances.find(character);
    return found != advances.end() ? found->second : defaultAdvance;
}

// `advances` is the output here and hides the member map of that name, which is read through
// Advance. Both vectors gain one entry for each character, line feeds included.
void FontAsset::AppendAdvances(std::u32string_view text, bool rightToLeft, std::vector<float>& advances,
                               std::vector<std::uint32_t>& glyphs) const {
    if (face == nullptr) {
        for (char32_t character : text) {
            advances.push_back(character == U'\n' ? 0.0f : Advance(character));
            glyphs.push_back(0);
        }
        return;
    }
    // Shape takes no line feeds, so the text is cut at them. "ab\ncd" gives the pieces 0 to 2 and
    // 3 to 5; after the last piece lineFeed is the text's size, and start passes it to end the
    // loop.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t lineFeed = std::min(text.find(U'\n', start), text.size());
        face->Shape(text.substr(start, lineFeed - start), rightToLeft, advances, glyphs);
        if (lineFeed < text.size()) {
            advances.push_back(0.0f);
            glyphs.push_back(0);
        }
        start = lineFeed + 1;
    }
}

std::shared_ptr<FontAsset> FontAsset::Load(const std::filesystem::path& file) {
    if (file.extension() == ".json")
        return FromJson(JsonFile::Read(file, InputFileLimit::kData), file.string());
    return FromFace(FontFace::Open(file));
}

std::shared_ptr<FontAsset> FontAsset::LoadOrDefault(const std::filesystem::path& file) {
    return LoadOr(file, *Default());
}

std::shared_ptr<FontAsset> FontAsset::LoadOr(const std::filesystem::path& file, const FontAsset& fallback) {
    try {
        return Load(file);
    } catch (const AssetError& error) {
        Debug::LogError(std::string(error.what()) + "; the text falls back to the default font");
        // A copy, so the asset keeps the address it was asked for and the shared fallback keeps none.
        return std::make_shared<FontAsset>(fallback);
    }
}

std::shared_ptr<FontAsset> FontAsset::LoadFamily(const std::filesystem::path& regular,
                                                 const std::filesystem::path& bold) {
    // Metrics has no face, so a null face here means the regular file failed; the built-in metrics
    // are then returned without trying the bold file.
    auto font = LoadOr(regular, *Metrics());
    if (font->face == nullptr)
        return font;
    try {
        font->boldTypeface = Load(bold);
    } catch (const AssetError& error) {
        Debug::LogError(std::string(error.what()) + "; bold characters are emboldened instead");
    }
    return font;
}

std::shared_ptr<FontAsset> FontAsset::FromFace(std::shared_ptr<const FontFace> face) {
    auto font = std::make_shared<FontAsset>();
    font->unitsPerEm = face->unitsPerEm();
    font->ascender = face->ascender();
    font->descender = face->descender();
    font->lineHeight = face->lineHeight();
    font->capHeight = face->capHeight();
    // Moved last, since the metrics above are read through `face`.
    font->face = std::move(face);
    return font;
}

std::shared_ptr<FontAsset> FontAsset::FromJson(const nlohmann::json& json, const std::string& source) {
    if (!json.is_object())
        throw AssetError(source + ": a font is a JSON object of metrics");
    auto font = std::make_shared<FontAsset>();
    font->unitsPerEm = Metric(json, "unitsPerEm", font->unitsPerEm, source);
    font->ascender = Metric(json, "ascender", font->ascender, source);
    font->descender = Metric(json, "descender", font->descender, source);
    font->lineHeight = Metric(json, "lineHeight", font->lineHeight, source);
    font->capHeight = Metric(json, "capHeight", font->capHeight, source);
    font->defaultAdvance = Metric(json, "defaultAdvance", font->defaultAdvance, source);
    font->boldSpacing = Metric(json, "boldSpacing", font->boldSpacing, source);
    // Judges the file's values mixed with the defaults: an ascender of -300 given alone fails
    // against the default descender of -200.
    if (!(font->unitsPerEm > 0.0f) || !(font->lineHeight > 0.0f) || font->ascender < font->descender ||
        font->defaultAdvance < 0.0f)
        throw AssetError(source +
                         ": font metrics need unitsPerEm and lineHeight above 0, ascender at or above "
                         "descender and no negative advance");
    const nlohmann::json advances = json.value("advances", nlohmann::json::object());
    if (!advances.is_object())
        throw AssetError(source + ": 'advances' is an object of characters and their advances");
    for (const auto& [character, advance] : advances.items()) {
        // The length is tested after decoding, because a key such as "é" is two bytes in UTF-8 but
        // one character. An empty key or "fi" throws.
        const std::u32string decoded = Utf8::Decode(character);
        if (decoded.size() != 1 || !advance.is_number() || advance.get<float>() < 0.0f)
            throw AssetError(source + ": the advance of '" + character +
                             "' is not one character and a number");
        font->advances[decoded[0]] = advance.get<float>();
    }
    return font;
}

}  // namespace engine
