/*
 * Lays out the active children of a rectangle in one downward pass. Relayout keeps a running y and
 * a running total; PlaceChild anchors one child to the container's top edge and hands back the
 * height that moves both on. The container is resized last, from the total.
 */
#include "src/ui/layout/TopDownStackLayout.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace brenloch {

void TopDownStackLayout::Reflect(engine::TypeBuilder<TopDownStackLayout>& type) {
    type.Field("padding", &TopDownStackLayout::padding)
        .Field("spacing", &TopDownStackLayout::spacing)
        .Field("controlChildWidth", &TopDownStackLayout::controlChildWidth)
        .Field("controlChildHeight", &TopDownStackLayout::controlChildHeight)
        .Field("resizeContainer", &TopDownStackLayout::resizeContainer);
}
ENGINE_REFLECTION(TopDownStackLayout);

void TopDownStackLayout::Relayout() {
    if (rect_ == nullptr)
        rect_ = dynamic_cast<engine::RectTransform*>(&transform());
    if (rect_ == nullptr)
        return;
    float y = -static_cast<float>(padding.top);
    float total = static_cast<float>(padding.vertical());
    // With the default padding and spacing, two children 30 tall land at y -10 and -45; total runs
    // 20, 55, 90, and the trailing spacing comes off to give 85.
    for (int i = 0; i < rect_->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(&rect_->GetChild(i));
        if (child == nullptr || !child->gameObject().activeSelf())
            continue;
        const float height = PlaceChild(*child, y);
        y -= height + spacing;
        total += height + spacing;
    }
    if (resizeContainer)
        rect_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, total - spacing);
}

float TopDownStackLayout::PlaceChild(engine::RectTransform& child, float y) const {
    // Read before the anchors change, since a rect's size follows from its anchors and size delta.
    const engine::Rect own = child.rect();
    const float height = controlChildHeight ? engine::LayoutUtility::GetPreferredHeight(child) : own.height;
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({1.0f, 1.0f});
    child.SetPivot({0.5f, 1.0f});
    // Stretched across the container, the size delta is the width less the container's.
    const float width =
        controlChildWidth ? -static_cast<float>(padding.horizontal()) : own.width - rect_->rect().width;
    // Without width control, a child 120 wide in a container 400 wide gets -280 and so stays 120.
    child.SetSizeDelta({width, height});
    child.SetAnchoredPosition({0.0f, y});
    return height;
}

}  // namespace brenloch
