#pragma once

#include "platform/core/object/HierarchyMessages.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/layout/RectOffset.h"

namespace brenloch {

// Places the active children of its rectangle side by side, `spacing` apart, as one row aligned by
// `alignment` (the column picks left, centre or right; the row picks top, middle or bottom inside the
// padding). Children keep their sizes; stretched ones are first given centred anchors when
// `forceCenterAnchors` is set. Any change of children, size or settings lays the row out again in the
// next LateUpdate.
class ChildRowLayout : public engine::MonoBehaviour, public engine::HierarchyMessages {
public:
    ENGINE_REFLECTED(ChildRowLayout);

    void Awake() override;
    void OnEnable() override { MarkDirty(); }
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { MarkDirty(); }
    void OnTransformChildrenChanged() override { MarkDirty(); }
    // Keeps the padding and the spacing at 0 or more.
    void OnValidate() override;

    void MarkDirty() { dirty_ = true; }
    void Rebuild();

    engine::RectOffset padding;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft;
    float spacing = 5.0f;
    bool forceCenterAnchors = true;

private:
    float StartX(const engine::Rect& area, float total) const;
    float ChildY(float upper, float lower, float height, float pivotY) const;

    engine::Ref<engine::RectTransform> rect_;
    bool dirty_ = false;
};

}  // namespace brenloch
