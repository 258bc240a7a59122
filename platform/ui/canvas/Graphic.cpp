#include "platform/ui/canvas/Graphic.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/FirstComponent.h"
#include "platform/ui/canvas/ICanvasRaycastFilter.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/canvas/VertexHelper.h"

namespace engine {

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}
ENGINE_REFLECTION(Graphic);

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

Canvas* Graphic::canvas() const {
    return FirstComponentInParent<Canvas>(&transform());
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    const RectTransform* area = rectTransform();
    return area != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*area, screenPoint) &&
           CanvasGroup::GroupsAllow(transform(), &CanvasGroup::blocksRaycasts, true) &&
           ICanvasRaycastFilter::FiltersAllow(transform(), screenPoint);
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) const {
    mesh.Clear();
    if (const RectTransform* area = rectTransform()) {
        const Rect rect = area->rect();
        mesh.AddRect(rect.min(), rect.max(), Vector2::zero(), Vector2::one(), color_);
    }
}

}  // namespace engine
