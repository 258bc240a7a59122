#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

// The glyphs of one font at one pixel size, rasterised by FreeType on first use into 8-bit coverage
// images (row 0 at the top), its pages, and kept: a glyph is drawn from its rectangle of its page. Glyphs
// are packed in rows; a full page doubles its height up to the page height a drawer can hold, and past it
// the glyphs go on a new page, keeping every glyph where it was. The pages together hold at most
// `maxBytes` of coverage: a glyph past that is blank, and the first such glyph is logged. A glyph the
// font cannot render, or one wider than a page (at least four ems wide) or taller than the page height,
// is blank.
class GlyphAtlas {
public:
    // The coverage all pages of one atlas may hold by default.
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;
    static constexpr int kDefaultWidth = 256;
    static constexpr int kDefaultMaxPageHeight = 4096;

    struct Glyph {
        // The page that holds the glyph.
        int page = 0;
        // The glyph's rectangle in its page, in pixels (empty for a blank glyph such as a space).
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // From the pen on the baseline to the rectangle's top-left corner, in pixels, y up.
        int left = 0;
        int top = 0;
    };

    GlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize, int width = kDefaultWidth,
               int maxPageHeight = kDefaultMaxPageHeight, std::size_t maxBytes = kDefaultMaxBytes);

    // The glyph the font draws for `character` alone (the font's missing glyph when it has none).
    const Glyph& Find(char32_t character);
    // The glyph of the font's own glyph index, as shaping gives it.
    const Glyph& FindGlyph(std::uint32_t glyphIndex);

    int pixelSize() const { return pixelSize_; }
    int width() const { return width_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int height(int page = 0) const { return pages_[static_cast<std::size_t>(page)].height; }
    const std::vector<std::uint8_t>& pixels(int page = 0) const {
        return pages_[static_cast<std::size_t>(page)].pixels;
    }
    // Grows by one each time a glyph is added to the page, so a drawer uploads a page again only when it
    // changed.
    int version(int page = 0) const { return pages_[static_cast<std::size_t>(page)].version; }
    // Whether a glyph was left blank because the pages were full.
    bool overflowed() const { return overflowed_; }

private:
    struct Page {
        int height = 0;
        std::vector<std::uint8_t> pixels;
        int version = 0;
    };

    Glyph Rasterise(std::uint32_t glyphIndex);
    // The page and top-left corner of a free rectangle of the glyph's size, growing the last page or
    // starting a new one when it is full; false when the pages may not grow.
    bool Place(Glyph& glyph);
    // Whether the last page can take a row of `height` pixels at `rowY_`, growing it when it may.
    bool GrowLastPage(int height);
    bool AddPage();
    std::size_t bytesHeld() const;
    void LogOverflow();

    std::shared_ptr<const FontFace> face_;
    int pixelSize_;
    int width_;
    int maxPageHeight_;
    std::size_t maxBytes_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    int rowX_ = 0;
    int rowY_ = 0;
    int rowHeight_ = 0;
    bool overflowed_ = false;
};

}  // namespace engine
