#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class RenderTexture;
class Texture;

// The textures on the graphics device, by texture: a texture's pixels are uploaded on first use and
// again whenever they change (a texture without pixels draws white); a render texture gets a colour
// texture and a depth buffer behind a framebuffer that cameras draw into and materials read. A texture
// unused for a while is dropped from the device.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture that draws `texture`; the white texture for none.
    unsigned Get(const Texture* texture, std::uint64_t frame);
    // The framebuffer that draws into `target`.
    unsigned Framebuffer(const RenderTexture& target, std::uint64_t frame);
    void DropUnusedSince(std::uint64_t oldestKeptFrame);

private:
    struct Entry {
        // Which texture it was made for: instance ids start again after an engine reset.
        const Texture* owner = nullptr;
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned depth = 0;
        std::uint64_t pixelsVersion = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    Entry& Find(const Texture& texture, std::uint64_t frame);
    void UploadPixels(const Texture& texture, Entry& entry);
    void MakeTarget(const RenderTexture& target, Entry& entry);
    static void Release(Entry& entry);

    unsigned white_ = 0;
    std::unordered_map<int, Entry> entries_;
    std::vector<std::uint8_t> flipped_;
};

}  // namespace engine
