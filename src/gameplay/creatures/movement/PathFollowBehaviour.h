#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class Health;
class PathPoint;

// Travels a creature once along its route of path points, leg by leg at its speed. At each point it
// does what the point says: produces items, turns toward the player, goes on after the wait time, on
// the point's event or when the creature is damaged. Travel runs on tweens and scheduled calls, so it
// goes on whichever state is current; the state's own tick turns the creature and notices arrival.
class PathFollowBehaviour : public SelectableState {
public:
    ENGINE_REFLECTED(PathFollowBehaviour);

    static constexpr const char* kItemTrigger = "Item";
    // Closer than this the creature has arrived at its point.
    static constexpr float kArrivalDistance = 0.01f;
    // Facing the player covers this fraction of the remaining turn per second.
    static constexpr float kFacingRate = 5.0f;
    // How far below the creature a produced item looks for the ground it drops to.
    static constexpr float kGroundProbeDistance = 100.0f;
    // The pause after an item that dropped to the ground, before the next.
    static constexpr float kItemPauseSeconds = 2.0f;

    // Sets out for the first point and listens to the health's damage.
    void Start() override;
    void OnDestroy() override;
    // While points are left.
    bool CanEnter() override;
    void Tick() override;
    // Sets out for the next point; past the last one the route is finished and the state ends itself.
    void NextPoint();

    int index() const { return index_; }
    bool hasArrived() const { return arrived_; }
    const engine::Ref<PathPoint>& currentPoint() const { return current_; }

    std::vector<engine::Ref<PathPoint>> points;
    float speed = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> itemPrefabs;
    engine::Ref<engine::Transform> itemSpawnPoint;
    int itemsPerStop = 0;
    engine::Ref<Health> health;

protected:
    void OnEnter() override {}

private:
    void SetOutFor(PathPoint& point);
    void ReleaseCurrentPoint();
    void OnPointEvent();
    void OnDamaged(float amount);
    // Marks the arrival at the current point; production starts once per arrival.
    void Arrive();
    void FacePlayer();
    engine::Coroutine Produce();
    engine::Ref<engine::GameObject> MakeItem();

    int index_ = 0;
    engine::Ref<PathPoint> current_;
    bool arrived_ = false;
    engine::Tween leg_;
    engine::MulticastEvent<float>::HandlerId damagedHandler_ = 0;
};

}  // namespace brenloch
