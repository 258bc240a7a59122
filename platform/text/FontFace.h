#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace engine {

// One TrueType or OpenType font file, read with FreeType and shaped with HarfBuzz. Metrics and advances
// are in font units, unhinted, so a layout is the same at every size and in every run, windowed or not.
class FontFace {
public:
    // Throws AssetError naming the file when it cannot be read as a font, or is no regular file or larger
    // than the content limit (read as every file from outside is).
    static std::shared_ptr<FontFace> Open(const std::filesystem::path& file);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float unitsPerEm() const;
    float ascender() const;
    float descender() const;
    float lineHeight() const;
    // The height of the capitals above the baseline; 70% of the ascender where the font gives none.
    float capHeight() const;

    // Shapes one line of text (no line feeds), in the order it is written, left to right or right to
    // left (each character's own joined form and the order HarfBuzz gives that direction), and appends
    // each character's advance, kerning included, to `advances` and its glyph to `glyphs`. The
    // characters of one shaped cluster (a ligature) share its advance equally and keep their own glyphs.
    void Shape(std::u32string_view text, bool rightToLeft, std::vector<float>& advances,
               std::vector<std::uint32_t>& glyphs) const;

    FT_FaceRec_* face() const { return face_; }

private:
    FontFace() = default;

    // The whole file, which FreeType reads from while the face lives.
    std::string bytes_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
};

}  // namespace engine
