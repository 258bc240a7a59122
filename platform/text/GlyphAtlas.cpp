/*
 * Packs rendered glyphs into pages, left to right in rows, and remembers where each one went. A
 * lookup that misses goes to Rasterise, which renders with FreeType, asks Place for room and
 * copies the coverage in. Place works on the last page only, at the position kept in rowX_, rowY_
 * and rowHeight_, and starts a row, grows the page or adds another as needed.
 */
#include "platform/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/text/FontFace.h"

namespace engine {
namespace {

// Blank pixels between glyphs, so sampling one never bleeds into its neighbour.
constexpr int kGlyphPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize, int width, int maxPageHeight,
                       std::size_t maxBytes)
    : face_(std::move(face)),
      pixelSize_(std::max(pixelSize, 1)),
      width_(std::max(width, pixelSize_ * 4)),
      maxPageHeight_(std::max(maxPageHeight, 1)),
      maxBytes_(maxBytes) {
    // One page exists from the start, so pages_.back() is valid in GrowLastPage.
    const int height = std::min(width_, maxPageHeight_);
    pages_.push_back({height, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height, 0), 0});
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    return FindGlyph(FT_Get_Char_Index(face_->face(), character));
}

const GlyphAtlas::Glyph& GlyphAtlas::FindGlyph(std::uint32_t glyphIndex) {
    const auto found = glyphs_.find(glyphIndex);
    if (found != glyphs_.end())
        return found->second;
    // Blank results are kept too, so a glyph that failed is not tried again. References returned
    // earlier stay valid, as an unordered_map does not move its elements when it grows.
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
    // Tested before Place, which relies on the glyph fitting the width of a fresh row.
    if (glyph.width == 0 || glyph.height == 0 || glyph.width + kGlyphPadding > width_ ||
        glyph.height + kGlyphPadding > maxPageHeight_)
        return {};
    if (!Place(glyph)) {
        LogOverflow();
        return {};
    }
    // Taken after Place, which may add a page and so move the others in memory. Rows are copied
    // one by one because the bitmap's pitch can differ from its width.
    Page& page = pages_[static_cast<std::size_t>(glyph.page)];
    for (int row = 0; row < glyph.height; ++row)
        std::memcpy(&page.pixels[static_cast<std::size_t>((glyph.y + row) * width_ + glyph.x)],
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(glyph.width));
    ++page.version;
    return glyph;
}

bool GlyphAtlas::Place(Glyph& glyph) {
    // With a width of 256 and rowX_ at 250, a glyph 10 wide starts a new row, below the tallest
    // glyph of the current one.
    if (rowX_ + glyph.width + kGlyphPadding > width_) {
        rowY_ += rowHeight_;
        rowX_ = 0;
        rowHeight_ = 0;
    }
    const int rowHeight = glyph.height + kGlyphPadding;
    // AddPage moves the position to the top-left corner, so the second GrowLastPage tests the new
    // page.
    if (!GrowLastPage(rowHeight) && !(AddPage() && GrowLastPage(rowHeight)))
        return false;
    glyph.page = pageCount() - 1;
    glyph.x = rowX_;
    glyph.y = rowY_;
    rowX_ += glyph.width + kGlyphPadding;
    rowHeight_ = std::max(rowHeight_, glyph.height + kGlyphPadding);
    return true;
}

bool GlyphAtlas::GrowLastPage(int height) {
    Page& page = pages_.back();
    // With rowY_ at 250, a row of 12 needs 262, so a page 256 high doubles to 512. Growth ends at
    // the height limit, where `grown` equals the old height, or at the byte limit. The width is
    // fixed, so rows added at the end leave stored pixels in place.
    while (rowY_ + height > page.height) {
        const int grown = std::min(page.height * 2, maxPageHeight_);
        const std::size_t added = static_cast<std::size_t>(grown - page.height) * width_;
        if (grown == page.height || bytesHeld() + added > maxBytes_)
            return false;
        page.height = grown;
        page.pixels.resize(static_cast<std::size_t>(width_) * grown, 0);
    }
    return true;
}

bool GlyphAtlas::AddPage() {
    const int height = std::min(width_, maxPageHeight_);
    const std::size_t bytes = static_cast<std::size_t>(width_) * height;
    if (bytesHeld() + bytes > maxBytes_)
        return false;
    pages_.push_back({height, std::vector<std::uint8_t>(bytes, 0), 0});
    rowX_ = 0;
    rowY_ = 0;
    rowHeight_ = 0;
    return true;
}

std::size_t GlyphAtlas::bytesHeld() const {
    std::size_t bytes = 0;
    for (const Page& page : pages_)
        bytes += page.pixels.size();
    return bytes;
}

void GlyphAtlas::LogOverflow() {
    if (overflowed_)
        return;
    overflowed_ = true;
    // FreeType leaves this null when the font names no family.
    const char* family = face_->face()->family_name;
    Debug::LogError("Text: the glyphs of the font '" + std::string(family != nullptr ? family : "") +
                    "' at " + std::to_string(pixelSize_) + " pixels fill their atlas (" +
                    std::to_string(maxBytes_) + " bytes): a text that shows more of them is not drawn whole");
}

}  // namespace engine
