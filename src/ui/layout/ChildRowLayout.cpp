/*
 * Lays out the active children as one aligned row. Changes only set a flag, and LateUpdate clears
 * it and calls Rebuild once, however many changes the frame brought. Rebuild measures the
 * children, gets the row's left edge from StartX and then walks from left to right, with ChildY
 * giving the vertical place of each child.
 */
#include "src/ui/layout/ChildRowLayout.h"

#include <algorithm>
#include <vector>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/TextAnchorNames.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace brenloch {
namespace {

// Anchors this close together count as one point.
constexpr float kRowAnchorTolerance = 1e-10f;

// Inactive children and those without a RectTransform are left out, so they take up neither width
// nor a gap.
std::vector<engine::RectTransform*> ActiveRowChildren(const engine::RectTransform& parent) {
    std::vector<engine::RectTransform*> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(&parent.GetChild(i));
        if (child != nullptr && child->gameObject().activeInHierarchy())
            children.push_back(child);
    }
    return children;
}

}  // namespace

void ChildRowLayout::Reflect(engine::TypeBuilder<ChildRowLayout>& type) {
    type.Field("padding", &ChildRowLayout::padding)
        .Field("alignment", &ChildRowLayout::alignment)
        .Field("spacing", &ChildRowLayout::spacing)
        .Field("forceCenterAnchors", &ChildRowLayout::forceCenterAnchors);
}
ENGINE_REFLECTION(ChildRowLayout);

void ChildRowLayout::Awake() {
    rect_ = engine::RectTransform::Require(gameObject());
}

void ChildRowLayout::OnValidate() {
    for (int* inset : {&padding.left, &padding.right, &padding.top, &padding.bottom})
        *inset = std::max(*inset, 0);
    spacing = std::max(spacing, 0.0f);
    MarkDirty();
}

void ChildRowLayout::LateUpdate() {
    if (!dirty_)
        return;
    // Cleared before the rebuild, so that a change reported while it runs marks the row for the
    // next frame instead of being lost.
    dirty_ = false;
    Rebuild();
}

void ChildRowLayout::Rebuild() {
    if (rect_ == nullptr)
        return;
    // Pending layout has to settle first, or the widths read below could be out of date.
    engine::Canvas::ForceUpdateCanvases();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect_);
    const std::vector<engine::RectTransform*> children = ActiveRowChildren(*rect_);
    // This also protects size() - 1 below, which would wrap around for an empty list.
    if (children.empty())
        return;
    const engine::Rect area = rect_->rect();
    // Three children 100, 50 and 50 wide with a spacing of 5 make 10 + 200 = 210.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const engine::RectTransform* child : children)
        total += child->rect().width;
    float x = StartX(area, total);
    const float upper = area.yMax() - static_cast<float>(padding.top);
    const float lower = area.yMin() + static_cast<float>(padding.bottom);
    for (engine::RectTransform* child : children) {
        const engine::Vector2 anchorGap = child->anchorMax() - child->anchorMin();
        // The tolerance is compared with the squared gap, so it stands for a distance of 0.00001.
        if (forceCenterAnchors &&
            anchorGap.x * anchorGap.x + anchorGap.y * anchorGap.y >= kRowAnchorTolerance) {
            child->SetAnchorMin({0.5f, 0.5f});
            child->SetAnchorMax({0.5f, 0.5f});
        }
        const engine::Rect own = child->rect();
        const engine::Vector2 pivot = child->pivot();
        // x is the child's left edge, while the anchored position places its pivot: x 20, width
        // 100 and pivot 0.5 give 70.
        child->SetAnchoredPosition({x + pivot.x * own.width, ChildY(upper, lower, own.height, pivot.y)});
        x += own.width + spacing;
    }
}

float ChildRowLayout::StartX(const engine::Rect& area, float total) const {
    // Relies on TextAnchor counting from 0 by rows, three to a row: MiddleRight is 5, so 5 % 3 = 2
    // picks the right here and 5 / 3 = 1 picks the middle in ChildY.
    switch (static_cast<int>(alignment) % 3) {
        case 0:
            return area.xMin() + static_cast<float>(padding.left);
        case 2:
            return area.xMax() - static_cast<float>(padding.right) - total;
        default:
            // Centring uses the whole width and takes no account of the left and right padding.
            return area.xMin() + area.width * 0.5f - total * 0.5f;
    }
}

float ChildRowLayout::ChildY(float upper, float lower, float height, float pivotY) const {
    switch (static_cast<int>(alignment) / 3) {
        case 0:
            return upper - (1.0f - pivotY) * height;
        case 2:
            return lower + pivotY * height;
        default:
            // With upper 50, lower -50, height 20 and pivot 0 the result is -10, and the child
            // spans -10 to 10.
            return (upper + lower) * 0.5f + (pivotY - 0.5f) * height;
    }
}

}  // namespace brenloch
