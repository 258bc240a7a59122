/*
 * Computes the rectangle a mask cuts to and filters pointer rays with it. The padding is applied
 * in the mask's own space in both cases, before the corners are carried into canvas space or the
 * pointer is tested.
 */
#include "platform/ui/masks/RectMask2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/Vector4Codec.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace engine {
namespace {

Rect Padded(const Rect& rect, const Vector4& padding) {
    // Left and bottom are added, right and top subtracted: x from 0 to 100 with padding.x 10 and
    // padding.z 20 becomes 10 to 80.
    return Rect::MinMaxRect(rect.xMin() + padding.x, rect.yMin() + padding.y, rect.xMax() - padding.z,
                            rect.yMax() - padding.w);
}

}  // namespace

void RectMask2D::Reflect(TypeBuilder<RectMask2D>& type) {
    type.Property("padding", &RectMask2D::padding, &RectMask2D::SetPadding)
        .Property("softness", &RectMask2D::softness, &RectMask2D::SetSoftness);
}
ENGINE_REFLECTION(RectMask2D);

void RectMask2D::Awake() {
    RectTransform::Require(gameObject());
}

void RectMask2D::SetSoftness(const Vector2& softness) {
    // Rounds down first and then clamps: 2.7 becomes 2, and -0.5 becomes -1 and then 0.
    softness_ = {std::max(0.0f, std::floor(softness.x)), std::max(0.0f, std::floor(softness.y))};
}

RectTransform& RectMask2D::rectTransform() const {
    return RectTransform::Require(gameObject());
}

Rect RectMask2D::CanvasRect(const Transform& canvas) const {
    return CanvasRect(transform(), Padded(rectTransform().rect(), padding_), canvas);
}

Rect RectMask2D::CanvasRect(const Transform& area, const Rect& local, const Transform& canvas) {
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f},
                                {local.xMin(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMin(), 0.0f}};
    // The right-hand matrix applies first: area to world, then world to canvas.
    const Matrix4x4 toCanvas = canvas.worldToLocalMatrix() * area.localToWorldMatrix();
    // Starting from infinities lets the first corner set both bounds. All four corners count
    // because rotation can make any of them the extreme: a 100 by 100 square turned 45 degrees
    // needs about 141 by 141.
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector3 at = toCanvas.MultiplyPoint3x4(corner);
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const {
    if (!isActiveAndEnabled())
        return true;
    Vector2 local;
    // `local` is read only after the conversion succeeds; a point that cannot be converted is
    // treated as outside.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local) &&
           Padded(rectTransform().rect(), padding_).Contains(local);
}

}  // namespace engine
