#pragma once

#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/object/HierarchyMessages.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/RectOffset.h"

namespace engine {

class RectTransform;

// Base of the components that place their object's children: padding inside the own rectangle and the
// alignment of the children within the space left. The children laid out are the rectangle children
// whose objects are active and not ignored by a LayoutElement. As a layout element the group reports
// the totals its children need. Changing a setting, enabling, a size change and a change of children
// mark the layout for the next canvas update.
class LayoutGroup : public MonoBehaviour,
                    public HierarchyMessages,
                    public ILayoutElement,
                    public ILayoutController {
public:
    ENGINE_REFLECTED(LayoutGroup);

    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;
    void OnValidate() override;

protected:
    LayoutGroup() = default;

    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    // 0, 0.5 or 1: where the children sit along the axis within the space left.
    float GetAlignmentOnAxis(int axis) const;
    // Where the children start along the axis when they need `requiredSpaceWithoutPadding`.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Anchors the child to the parent's left (axis 0) or top (axis 1) edge, `position` from it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    void SetDirty();

private:
    void CollectChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

}  // namespace engine
