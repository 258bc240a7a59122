/*
 * Spawns prefabs at random points on a timer that renews itself, while matching its spline speed
 * to a leader's. OnEnable books the first Spawn, each Spawn books the next with a newly drawn
 * interval, and OnDisable cancels the pending one. Update copies the leader's speed every frame,
 * so changes in it carry over at once.
 */
#include "src/gameplay/gadgets/RandomSpawner.h"

#include "platform/core/math/Random.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/spline/SplineFollower.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/utilities/data/RandomPick.h"

namespace brenloch {

void RandomSpawner::Reflect(engine::TypeBuilder<RandomSpawner>& type) {
    type.Field("prefabs", &RandomSpawner::prefabs)
        .Field("points", &RandomSpawner::points)
        .Field("leader", &RandomSpawner::leader)
        .Field("minimumInterval", &RandomSpawner::minimumInterval)
        .Field("maximumInterval", &RandomSpawner::maximumInterval)
        .Method("Spawn", &RandomSpawner::Spawn)
        .Required({"leader", "prefabs", "points"});
}
ENGINE_REFLECTION(RandomSpawner);

void RandomSpawner::OnEnable() {
    ScheduleSpawn();
}

void RandomSpawner::OnDisable() {
    CancelInvoke("Spawn");
}

void RandomSpawner::Start() {
    follower_ = GetComponent<engine::SplineFollower>();
}

void RandomSpawner::Update() {
    if (!HasRequiredReference(leader, *this, "leader") || !HasRequiredReference(follower_, *this, "follower"))
        return;
    follower_->SetFollowSpeed(leader->followSpeed());
}

void RandomSpawner::Spawn() {
    const engine::Ref<engine::GameObject> prefab = RandomPrefab();
    const engine::Ref<engine::Transform> at = RandomPoint();
    // A separate draw from the one for the position, so both can land on the same point.
    const engine::Ref<engine::Transform> facing = RandomPoint();
    if (HasRequiredReference(prefab, *this, "prefabs") && HasRequiredReference(at, *this, "points") &&
        HasRequiredReference(facing, *this, "points"))
        Destroy(Instantiate(*prefab, at->position(), facing->rotation()), kSpawnLifetime);
    // Stands outside the check on purpose of the chain: a draw that yields a missing prefab or
    // point skips one spawn, but the spawning goes on.
    ScheduleSpawn();
}

engine::Ref<engine::GameObject> RandomSpawner::RandomPrefab() const {
    return RandomPick(prefabs);
}

engine::Ref<engine::Transform> RandomSpawner::RandomPoint() const {
    return RandomPick(points);
}

void RandomSpawner::ScheduleSpawn() {
    Invoke("Spawn", engine::Random::Range(minimumInterval, maximumInterval));
}

}  // namespace brenloch
