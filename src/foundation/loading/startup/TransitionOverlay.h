#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Text.h"

namespace brenloch {

// An animated banner with a label: shows a text for a few seconds, on unscaled time.
class TransitionOverlay : public engine::MonoBehaviour {
public:
    static constexpr float kCloseDelaySeconds = 6.0f;

    ENGINE_REFLECTED(TransitionOverlay);

    void Start() override;

    // Shows the banner with the text and closes it kCloseDelaySeconds later. A second show within that
    // time replaces the text; the first close still comes at its own time.
    void Show(std::string text);
    void PlayCloseTrigger();

    engine::Ref<engine::Text> label;
    // Switched off for one frame on every show so that its layout is rebuilt for the new text.
    engine::Ref<engine::Behaviour> layoutBehaviour;
    engine::Ref<engine::Animator> animator;

private:
    engine::Coroutine RefreshLayout();
};

}  // namespace brenloch
