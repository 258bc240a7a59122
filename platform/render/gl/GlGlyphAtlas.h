#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/text/GlyphAtlas.h"

namespace engine {

class FontFace;

// A glyph atlas with its copy on the graphics device: each page of coverage as a texture that samples as
// white with the coverage as alpha, and below the glyphs one row of full coverage, so that lines, carets
// and selections drawn with a text share its texture and its draw. The pages are no taller than the
// device's texture size allows; a page is copied again only when it gained glyphs since its last copy.
class GlGlyphAtlas {
public:
    GlGlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize);
    ~GlGlyphAtlas();
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

    const FontFace* face() const { return face_.get(); }
    int pixelSize() const { return atlas_.pixelSize(); }
    GlyphAtlas& atlas() { return atlas_; }
    unsigned texture(int page) const { return pages_[static_cast<std::size_t>(page)].texture; }

    // Whether the device copy lacks glyphs the atlas has.
    bool stale() const;
    void Upload();

    // The texture coordinates of the glyph's corners as its page's copy holds it: bottom-left, top-left,
    // top-right, bottom-right.
    void GlyphUvs(const GlyphAtlas::Glyph& glyph, Vector2 (&uvs)[4]) const;
    // A texel of full coverage in the page.
    Vector2 solidUv(int page) const;

private:
    struct Page {
        unsigned texture = 0;
        int uploadedVersion = -1;
        int uploadedHeight = 0;
        int textureHeight() const { return uploadedHeight + 1; }
    };

    static unsigned MakeTexture();
    void UploadPage(int index);

    std::shared_ptr<const FontFace> face_;
    GlyphAtlas atlas_;
    std::vector<Page> pages_;
    std::vector<unsigned char> solidRow_;
};

}  // namespace engine
