#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/assets/AssetAddress.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"

namespace engine {

// An image on the graphics device: its name, its size (what layout code reads) and, once set, its pixels,
// which the renderer uploads again whenever they change.
class Texture : public Object {
public:
    // Use Create: textures live in the world until destroyed.
    Texture(std::string name, int width, int height);

    // A texture of width x height pixels; a width or height below 1 is refused with an error (empty Ref).
    static Ref<Texture> Create(std::string name, int width, int height);

    // The engine's built-in textures of one pixel each, made again after a world is cleared.
    static Ref<Texture> whiteTexture();
    static Ref<Texture> blackTexture();
    static Ref<Texture> grayTexture();

    // The texture at a content address, the loader scenes and materials name textures through: a PNG or
    // JPEG file of the content folder by path, or a built-in texture by key ("white", "black", "gray" or
    // "grey"). A file that cannot be read logs one error naming it and gives the engine's magenta, so
    // the fault shows where the texture is drawn. Throws AssetError for an unknown key.
    static Ref<Texture> Load(const AssetAddress& address);

    int width() const { return width_; }
    int height() const { return height_; }

    // 8-bit RGBA, rows from the top, width x height x 4 bytes; another count is refused with an error.
    void SetPixels(std::vector<std::uint8_t> rgba);
    // SetPixels that hands back the storage of the pixels held before (empty the first time), for a
    // caller that sets new pixels every frame to fill it again; refused pixels come back as they were.
    std::vector<std::uint8_t> ExchangePixels(std::vector<std::uint8_t> rgba);
    // Empty until pixels are set.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Grows with every SetPixels, so a GPU copy can tell it is out of date.
    std::uint64_t pixelsVersion() const { return pixelsVersion_; }

protected:
    // False, with an error naming the caller and the texture, for a width or height below 1.
    static bool HasValidSize(std::string_view caller, const std::string& name, int width, int height);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t pixelsVersion_ = 0;
};

}  // namespace engine
