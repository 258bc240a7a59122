/*
 * Builds sprites, rectangles cut from a texture, and works out their texture coordinates. Load
 * turns an address into a sprite: a key gives a bare name, a path fetches the texture through the
 * registry and reads the address's settings. Both then go through Create, which fits the rect and
 * border to the texture, and through Adopted, which hands the sprite to the current world. outerUV
 * and innerUV rely on the fitted values that Create stored.
 */
#include "platform/ui/canvas/Sprite.h"

#include <algorithm>

#include "platform/core/assets/AssetAddress.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/FieldReader.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/Vector4Codec.h"
#include "platform/render/materials/Texture.h"

namespace engine {
namespace {

// The part of `rect` inside a texture of width x height pixels.
Rect InsideTexture(const Rect& rect, float width, float height) {
    // The low edge is fixed first because it is the lower bound for the high edge, so the size
    // never turns negative. In a texture 64 wide, 50 to 80 becomes 50 to 64, and 70 to 80 becomes
    // an empty strip at 64.
    const float xMin = std::clamp(rect.xMin(), 0.0f, width);
    const float yMin = std::clamp(rect.yMin(), 0.0f, height);
    return Rect::MinMaxRect(xMin, yMin, std::clamp(rect.xMax(), xMin, width),
                            std::clamp(rect.yMax(), yMin, height));
}

// Each side at least 0, and the two of an axis together at most the rect's size along it.
Vector4 InsideRect(const Vector4& border, const Rect& rect) {
    // Left and bottom take their share first, and right and top get what remains. In a rect 10
    // wide, left 8 and right 5 become 8 and 2.
    const float left = std::clamp(border.x, 0.0f, rect.width);
    const float bottom = std::clamp(border.y, 0.0f, rect.height);
    return {left, bottom, std::clamp(border.z, 0.0f, rect.width - left),
            std::clamp(border.w, 0.0f, rect.height - bottom)};
}

// The settings an address carries, each one that cannot be read logged against the address.
SpriteSettings ReadSettings(const AssetAddress& address) {
    SpriteSettings settings;
    if (address.settings.empty())
        return settings;
    static const FieldReader::ObjectIds kNoObjects;
    static const std::vector<Ref<Object>> kNoExternals;
    // No setting refers to another object, so the reader gets empty tables.
    FieldReader reader(address.Describe(), kNoObjects, kNoExternals);
    // With exceptions off, malformed JSON parses to a discarded value instead of throwing.
    reader.ReadFields(TypeRegistry::Of<SpriteSettings>(), &settings,
                      nlohmann::json::parse(address.settings, nullptr, false));
    return settings;
}

Ref<Sprite> Adopted(std::shared_ptr<Sprite> sprite) {
    // The reference is taken before the pointer is moved into the world, as the local pointer must
    // not be relied on afterwards.
    Ref<Sprite> kept(sprite.get());
    World::Current().Adopt(std::move(sprite));
    return kept;
}

}  // namespace

void SpriteSettings::Reflect(TypeBuilder<SpriteSettings>& type) {
    type.Field("rect", &SpriteSettings::rect)
        .Field("border", &SpriteSettings::border)
        .Field("pixelsPerUnit", &SpriteSettings::pixelsPerUnit);
}
ENGINE_REFLECTION(SpriteSettings);

std::shared_ptr<Sprite> Sprite::Create(std::string name, Ref<Texture> texture, const Rect& rect,
                                       const Vector4& border, float pixelsPerUnit) {
    std::shared_ptr<Sprite> sprite = Create(std::move(name));
    if (texture != nullptr)
        sprite->rect_ =
            InsideTexture(rect, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Fitted to the rect already cut above, not to the one passed in.
    sprite->border_ = InsideRect(border, sprite->rect_);
    sprite->texture_ = std::move(texture);
    // Zero, negative and NaN values all fall back to the default.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return sprite;
}

Ref<Sprite> Sprite::Load(const AssetAddress& address) {
    if (address.kind == AssetAddress::Kind::Key)
        return Adopted(Create(address.text));
    // The sprites cut from one picture share its texture.
    Ref<Texture> texture = AssetRegistry::LoadObject<Texture>(AssetAddress::Path(address.text));
    if (texture == nullptr)
        return Adopted(Create(address.text));
    const SpriteSettings settings = ReadSettings(address);
    const Rect rect = settings.coversWholePicture() ? Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                           static_cast<float>(texture->height()))
                                                    : settings.rect;
    return Adopted(Create(address.text, std::move(texture), rect, settings.border, settings.pixelsPerUnit));
}

Vector4 Sprite::outerUV() const {
    if (texture_ == nullptr)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    // In a texture 256 wide, a rect from 64 to 128 gives 0.25 to 0.5.
    return {rect_.xMin() / width, rect_.yMin() / height, rect_.xMax() / width, rect_.yMax() / height};
}

Vector4 Sprite::innerUV() const {
    if (texture_ == nullptr)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    // Left and bottom borders move inwards by adding, right and top by subtracting. With 16 on
    // both sides, 64 to 128 of 256 gives 0.3125 to 0.4375.
    return {(rect_.xMin() + border_.x) / width, (rect_.yMin() + border_.y) / height,
            (rect_.xMax() - border_.z) / width, (rect_.yMax() - border_.w) / height};
}

}  // namespace engine
