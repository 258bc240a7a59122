/*
 * Stores hand-set layout sizes and asks for a new layout whenever one changes or the component is
 * switched on or off. All these paths end in MarkParentForRebuild.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace engine {

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
}
ENGINE_REFLECTION(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    MarkParentForRebuild();
}

void LayoutElement::SetLayoutPriority(int priority) {
    layoutPriority_ = priority;
    MarkParentForRebuild();
}

void LayoutElement::OnEnable() {
    MarkParentForRebuild();
}

// Disabling matters as much as enabling: LayoutGroup disregards ignoreLayout on a disabled
// element, so the object may rejoin its parent's group.
void LayoutElement::OnDisable() {
    MarkParentForRebuild();
}

// `setting` refers to one of the size members. Values are not compared, so storing an equal one
// also requests a rebuild.
void LayoutElement::Change(float& setting, float value) {
    setting = value;
    MarkParentForRebuild();
}

void LayoutElement::MarkParentForRebuild() {
    // The request names this object's own rectangle. An object with a plain transform has none,
    // and nothing is marked.
    if (auto* area = dynamic_cast<RectTransform*>(&transform()))
        LayoutRebuilder::MarkLayoutForRebuild(*area);
}

}  // namespace engine
