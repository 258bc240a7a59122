/*
 * Ties a mask to the graphic and rectangle on its own game object, both looked up at each call and
 * not cached.
 */
#include "platform/ui/masks/Mask.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/FirstComponent.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace engine {

void Mask::Reflect(TypeBuilder<Mask>& type) {
    type.Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
}
ENGINE_REFLECTION(Mask);

void Mask::Awake() {
    RectTransform::Require(gameObject());
}

Graphic* Mask::graphic() const {
    return FirstComponent<Graphic>(gameObject());
}

RectTransform& Mask::rectTransform() const {
    return RectTransform::Require(gameObject());
}

bool Mask::MaskEnabled() const {
    return isActiveAndEnabled() && graphic() != nullptr;
}

// A mask that is not running lets every point through. A running one tests the rectangle, not the
// graphic's shape, and does so even when there is no graphic to cut with.
bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) const {
    return !isActiveAndEnabled() ||
           RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

}  // namespace engine
