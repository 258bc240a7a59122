#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace brenloch {

// Gives a window its own canvas and switches that canvas off while the window is invisible and lets
// rays through, so hidden windows cost nothing to draw.
class CanvasAutoDisable : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CanvasAutoDisable);

    // Below this alpha the group counts as invisible.
    static constexpr float kVisibleAlpha = 0.001f;

    void Awake() override;
    void Update() override;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Canvas> canvas;

private:
    // A nested canvas of our own, set up like the canvas we are drawn on.
    void AddOwnCanvas(const engine::Canvas& enclosing);
    void AddOwnRaycaster(const engine::Transform& parent);
};

}  // namespace brenloch
