#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/text/GlyphAtlas.h"

namespace engine {

class FontFace;

// A glyph atlas with its copy on the graphics device: the coverage image as a texture that samples as
// white with the coverage as alpha, and below the glyphs one row of full coverage, so that lines, carets
// and selections drawn with a text share its texture and its draw. The copy is made again only when the
// atlas gained glyphs since the last one.
class GlGlyphAtlas {
public:
    GlGlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize);
    ~GlGlyphAtlas();
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

    const FontFace* face() const { return face_.get(); }
    int pixelSize() const { return atlas_.pixelSize(); }
    GlyphAtlas& atlas() { return atlas_; }
    unsigned texture() const { return texture_; }

    // Whether the device copy lacks glyphs the atlas has.
    bool stale() const { return uploadedVersion_ != atlas_.version(); }
    void Upload();

    // The texture coordinates of the glyph's corners as the copy holds it: bottom-left, top-left,
    // top-right, bottom-right.
    void GlyphUvs(const GlyphAtlas::Glyph& glyph, Vector2 (&uvs)[4]) const;
    // A texel of full coverage.
    Vector2 solidUv() const;

private:
    int textureHeight() const { return uploadedHeight_ + 1; }

    std::shared_ptr<const FontFace> face_;
    GlyphAtlas atlas_;
    unsigned texture_ = 0;
    int uploadedVersion_ = -1;
    int uploadedHeight_ = 0;
    std::vector<unsigned char> solidRow_;
};

}  // namespace engine
