/*
 * Hides one object and shows another, then reverses this from a coroutine. A player contact or a
 * direct call to Swap makes the change at once and starts SwapBackLater, which waits twice with
 * the animation started in between. Both objects must be set; the animator may be missing.
 */
#include "src/gameplay/health/TimedSwap.h"

#include "platform/animation/Animator.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/foundation/tags/GameTags.h"

namespace brenloch {

void TimedSwap::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(GameTags::kPlayer))
        Swap();
}

void TimedSwap::OnDisable() {
    // Ends a pending wait, so the remaining steps of the swap back do not run.
    StopAllCoroutines();
}

// The player check lies in OnTriggerEnter, so a call from elsewhere, such as through the reflected
// method, swaps unconditionally.
void TimedSwap::Swap() {
    firstObject->SetActive(false);
    secondObject->SetActive(true);
    StartCoroutine(SwapBackLater());
}

engine::Coroutine TimedSwap::SwapBackLater() {
    co_await engine::WaitForSeconds{duration};
    if (animator != nullptr)
        animator->Play(kSwapBackState);
    // Leaves time for the animation before its object is hidden, and runs without an animator too:
    // with the default duration the first object returns after 5 + 1.61 = 6.61 seconds.
    co_await engine::WaitForSeconds{kSwapBackSeconds};
    secondObject->SetActive(false);
    firstObject->SetActive(true);
}

void TimedSwap::Reflect(engine::TypeBuilder<TimedSwap>& type) {
    type.Field("firstObject", &TimedSwap::firstObject)
        .Field("secondObject", &TimedSwap::secondObject)
        .Field("animator", &TimedSwap::animator)
        .Field("duration", &TimedSwap::duration)
        .Method("Swap", &TimedSwap::Swap);
}
ENGINE_REFLECTION(TimedSwap);

}  // namespace brenloch
