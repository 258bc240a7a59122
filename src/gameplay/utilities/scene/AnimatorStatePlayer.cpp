/*
 * Fetches the animator from its own object at start-up and plays the configured state on it,
 * unless the name is the reserved one.
 */
#include "src/gameplay/utilities/scene/AnimatorStatePlayer.h"

#include "platform/animation/Animator.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/coding/language/TextRules.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void AnimatorStatePlayer::Reflect(engine::TypeBuilder<AnimatorStatePlayer>& type) {
    type.Field("stateName", &AnimatorStatePlayer::stateName);
}
ENGINE_REFLECTION(AnimatorStatePlayer);

void AnimatorStatePlayer::Start() {
    const engine::Ref<engine::Animator> animator = gameObject().GetComponent<engine::Animator>();
    if (!HasRequiredReference(animator, *this, "animator"))
        return;
    // Lower case serves the comparison only: "None" and "NONE" both skip, while Play gets the name
    // as written.
    if (TextRules::ToLower(stateName) != kNoState)
        animator->Play(stateName);
}

}  // namespace brenloch
