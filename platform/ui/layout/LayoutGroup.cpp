/*
 * Gathers the children to lay out, holds the totals reported for them and turns changes into
 * rebuild requests. The horizontal calculation comes first, since it refreshes the child list that
 * derived groups use for measuring and placing on both axes. Derived groups store their totals
 * with SetLayoutInputForAxis and position children through GetStartOffset and SetChildAlongAxis.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/TextAnchorNames.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace engine {

// Bound through the setters, so writing either value this way also marks the layout.
void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type) {
    type.Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
}
ENGINE_REFLECTION(LayoutGroup);

namespace {

// One enabled element with the flag is enough, whatever other elements the object has.
bool IgnoredByLayout(const GameObject& child) {
    for (const auto& component : child.components()) {
        const auto* element = dynamic_cast<const LayoutElement*>(component.get());
        if (element != nullptr && element->isActiveAndEnabled() && element->ignoreLayout())
            return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::SetPadding(const RectOffset& padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    SetDirty();
}

// The list is filled nowhere else. A derived group that overrides this has to call it before
// adding up its children, or it would measure the previous list.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

// Calls the rebuilder directly because SetDirty drops the request once the component no longer
// counts as active and enabled.
void LayoutGroup::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

void LayoutGroup::OnValidate() {
    SetDirty();
}

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::Require(gameObject());
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // Relies on the anchors being numbered row by row, three to a row: 5 gives 5 % 3 = 2, so 1.0
    // horizontally, and 5 / 3 = 1, so 0.5 vertically. The division must stay in integers.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding +
                                static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // With size 200, padding 10 on both sides and 100 required, the surplus is 80 and a centred
    // start is 10 + 40 = 50. A negative surplus is kept, so centred content that is too large
    // overflows on both sides.
    const float surplus = rectTransform().rect().size()[axis] - requiredSpace;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::CollectChildren() {
    // Rebuilt from scratch in sibling order, which becomes the order along the line. The entries
    // are non-owning pointers.
    rectChildren_.clear();
    const RectTransform& own = rectTransform();
    for (int i = 0; i < own.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&own.GetChild(i));
        // The null test must come first: a child with a plain transform fails the cast and is
        // skipped.
        if (child != nullptr && child->gameObject().activeInHierarchy() &&
            !IgnoredByLayout(child->gameObject()))
            rectChildren_.push_back(child);
    }
}

}  // namespace engine
