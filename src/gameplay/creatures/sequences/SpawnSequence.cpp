/*
 * Flies to a point and then releases objects from a coroutine, which hands over when the count is
 * reached. The count lives in a member rather than in the coroutine, so it can be read from
 * outside and has to be reset on exit.
 */
#include "src/gameplay/creatures/sequences/SpawnSequence.h"

#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void SpawnSequence::Reflect(engine::TypeBuilder<SpawnSequence>& type) {
    type.Inherits<ChainedSequence>()
        .Field("destination", &SpawnSequence::destination)
        .Field("spawnPoint", &SpawnSequence::spawnPoint)
        .Field("prefab", &SpawnSequence::prefab)
        .Field("count", &SpawnSequence::count)
        .Field("interval", &SpawnSequence::interval)
        .Required({"prefab"});
}
ENGINE_REFLECTION(SpawnSequence);

void SpawnSequence::OnEnter() {
    MoveToDestination(destination, kMoveSeconds).OnComplete({*this, [this] { StartCoroutine(SpawnAll()); }});
}

void SpawnSequence::OnExit() {
    ChainedSequence::OnExit();
    // SpawnAll counts on from this value, so without the reset a second entry would find the count
    // already reached and spawn nothing.
    spawnedCount_ = 0;
}

void SpawnSequence::Tick() {
    TurnTowardPlayer(engine::Time::deltaTime() * kTurnRate, false);
}

engine::Coroutine SpawnSequence::SpawnAll() {
    if (!HasRequiredReference(prefab, *this, "prefab") ||
        !HasRequiredReference(spawnPoint, *this, "spawn point"))
        co_return;
    while (spawnedCount_ < count) {
        // The timed destruction is scheduled at creation, so no list of spawned objects is needed.
        // With a count of 3 and an interval of 2, objects appear at 0, 2 and 4 seconds and the
        // hand-over comes at 6, because the last one is followed by a wait too.
        Destroy(Instantiate(*prefab, spawnPoint->position(), spawnPoint->rotation()), kSpawnLifetime);
        ++spawnedCount_;
        co_await engine::WaitForSeconds{interval};
    }
    HandOver();
}

}  // namespace brenloch
