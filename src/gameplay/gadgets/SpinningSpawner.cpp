/*
 * Makes objects on a repeating timer, keeps their transforms in a list and turns them all from its
 * own Update, so the made objects need no spin code. Spawn adds to the list and Update prunes it.
 */
#include "src/gameplay/gadgets/SpinningSpawner.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/level/targets/UseTarget.h"

namespace brenloch {

void SpinningSpawner::Reflect(engine::TypeBuilder<SpinningSpawner>& type) {
    type.Field("spawnPoint", &SpinningSpawner::spawnPoint)
        .Field("prefab", &SpinningSpawner::prefab)
        .Field("interval", &SpinningSpawner::interval)
        .Field("spinSpeed", &SpinningSpawner::spinSpeed)
        .Field("lifetime", &SpinningSpawner::lifetime)
        .Method("Spawn", &SpinningSpawner::Spawn)
        .Required({"prefab"});
}
ENGINE_REFLECTION(SpinningSpawner);

void SpinningSpawner::Start() {
    InvokeRepeating("Spawn", interval, interval);
}

void SpinningSpawner::Spawn() {
    if (!HasRequiredReference(prefab, *this, "prefab") ||
        !HasRequiredReference(spawnPoint, *this, "spawn point"))
        return;
    const engine::Ref<engine::GameObject> made =
        Instantiate(prefab->gameObject(), spawnPoint->position(), spawnPoint->rotation());
    spawned_.push_back(&made->transform());
    // Lifetime and interval together set how many exist at once: a lifetime of 3 with an interval
    // of 1 keeps about three.
    Destroy(made, lifetime);
}

void SpinningSpawner::Update() {
    // Destroyed objects leave null entries behind, which must go before the loop below calls
    // Rotate on the rest.
    std::erase_if(spawned_, [](const engine::Ref<engine::Transform>& entry) { return entry == nullptr; });
    for (const engine::Ref<engine::Transform>& entry : spawned_)
        entry->Rotate(engine::Vector3::up() * (spinSpeed * engine::Time::deltaTime()), engine::Space::World);
}

}  // namespace brenloch
