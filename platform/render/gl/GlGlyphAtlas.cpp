/*
 * Mirrors the pages of a glyph atlas held in memory as GL textures, with the same index on both
 * sides. Upload creates the textures still missing and copies the pages whose version has changed;
 * stale tells beforehand whether there is anything to do. Texture coordinates divide by the height
 * of the uploaded copy, so they are to be computed after Upload and computed again when a page's
 * height changes. A page that has not been uploaded has no entry in pages_ to index.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlGlyphAtlas.h"

#include <GL/gl.h>

namespace engine {
namespace {

// The tallest page the device holds, leaving the row of full coverage below the glyphs.
int DevicePageHeight() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Every OpenGL 3.3 device holds textures of 1024 pixels.
    return (largest >= 1024 ? largest : 1024) - 1;
}

}  // namespace

// Members are initialised in declaration order: face_ copies the pointer before atlas_ moves it
// away, and solidRow_ needs the width of the finished atlas_.
GlGlyphAtlas::GlGlyphAtlas(std::shared_ptr<const FontFace> face, int pixelSize)
    : face_(face),
      atlas_(std::move(face), pixelSize, GlyphAtlas::kDefaultWidth, DevicePageHeight()),
      solidRow_(static_cast<std::size_t>(atlas_.width()), 255) {}

GlGlyphAtlas::~GlGlyphAtlas() {
    for (const Page& page : pages_)
        glDeleteTextures(1, &page.texture);
}

unsigned GlGlyphAtlas::MakeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool GlGlyphAtlas::stale() const {
    if (pages_.size() != static_cast<std::size_t>(atlas_.pageCount()))
        return true;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].uploadedVersion != atlas_.version(static_cast<int>(i)))
            return true;
    }
    return false;
}

void GlGlyphAtlas::Upload() {
    while (pages_.size() < static_cast<std::size_t>(atlas_.pageCount()))
        pages_.push_back({MakeTexture()});
    for (int i = 0; i < atlas_.pageCount(); ++i) {
        if (pages_[static_cast<std::size_t>(i)].uploadedVersion != atlas_.version(i))
            UploadPage(i);
    }
}

void GlGlyphAtlas::UploadPage(int index) {
    Page& page = pages_[static_cast<std::size_t>(index)];
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Rows are tightly packed single bytes; under the default alignment of 4, a width that is no
    // multiple of 4 would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // New storage starts without contents, so the full row is written again just below the glyph
    // rows. The height is stored first because textureHeight() is derived from it.
    if (page.uploadedHeight != atlas_.height(index)) {
        page.uploadedHeight = atlas_.height(index);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.width(), page.textureHeight(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.uploadedHeight, atlas_.width(), 1, GL_RED, GL_UNSIGNED_BYTE,
                        solidRow_.data());
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas_.width(), page.uploadedHeight, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.pixels(index).data());
    page.uploadedVersion = atlas_.version(index);
}

void GlGlyphAtlas::GlyphUvs(const GlyphAtlas::Glyph& glyph, Vector2 (&uvs)[4]) const {
    // Row 0 of the image is uploaded first, at texture coordinate 0: the glyph's top.
    const auto width = static_cast<float>(atlas_.width());
    // With 255 uploaded rows the divisor is 256, so a glyph at y 64 and 32 high spans 0.25 to
    // 0.375.
    const auto height = static_cast<float>(pages_[static_cast<std::size_t>(glyph.page)].textureHeight());
    const float left = static_cast<float>(glyph.x) / width;
    const float right = static_cast<float>(glyph.x + glyph.width) / width;
    const float top = static_cast<float>(glyph.y) / height;
    const float bottom = static_cast<float>(glyph.y + glyph.height) / height;
    uvs[0] = {left, bottom};
    uvs[1] = {left, top};
    uvs[2] = {right, top};
    uvs[3] = {right, bottom};
}

Vector2 GlGlyphAtlas::solidUv(int page) const {
    // The centre of a texel of the full row, which linear sampling reads alone.
    const Page& copy = pages_[static_cast<std::size_t>(page)];
    // With 255 glyph rows the full row is row 255, and its centre lies at 255.5 / 256.
    return {0.5f / static_cast<float>(atlas_.width()),
            (static_cast<float>(copy.uploadedHeight) + 0.5f) / static_cast<float>(copy.textureHeight())};
}

}  // namespace engine
