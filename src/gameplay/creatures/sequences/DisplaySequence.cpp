/*
 * Runs a timed two-object show on top of the chained-sequence base. The completion of the opening
 * move starts the Display coroutine, which awaits one Show after the other and then hands over,
 * while Tick keeps turning the creature independently of both.
 */
#include "src/gameplay/creatures/sequences/DisplaySequence.h"

#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void DisplaySequence::Reflect(engine::TypeBuilder<DisplaySequence>& type) {
    type.Inherits<ChainedSequence>()
        .Field("firstObject", &DisplaySequence::firstObject)
        .Field("secondObject", &DisplaySequence::secondObject)
        .Field("destination", &DisplaySequence::destination)
        .Field("turnSpeed", &DisplaySequence::turnSpeed);
}
ENGINE_REFLECTION(DisplaySequence);

void DisplaySequence::OnEnter() {
    MoveToDestination(destination, kMoveSeconds).OnComplete({*this, [this] { StartCoroutine(Display()); }});
}

void DisplaySequence::Tick() {
    TurnTowardPlayer(engine::Time::deltaTime() * turnSpeed, false);
}

engine::Coroutine DisplaySequence::Display() {
    co_await Show(firstObject, "first object");
    co_await Show(secondObject, "second object");
    HandOver();
}

// A missing object still uses up its full wait, so the second object appears at the same moment
// whether or not the first is set.
engine::Coroutine DisplaySequence::Show(const engine::Ref<engine::GameObject>& shown, const char* field) {
    const bool present = HasRequiredReference(shown, *this, field);
    if (present)
        shown->SetActive(true);
    co_await engine::WaitForSeconds{kShowSeconds};
    // Checked again because the object may have been destroyed during the wait.
    if (present && shown != nullptr)
        shown->SetActive(false);
}

}  // namespace brenloch
