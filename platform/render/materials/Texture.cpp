#include "platform/render/materials/Texture.h"

#include <memory>

#include "platform/core/app/Debug.h"
#include "platform/core/object/World.h"

namespace engine {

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
    ExchangePixels(std::move(rgba));
}

std::vector<std::uint8_t> Texture::ExchangePixels(std::vector<std::uint8_t> rgba) {
    const std::size_t expected = static_cast<std::size_t>(width_) * height_ * 4;
    if (rgba.size() != expected) {
        Debug::LogError("Texture.SetPixels: '" + name() + "' is " + std::to_string(width_) + " x " +
                        std::to_string(height_) + " and needs " + std::to_string(expected) + " bytes, not " +
                        std::to_string(rgba.size()));
        return rgba;
    }
    std::swap(pixels_, rgba);
    ++pixelsVersion_;
    return rgba;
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
