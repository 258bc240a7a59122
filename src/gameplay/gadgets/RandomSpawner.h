#pragma once

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class SplineFollower;
class Transform;
}  // namespace engine

namespace brenloch {

// Rides its spline at the leader's follow speed and, while enabled, drops one of its prefabs at random
// intervals: at the position of one random point with the rotation of another, gone after 20 s.
class RandomSpawner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(RandomSpawner);

    static constexpr float kSpawnLifetime = 20.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Spawn();
    engine::Ref<engine::GameObject> RandomPrefab() const;
    engine::Ref<engine::Transform> RandomPoint() const;

    std::vector<engine::Ref<engine::GameObject>> prefabs;
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::SplineFollower> leader;
    float minimumInterval = 0.0f;
    float maximumInterval = 0.0f;

private:
    void ScheduleSpawn();

    engine::Ref<engine::SplineFollower> follower_;
};

}  // namespace brenloch
