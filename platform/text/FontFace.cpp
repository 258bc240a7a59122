/*
 * Opens a font file with FreeType and shapes text with HarfBuzz on the same face. Open sets up the
 * library, the face, the HarfBuzz font and a reusable buffer in that order, and the destructor
 * releases them in reverse. Shape maps the glyphs HarfBuzz returns back to one advance and one
 * glyph per input character, so callers can index the results by text position.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"

namespace engine {

std::shared_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
    // Owned from the start, so a throw below runs the destructor, which copes with members that
    // are still null.
    std::shared_ptr<FontFace> font(new FontFace());
    font->bytes_ = InputFile::Read(file, InputFileLimit::kContent);
    if (FT_Init_FreeType(&font->library_) != 0)
        throw AssetError(file.string() + ": the font library could not start");
    if (FT_New_Memory_Face(font->library_, reinterpret_cast<const FT_Byte*>(font->bytes_.data()),
                           static_cast<FT_Long>(font->bytes_.size()), 0, &font->face_) != 0)
        throw AssetError(file.string() + ": not a readable TrueType or OpenType font");
    if (!FT_IS_SCALABLE(font->face_) || font->face_->units_per_EM == 0)
        throw AssetError(file.string() + ": the font has no outlines to scale");
    font->font_ = hb_ft_font_create_referenced(font->face_);
    // Shaping in font units: HarfBuzz's own OpenType functions, unhinted.
    hb_font_set_scale(font->font_, font->face_->units_per_EM, font->face_->units_per_EM);
    // Replaces the FreeType callbacks that hb_ft_font_create_referenced installed.
    hb_ot_font_set_funcs(font->font_);
    font->buffer_ = hb_buffer_create();
    // Keeps a letter and its combining mark in separate clusters unless shaping merges them.
    hb_buffer_set_cluster_level(font->buffer_, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    return font;
}

FontFace::~FontFace() {
    // The HarfBuzz font holds a reference to the face, so it goes first, and the library goes
    // last.
    hb_buffer_destroy(buffer_);
    hb_font_destroy(font_);
    if (face_ != nullptr)
        FT_Done_Face(face_);
    if (library_ != nullptr)
        FT_Done_FreeType(library_);
}

float FontFace::unitsPerEm() const {
    return static_cast<float>(face_->units_per_EM);
}

float FontFace::ascender() const {
    return static_cast<float>(face_->ascender);
}

float FontFace::descender() const {
    return static_cast<float>(face_->descender);
}

float FontFace::lineHeight() const {
    return static_cast<float>(face_->height);
}

float FontFace::capHeight() const {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // The OS/2 table has sCapHeight from version 2 on. Without it an ascender of 800 gives 560.
    if (os2 != nullptr && os2->version >= 2 && os2->sCapHeight > 0)
        return static_cast<float>(os2->sCapHeight);
    return ascender() * 0.7f;
}

void FontFace::Shape(std::u32string_view text, bool rightToLeft, std::vector<float>& advances,
                     std::vector<std::uint32_t>& glyphs) const {
    // Both vectors must have the same size on entry, as `first` is the offset into each. The
    // buffer is reused, so calls on one face must not overlap.
    const std::size_t first = advances.size();
    advances.resize(first + text.size(), 0.0f);
    glyphs.resize(first + text.size(), 0);
    if (text.empty())
        return;
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer_, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(font_, buffer_, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    std::vector<bool> starts(text.size(), false);
    for (unsigned int g = 0; g < count; ++g) {
        // The cluster is an index into `text`, so results land in written order even when
        // right-to-left glyphs come back in visual order. Glyphs of one cluster add up their
        // advances, and the first one names the glyph.
        const std::size_t cluster = shaped[g].cluster;
        advances[first + cluster] += static_cast<float>(positions[g].x_advance);
        if (!starts[cluster])
            glyphs[first + cluster] = shaped[g].codepoint;
        starts[cluster] = true;
    }
    // A character that starts no cluster belongs to the one before it. An "ffi" ligature 900 units
    // wide has its 900 at the first letter; end - start is 3, so each letter gets 300 and its own
    // glyph.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && !starts[end])
            ++end;
        const float share = advances[first + start] / static_cast<float>(end - start);
        for (std::size_t i = start; i < end; ++i) {
            advances[first + i] = share;
            if (end - start > 1)
                glyphs[first + i] = FT_Get_Char_Index(face_, text[i]);
        }
        start = end;
    }
}

}  // namespace engine
