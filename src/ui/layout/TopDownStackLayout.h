#pragma once

#include "platform/core/object/HierarchyMessages.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/RectOffset.h"

namespace brenloch {

// Stacks the active children of its rectangle from the top down, `spacing` apart inside the padding,
// each stretched across the container (the padding taken off its width when `controlChildWidth`) and,
// with `controlChildHeight`, as tall as it prefers. With `resizeContainer` the container's height
// becomes that of the stack. It lays out when enabled, at its start (when the children of a loaded scene
// are awake and can tell their heights), when its fields are loaded and when its children change.
class TopDownStackLayout : public engine::MonoBehaviour, public engine::HierarchyMessages {
public:
    ENGINE_REFLECTED(TopDownStackLayout);

    void OnEnable() override { Relayout(); }
    void Start() override { Relayout(); }
    void OnValidate() override { Relayout(); }
    void OnTransformChildrenChanged() override { Relayout(); }

    void Relayout();

    engine::RectOffset padding{.left = 10, .right = 10, .top = 10, .bottom = 10};
    float spacing = 5.0f;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool resizeContainer = true;

private:
    // Places the child at `y` below the top and returns its height.
    float PlaceChild(engine::RectTransform& child, float y) const;

    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace brenloch
