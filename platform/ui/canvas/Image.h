#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/Sprite.h"

namespace engine {

// A graphic showing a sprite: over its rect (simple), with the sprite's border kept and the middle
// stretched (sliced) or repeated at the sprite's size (tiled), or the fillAmount fraction of it cut by
// the fill method from the fill origin (filled). A simple or filled image that preserves aspect keeps the
// sprite's proportions inside its rect. Without a sprite it is its rect in its colour.
class Image : public Graphic {
public:
    ENGINE_REFLECTED(Image);

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const Ref<Sprite>& sprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Drawn instead of sprite while set (a control's sprite swap); reading it gives sprite when unset.
    const Ref<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(Ref<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Whether a sliced or tiled image draws the middle of its sprite.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // At least 0.01.
    void SetPixelsPerUnitMultiplier(float multiplier);
    // The sprite's pixels per unit over its canvas's reference pixels per unit, times the multiplier.
    float pixelsPerUnit() const;

    void OnPopulateMesh(VertexHelper& mesh) const override;
    const Texture* mainTexture() const override;

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
