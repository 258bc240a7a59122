/*
 * Measures and places the children of a row or column, one axis at a time (0 horizontal, 1
 * vertical). CalcAlongAxis combines the children's sizes into totals and stores them in the base
 * class; SetChildrenAlongAxis later fits the children into the actual rectangle. SetAlongLine
 * reads the stored totals back, so the calculation for an axis has to come before its placement.
 * Both passes take their sizes from GetChildSizes and so agree on what a child needs.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace engine {

// These entries bind the members themselves, so a value written through them does not pass through
// Change, which is what marks the layout after a setter call.
void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Inherits<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_);
}
ENGINE_REFLECTION(HorizontalOrVerticalLayoutGroup);

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes;
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so it cannot be squeezed. Its flexible size stays 0 unless force expand raises
    // it.
    if (axis == 0 ? childControlWidth_ : childControlHeight_) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    // Force expand is a floor, not a fixed value: a flexible size of 0 becomes 1, but 3 stays 3.
    if (axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True when the axis is at right angles to the line: a column (isVertical) on axis 0, or a row
    // on axis 1.
    const bool acrossLine = isVertical != (axis == 1);
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        // Across the line the children share the same space, so the largest one decides. With
        // padding 10 and minimums 30 and 50 the total is 60.
        if (acrossLine) {
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after every child, one more than there are gaps. With padding 10,
    // spacing 5 and minimums 30 and 50 the sum is 100, corrected to 95. An empty group added none
    // and keeps just its padding.
    if (!acrossLine && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is raised to at least the minimum; SetAlongLine divides by their difference and
    // relies on it not being negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    if (isVertical != (axis == 1))
        SetAcrossLine(axis);
    else
        SetAlongLine(axis);
}

void HorizontalOrVerticalLayoutGroup::SetAcrossLine(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float innerSize =
        size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        // A flexible child may take the whole inner size, others stop at their preferred size. The
        // inner std::max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. With inner size 80, minimum 30 and preferred 50 the child gets 50, or 80 when
        // flexible; a minimum of 90 gives 90 and overflows.
        const float upper = sizes.flexible > 0.0f ? size : sizes.preferred;
        const float required = std::clamp(innerSize, sizes.min, std::max(sizes.min, upper));
        const float start = GetStartOffset(axis, required);
        if (controlSize) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            // The child keeps its size and is shifted within its cell: a child of 50 in a cell of
            // 80 moves by 15 when centred.
            const float offsetInCell = (required - child->sizeDelta()[axis]) * GetAlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, start + offsetInCell);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlongLine(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With nothing flexible the children move as one block according to the alignment. The
        // stored total includes the padding and GetStartOffset adds it again, so it is taken off
        // first. Flexible children use up the surplus, so the line then starts at the leading
        // padding.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children grow from minimum to preferred: size 100 between totals 80 and 120
    // gives 0.5, so a child with 20 and 40 gets 30. Below the total minimum it is 0 and the line
    // overflows. The test avoids dividing by zero when both totals are equal.
    float minToPreferred = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * GetAlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // The step is the cell's size, not the child's own, so an uncontrolled child smaller than
        // its cell does not pull the next one closer.
        position += childSize + spacing_;
    }
}

}  // namespace engine
