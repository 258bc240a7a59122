#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

// The glyphs of one font at one pixel size, rasterised by FreeType on first use into one 8-bit coverage
// image (row 0 at the top) and kept: a glyph is drawn from its rectangle of the image. Glyphs are packed
// in rows; a full image doubles its height, keeping every glyph where it was. A glyph the font cannot
// render, or one wider than the image (at least four ems wide), is blank.
class GlyphAtlas {
public:
    struct Glyph {
        // The glyph's rectangle in the image, in pixels (empty for a blank glyph such as a space).
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // From the pen on the baseline to the rectangle's top-left corner, in pixels, y up.
        int left = 0;
        int top = 0;
    };

    GlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize, int width = 256);

    // The glyph the font draws for `character` alone (the font's missing glyph when it has none).
    const Glyph& Find(char32_t character);
    // The glyph of the font's own glyph index, as shaping gives it.
    const Glyph& FindGlyph(std::uint32_t glyphIndex);

    int pixelSize() const { return pixelSize_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Grows by one each time a glyph is added, so a drawer uploads the image again only when it changed.
    int version() const { return version_; }

private:
    Glyph Rasterise(std::uint32_t glyphIndex);
    // The top-left corner of a free rectangle of the size, growing the image when it is full.
    void Place(Glyph& glyph);

    std::shared_ptr<const FontFace> face_;
    int pixelSize_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    int rowX_ = 0;
    int rowY_ = 0;
    int rowHeight_ = 0;
    int version_ = 0;
};

}  // namespace engine
