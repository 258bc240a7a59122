/*
 * Turns engine textures into GL names, kept by instance id. Get and Framebuffer go through Find,
 * which settles whose entry it is and stamps the frame, and then make or refresh what the entry
 * lacks. A render texture's colour, depth and framebuffer are made together, whichever of the two
 * is called first. Uploading and making change GL's bindings, so a caller binds what it needs
 * after asking, not before.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlTextureCache.h"

#include <GL/gl.h>

#include <cstring>

#include "platform/render/gl/GlKept.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/materials/Texture.h"

namespace engine {
namespace {

// Works on the texture now bound to GL_TEXTURE_2D. GL's default minifying filter reads mipmaps and
// only level 0 is filled here, so without a plain filter a texture larger than 1 x 1 would be
// incomplete.
void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

GlTextureCache::GlTextureCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    SetSampling(GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : entries_)
        Release(entry);
    glDeleteTextures(1, &white_);
}

// Frees the GL objects but leaves their names in the entry, so the entry must be overwritten or
// erased afterwards, as Find does. The depth buffer exists only together with the framebuffer.
void GlTextureCache::Release(Entry& entry) {
    if (entry.texture != 0)
        glDeleteTextures(1, &entry.texture);
    if (entry.framebuffer != 0) {
        glDeleteFramebuffers(1, &entry.framebuffer);
        glDeleteRenderbuffers(1, &entry.depth);
    }
}

GlTextureCache::Entry& GlTextureCache::Find(const Texture& texture, std::uint64_t frame) {
    Entry& entry = entries_[texture.GetInstanceID()];
    // A fresh entry has no owner and comes through here too, with nothing to free. When an id has
    // passed to another texture, the old objects are freed and the names return to 0, which makes
    // the callers build anew.
    if (entry.owner != &texture) {
        Release(entry);
        entry = Entry{&texture};
    }
    entry.lastUsedFrame = frame;
    return entry;
}

unsigned GlTextureCache::Get(const Texture* texture, std::uint64_t frame) {
    if (texture == nullptr)
        return white_;
    // Tested before the pixels, so that a render texture is not taken for a texture without pixels
    // and drawn white.
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        Entry& entry = Find(*target, frame);
        if (entry.framebuffer == 0)
            MakeTarget(*target, entry);
        return entry.texture;
    }
    if (texture->pixels().empty())
        return white_;
    Entry& entry = Find(*texture, frame);
    // The name is tested as well as the version, because a new entry's version of 0 could equal
    // the texture's own.
    if (entry.texture == 0 || entry.pixelsVersion != texture->pixelsVersion())
        UploadPixels(*texture, entry);
    return entry.texture;
}

unsigned GlTextureCache::Framebuffer(const RenderTexture& target, std::uint64_t frame) {
    Entry& entry = Find(target, frame);
    if (entry.framebuffer == 0)
        MakeTarget(target, entry);
    return entry.framebuffer;
}

void GlTextureCache::DropUnusedSince(std::uint64_t oldestKeptFrame) {
    GlKept::DropUnusedSince(entries_, oldestKeptFrame, Release);
}

void GlTextureCache::UploadPixels(const Texture& texture, Entry& entry) {
    if (entry.texture == 0)
        glGenTextures(1, &entry.texture);
    // Pixels come top row first; GL's texture coordinates start at the bottom row, as the engine's do.
    const std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
    const std::vector<std::uint8_t>& pixels = texture.pixels();
    flipped_.resize(pixels.size());
    // Row y goes to height - 1 - y: of three rows, 0 goes to 2, 1 stays and 2 goes to 0.
    for (int y = 0; y < texture.height(); ++y)
        std::memcpy(flipped_.data() + row * static_cast<std::size_t>(texture.height() - 1 - y),
                    pixels.data() + row * static_cast<std::size_t>(y), row);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // This sets the storage anew each time, so changed pixels may come with a changed size under
    // the same GL name.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped_.data());
    SetSampling(GL_LINEAR);
    entry.pixelsVersion = texture.pixelsVersion();
}

void GlTextureCache::MakeTarget(const RenderTexture& target, Entry& entry) {
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    SetSampling(GL_LINEAR);
    glGenRenderbuffers(1, &entry.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    // The default framebuffer is left bound, not the one bound before, so a first Get or
    // Framebuffer call for a target must come before the caller binds its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
