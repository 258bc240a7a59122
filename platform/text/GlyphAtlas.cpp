#include "platform/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "platform/text/FontFace.h"

namespace engine {
namespace {

// Blank pixels between glyphs, so sampling one never bleeds into its neighbour.
constexpr int kGlyphPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize, int width)
    : face_(std::move(face)),
      pixelSize_(std::max(pixelSize, 1)),
      width_(std::max(width, pixelSize_ * 4)),
      height_(width_),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    return FindGlyph(FT_Get_Char_Index(face_->face(), character));
}

const GlyphAtlas::Glyph& GlyphAtlas::FindGlyph(std::uint32_t glyphIndex) {
    const auto found = glyphs_.find(glyphIndex);
    if (found != glyphs_.end())
        return found->second;
    return glyphs_.emplace(glyphIndex, Rasterise(glyphIndex)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(std::uint32_t glyphIndex) {
    FT_Face face = face_->face();
    // The face is shared by the atlases of every size: each sets its own before it renders.
    Glyph glyph;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize_)) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER) != 0)
        return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    if (glyph.width == 0 || glyph.height == 0 || glyph.width + kGlyphPadding > width_)
        return {};
    Place(glyph);
    for (int row = 0; row < glyph.height; ++row)
        std::memcpy(&pixels_[static_cast<std::size_t>((glyph.y + row) * width_ + glyph.x)],
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(glyph.width));
    ++version_;
    return glyph;
}

void GlyphAtlas::Place(Glyph& glyph) {
    if (rowX_ + glyph.width + kGlyphPadding > width_) {
        rowY_ += rowHeight_;
        rowX_ = 0;
        rowHeight_ = 0;
    }
    while (rowY_ + glyph.height + kGlyphPadding > height_) {
        height_ *= 2;
        pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    }
    glyph.x = rowX_;
    glyph.y = rowY_;
    rowX_ += glyph.width + kGlyphPadding;
    rowHeight_ = std::max(rowHeight_, glyph.height + kGlyphPadding);
}

}  // namespace engine
