/*
 * Switches a window's canvas on or off according to the alpha and ray blocking of its CanvasGroup.
 * Awake looks both components up and, for an object that has no canvas but sits under one, adds a
 * nested canvas and, where needed, a raycaster. Update works on those two references and does
 * nothing while either is missing.
 */
#include "src/foundation/windows/CanvasAutoDisable.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/GraphicRaycaster.h"

namespace brenloch {

void CanvasAutoDisable::Awake() {
    group = GetComponent<engine::CanvasGroup>();
    canvas = GetComponent<engine::Canvas>();
    const engine::Transform* parent = transform().parent();
    if (canvas != nullptr || parent == nullptr)
        return;
    engine::Ref<engine::Canvas> enclosing = parent->GetComponentInParent<engine::Canvas>(true);
    if (enclosing == nullptr)
        return;
    AddOwnCanvas(*enclosing);
    // Graphics under a nested canvas are not covered by the outer raycaster, so without its own
    // the window would stop receiving clicks.
    AddOwnRaycaster(*parent);
}

void CanvasAutoDisable::AddOwnCanvas(const engine::Canvas& enclosing) {
    canvas = gameObject().AddComponent<engine::Canvas>();
    canvas->SetAdditionalShaderChannels(enclosing.rootCanvas().additionalShaderChannels());
}

void CanvasAutoDisable::AddOwnRaycaster(const engine::Transform& parent) {
    auto enclosing = parent.GetComponentInParent<engine::GraphicRaycaster>(true);
    if (enclosing == nullptr || GetComponent<engine::GraphicRaycaster>() != nullptr)
        return;
    auto raycaster = gameObject().AddComponent<engine::GraphicRaycaster>();
    raycaster->SetIgnoreReversedGraphics(enclosing->ignoreReversedGraphics());
    raycaster->SetBlockingObjects(enclosing->blockingObjects());
    raycaster->SetBlockingMask(enclosing->blockingMask());
}

void CanvasAutoDisable::Update() {
    if (group == nullptr || canvas == nullptr)
        return;
    // A group at alpha 0 that still blocks rays keeps its canvas on, as switching it off would end
    // the blocking.
    const bool wanted = group->alpha() > kVisibleAlpha || group->blocksRaycasts();
    if (canvas->enabled() != wanted)
        canvas->SetEnabled(wanted);
}

void CanvasAutoDisable::Reflect(engine::TypeBuilder<CanvasAutoDisable>& type) {
    type.Field("group", &CanvasAutoDisable::group).Field("canvas", &CanvasAutoDisable::canvas);
}
ENGINE_REFLECTION(CanvasAutoDisable);

}  // namespace brenloch
