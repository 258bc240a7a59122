#pragma once

#include <memory>
#include <string>

#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"
#include "platform/ui/canvas/SpriteSettings.h"

namespace engine {

struct AssetAddress;
class Texture;

// A sprite asset: a rectangle of a texture, in its pixels from the bottom-left corner, with the border
// (left, bottom, right, top, in pixels) that a sliced or tiled image keeps unstretched, and the pixels
// that make one unit. A sprite without a texture is its name alone, which is what the game compares and
// shows in logs; an image draws it as white, its own colour.
class Sprite : public Object {
public:
    static constexpr float kDefaultPixelsPerUnit = SpriteSettings::kDefaultPixelsPerUnit;
    // What the members of a scene's sprite address beside its path may set.
    using AddressSettings = SpriteSettings;

    static std::shared_ptr<Sprite> Create(std::string name) {
        return std::shared_ptr<Sprite>(new Sprite(std::move(name)));
    }
    // A sprite over `rect` of the texture; a rect that leaves the texture, or a border wider than the
    // rect, is cut to fit.
    static std::shared_ptr<Sprite> Create(std::string name, Ref<Texture> texture, const Rect& rect,
                                          const Vector4& border = Vector4::zero(),
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);

    // The sprite at a content address, the loader scenes name sprites through: a PNG or JPEG file of the
    // content folder by path (the whole picture and no border, unless the address's settings give a rect,
    // border or pixels per unit), or by key a sprite of that name without a texture. A file that cannot
    // be read draws magenta, as a texture does; a setting that cannot be read is logged and left out.
    static Ref<Sprite> Load(const AssetAddress& address);

    // Empty for a sprite that is only a name.
    const Ref<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector4& border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // The rect as fractions of the texture (xMin, yMin, xMax, yMax); the whole of it without a texture.
    Vector4 outerUV() const;
    // The part inside the border, the same way.
    Vector4 innerUV() const;

private:
    explicit Sprite(std::string name) : Object(std::move(name)) {}

    Ref<Texture> texture_;
    Rect rect_;
    Vector4 border_;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

}  // namespace engine
