#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlGlyphAtlas.h"

#include <GL/gl.h>

namespace engine {

GlGlyphAtlas::GlGlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize)
    : face_(face),
      atlas_(std::move(face), pixelSize),
      solidRow_(static_cast<std::size_t>(atlas_.width()), 255) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlGlyphAtlas::~GlGlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

void GlGlyphAtlas::Upload() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (uploadedHeight_ != atlas_.height()) {
        uploadedHeight_ = atlas_.height();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.width(), textureHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, uploadedHeight_, atlas_.width(), 1, GL_RED, GL_UNSIGNED_BYTE,
                        solidRow_.data());
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas_.width(), uploadedHeight_, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.pixels().data());
    uploadedVersion_ = atlas_.version();
}

void GlGlyphAtlas::GlyphUvs(const GlyphAtlas::Glyph& glyph, Vector2 (&uvs)[4]) const {
    // Row 0 of the image is uploaded first, at texture coordinate 0: the glyph's top.
    const auto width = static_cast<float>(atlas_.width());
    const auto height = static_cast<float>(textureHeight());
    const float left = static_cast<float>(glyph.x) / width;
    const float right = static_cast<float>(glyph.x + glyph.width) / width;
    const float top = static_cast<float>(glyph.y) / height;
    const float bottom = static_cast<float>(glyph.y + glyph.height) / height;
    uvs[0] = {left, bottom};
    uvs[1] = {left, top};
    uvs[2] = {right, top};
    uvs[3] = {right, bottom};
}

Vector2 GlGlyphAtlas::solidUv() const {
    // The centre of a texel of the full row, which linear sampling reads alone.
    return {0.5f / static_cast<float>(atlas_.width()),
            (static_cast<float>(uploadedHeight_) + 0.5f) / static_cast<float>(textureHeight())};
}

}  // namespace engine
