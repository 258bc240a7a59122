/*
 * Makes textures, fills their pixels and finds them by content address. Load sends a path to the
 * image reader and a key to one of three built-in one-pixel textures. Both routes make new
 * textures through Create, which checks the size and gives the texture to the current world, so
 * callers hold only a Ref. Pixels enter through ExchangePixels, which checks their count before it
 * replaces the old ones.
 */
#include "platform/render/materials/Texture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/math/Color.h"
#include "platform/core/object/World.h"
#include "platform/render/images/Bitmap.h"

namespace engine {
namespace {

std::uint8_t ColorByte(float channel) {
    // Clamping first keeps an out-of-range channel from wrapping in the byte: 1.2 gives 255, and
    // 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Ref<Texture> OnePixelTexture(std::string name, const Color& color) {
    Ref<Texture> texture = Texture::Create(std::move(name), 1, 1);
    texture->SetPixels({ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)});
    return texture;
}

// A built-in texture, kept while its world keeps it.
Ref<Texture> BuiltInTexture(Ref<Texture>& kept, const char* name, const Color& color) {
    // The Ref is null on the first call and again once the world holding its texture is cleared,
    // so a new texture is then made in the current world.
    if (kept == nullptr)
        kept = OnePixelTexture(name, color);
    return kept;
}

Ref<Texture> ReadImageTexture(const std::string& path) {
    const auto file = ContentFolder::Resolve(path);
    try {
        // Thrown inside the try so that a path outside the folder ends like an unreadable file,
        // with a logged error and a magenta texture.
        if (!file)
            throw Bitmap::FileError("the path " + path + " lies outside the content folder");
        Bitmap image = Bitmap::Read(*file);
        Ref<Texture> texture = Texture::Create(path, image.width, image.height);
        texture->SetPixels(std::move(image.rgba));
        return texture;
    } catch (const Bitmap::FileError& error) {
        Debug::LogError(std::string("Texture '") + path + "': " + error.what() + "; it draws magenta");
        return OnePixelTexture(path, Color::magenta());
    }
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : Object(std::move(name)), width_(width), height_(height) {}

bool Texture::HasValidSize(std::string_view caller, const std::string& name, int width, int height) {
    if (width >= 1 && height >= 1)
        return true;
    Debug::LogError(std::string(caller) + ": '" + name +
                    "' needs a width and a height of at least one pixel, not " + std::to_string(width) +
                    " x " + std::to_string(height));
    return false;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    // The storage handed back is dropped here, whether it holds the old pixels or a refused list.
    ExchangePixels(std::move(rgba));
}

std::vector<std::uint8_t> Texture::ExchangePixels(std::vector<std::uint8_t> rgba) {
    // The cast comes first so the product is worked out in size_t, not int; a 2 x 3 texture needs
    // 24 bytes.
    const std::size_t expected = static_cast<std::size_t>(width_) * height_ * 4;
    if (rgba.size() != expected) {
        Debug::LogError("Texture.SetPixels: '" + name() + "' is " + std::to_string(width_) + " x " +
                        std::to_string(height_) + " and needs " + std::to_string(expected) + " bytes, not " +
                        std::to_string(rgba.size()));
        return rgba;
    }
    // After the swap rgba holds the earlier pixels, so returning it passes their storage on
    // without a copy.
    std::swap(pixels_, rgba);
    // Drawn from one count for all textures, so a GPU copy kept for another texture never looks current.
    static std::uint64_t lastVersion = 0;
    // The first number given out is 1, so 0 is left for textures whose pixels were never set.
    pixelsVersion_ = ++lastVersion;
    return rgba;
}

Ref<Texture> Texture::whiteTexture() {
    static Ref<Texture> kept;
    return BuiltInTexture(kept, "white", Color::white());
}

Ref<Texture> Texture::blackTexture() {
    static Ref<Texture> kept;
    return BuiltInTexture(kept, "black", Color::black());
}

Ref<Texture> Texture::grayTexture() {
    static Ref<Texture> kept;
    return BuiltInTexture(kept, "gray", Color::gray());
}

Ref<Texture> Texture::Load(const AssetAddress& address) {
    if (address.kind == AssetAddress::Kind::Path)
        return ReadImageTexture(address.text);
    if (address.text == "white")
        return whiteTexture();
    if (address.text == "black")
        return blackTexture();
    if (address.text == "gray" || address.text == "grey")
        return grayTexture();
    throw AssetError("no built-in texture " + address.Describe() + " (white, black, gray)");
}

Ref<Texture> Texture::Create(std::string name, int width, int height) {
    if (!HasValidSize("Texture.Create", name, width, height))
        return {};
    auto texture = std::make_shared<Texture>(std::move(name), width, height);
    Ref<Texture> created(texture.get());
    World::Current().Adopt(std::move(texture));
    return created;
}

}  // namespace engine
