#pragma once

#include <string>
#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/creatures/sequences/ChainedSequence.h"

namespace engine {
class Transform;
}  // namespace engine

namespace brenloch {

// Hops between random points around its anchors, throwing a breakable item at each, and rests; while its
// items stand it cannot be hurt. Once every item is broken it goes to its final destination and can be hurt
// again; being hurt after its hops starts the hops again, or hands over to the next step.
class HopSpawnSequence : public ChainedSequence {
public:
    ENGINE_REFLECTED(HopSpawnSequence);

    static constexpr float kStartPauseSeconds = 3.0f;
    static constexpr float kSettleSeconds = 1.0f;
    static constexpr float kHopPauseSeconds = 0.5f;
    static constexpr float kTurnRate = 10.0f;
    static constexpr float kReturnJumpSeconds = 1.0f;
    static constexpr float kReturnJumpPower = 2.0f;
    static constexpr float kReturnDelaySeconds = 1.0f;
    static constexpr const char* kThrowTrigger = "Throw";
    static constexpr const char* kThrowSoundName = "BossThrow";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    bool ready() const { return ready_; }
    int aliveCount() const { return aliveCount_; }
    const std::vector<engine::Ref<engine::GameObject>>& thrownItems() const { return thrownItems_; }

    std::vector<engine::Ref<engine::GameObject>> itemPrefabs;
    engine::Ref<engine::Transform> spawnPoint;
    std::vector<engine::Ref<engine::Transform>> anchors;
    engine::Ref<engine::Transform> restPoint;
    engine::Ref<engine::Transform> finalDestination;
    bool lastItemReturns = false;
    float scatterRadius = 0.0f;
    int hopCount = 0;
    float hopSpeed = 0.0f;
    float finalSpeed = 30.0f;
    std::string clearedState;
    engine::ListenerEvent<> clearedEvent;
    engine::ListenerEvent<> startedEvent;

protected:
    void OnEnter() override;

private:
    struct ItemWatch {
        engine::Ref<Health> health;
        engine::MulticastEvent<Health&>::HandlerId handler;
    };

    engine::Coroutine Hop();
    engine::Vector3 NextHopPoint() const;
    // Seconds to cover the way at that speed.
    float TravelSeconds(const engine::Vector3& to, float speed);
    void Throw(const engine::Vector3& point);
    void OnItemDied(Health& dead);
    void AimLastItemAtSelf();
    void LeaveForFinalDestination();
    void OnDamaged(float amount);
    void Unwatch(Health& itemHealth);

    bool ready_ = false;
    float baseHeight_ = 0.0f;
    int aliveCount_ = 0;
    std::vector<engine::Ref<engine::GameObject>> thrownItems_;
    std::vector<ItemWatch> itemWatches_;
    engine::Ref<Health> damageSource_;
    engine::MulticastEvent<float>::HandlerId damageHandler_ = 0;
    bool speedLogged_ = false;
};

}  // namespace brenloch
