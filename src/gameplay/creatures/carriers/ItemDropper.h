#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace brenloch {

class CreatureBody;
class Health;
class RigidbodyMover;

// Brings the player an item a while after they were last hurt: every hurt restarts a countdown of 10 to 59
// whole seconds; when it runs out the creature makes the item, carries it to a random point on a circle
// around the centre and drops it there with a hop.
class ItemDropper : public SelectableState {
public:
    ENGINE_REFLECTED(ItemDropper);

    static constexpr int kShortestWaitSeconds = 10;
    static constexpr int kLongestWaitSeconds = 59;
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kArrivedSpeed = 0.2f;
    static constexpr float kDropJumpPower = 2.0f;
    static constexpr float kDropJumpSeconds = 1.0f;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    bool CanEnter() override { return due_; }
    void Tick() override {}

    void ReArm();
    void MarkDue();

    bool due() const { return due_; }
    const engine::Ref<engine::GameObject>& carriedItem() const { return carriedItem_; }
    // Where, from the centre, the current trip drops its item.
    const engine::Vector3& dropOffset() const { return dropOffset_; }

    engine::Ref<CreatureBody> body;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::Transform> centre;
    float radius = 0.0f;

protected:
    void OnEnter() override;

private:
    void Produce();
    void Drop(const engine::Vector3& target);

    engine::Ref<RigidbodyMover> mover_;
    engine::Ref<engine::Rigidbody> rigidBody_;
    engine::Vector3 dropOffset_;
    engine::Ref<Health> playerHealth_;
    engine::MulticastEvent<float>::HandlerId damagedHandler_ = 0;
    bool due_ = false;
    engine::Ref<engine::GameObject> carriedItem_;
};

}  // namespace brenloch
