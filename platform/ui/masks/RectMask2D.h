#pragma once

#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

// Cuts the graphics under its game object to its rect transform's rectangle, without a graphic of its
// own: the usual viewport of a scroll view. The padding (left, bottom, right, top) moves the cut inward
// (outward when negative); the softness fades the graphics out over that many units inside the edges.
// Pointer rays outside the cut do not reach the graphics under it. Nested ones cut to where they overlap.
class RectMask2D : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    ENGINE_REFLECTED(RectMask2D);

    void Awake() override;

    const Vector4& padding() const { return padding_; }
    void SetPadding(const Vector4& padding) { padding_ = padding; }
    // Whole units along x and y; negative values count as 0.
    const Vector2& softness() const { return softness_; }
    void SetSoftness(const Vector2& softness);
    RectTransform& rectTransform() const;

    // The cut, padding applied, in the space of `canvas` (the root canvas it is drawn on): the smallest
    // rectangle there that holds its corners.
    Rect CanvasRect(const Transform& canvas) const;
    // The same cut of `local`, a rectangle in the space of `area`: what a text that masks its overflow
    // is cut to.
    static Rect CanvasRect(const Transform& area, const Rect& local, const Transform& canvas);

    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

private:
    Vector4 padding_;
    Vector2 softness_;
};

}  // namespace engine
