#include "platform/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"

namespace engine {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    type.Property("content", &ScrollRect::content, &ScrollRect::SetContent)
        .Property("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("onValueChanged", &ScrollRect::onValueChanged_);
}
ENGINE_REFLECTION(ScrollRect);

RectTransform& ScrollRect::viewRect() const {
    return viewport_ != nullptr ? *viewport_ : RectTransform::Require(gameObject());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform& view = viewRect();
    Vector2 low(1e30f, 1e30f);
    Vector2 high(-1e30f, -1e30f);
    for (const Vector3& corner : content_->GetWorldCorners()) {
        const Vector3 local = view.InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    return Rect(low, high - low);
}

float ScrollRect::GetNormalizedPosition(int axis) const {
    if (content_ == nullptr)
        return 0.0f;
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = viewRect().rect();
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    if (hidden <= 0.0f)
        return viewBounds.min()[axis] > contentBounds.min()[axis] ? 1.0f : 0.0f;
    return (viewBounds.min()[axis] - contentBounds.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (content_ == nullptr)
        return;
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = viewRect().rect();
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    if (hidden <= 0.0f)
        return;
    const float wantedMin = viewBounds.min()[axis] - value * hidden;
    const float change = wantedMin - contentBounds.min()[axis];
    if (std::abs(change) < 0.001f)
        return;
    Vector2 position = content_->anchoredPosition();
    position[axis] += change;
    content_->SetAnchoredPosition(position);
    onValueChanged_.Invoke(normalizedPosition());
}

}  // namespace engine
