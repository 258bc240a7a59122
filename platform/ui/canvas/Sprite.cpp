#include "platform/ui/canvas/Sprite.h"

#include <algorithm>

#include "platform/core/assets/AssetAddress.h"
#include "platform/core/object/World.h"
#include "platform/render/materials/Texture.h"

namespace engine {
namespace {

// The part of `rect` inside a texture of width x height pixels.
Rect InsideTexture(const Rect& rect, float width, float height) {
    const float xMin = std::clamp(rect.xMin(), 0.0f, width);
    const float yMin = std::clamp(rect.yMin(), 0.0f, height);
    return Rect::MinMaxRect(xMin, yMin, std::clamp(rect.xMax(), xMin, width),
                            std::clamp(rect.yMax(), yMin, height));
}

// Each side at least 0, and the two of an axis together at most the rect's size along it.
Vector4 InsideRect(const Vector4& border, const Rect& rect) {
    const float left = std::clamp(border.x, 0.0f, rect.width);
    const float bottom = std::clamp(border.y, 0.0f, rect.height);
    return {left, bottom, std::clamp(border.z, 0.0f, rect.width - left),
            std::clamp(border.w, 0.0f, rect.height - bottom)};
}

Ref<Sprite> Adopted(std::shared_ptr<Sprite> sprite) {
    Ref<Sprite> kept(sprite.get());
    World::Current().Adopt(std::move(sprite));
    return kept;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string name, Ref<Texture> texture, const Rect& rect,
                                       const Vector4& border, float pixelsPerUnit) {
    std::shared_ptr<Sprite> sprite = Create(std::move(name));
    if (texture != nullptr)
        sprite->rect_ =
            InsideTexture(rect, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    sprite->border_ = InsideRect(border, sprite->rect_);
    sprite->texture_ = std::move(texture);
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return sprite;
}

Ref<Sprite> Sprite::Load(const AssetAddress& address) {
    if (address.kind == AssetAddress::Kind::Key)
        return Adopted(Create(address.text));
    Ref<Texture> texture = Texture::Load(address);
    if (texture == nullptr)
        return Adopted(Create(address.text));
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Adopted(Create(address.text, std::move(texture), whole));
}

Vector4 Sprite::outerUV() const {
    if (texture_ == nullptr)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    return {rect_.xMin() / width, rect_.yMin() / height, rect_.xMax() / width, rect_.yMax() / height};
}

Vector4 Sprite::innerUV() const {
    if (texture_ == nullptr)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    return {(rect_.xMin() + border_.x) / width, (rect_.yMin() + border_.y) / height,
            (rect_.xMax() - border_.z) / width, (rect_.yMax() - border_.w) / height};
}

}  // namespace engine
