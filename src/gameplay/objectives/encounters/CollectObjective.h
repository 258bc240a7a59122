#pragma once

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace engine {
class Transform;
}

namespace brenloch {

class DefeatSequence;

// A boss fight: while it runs the objective music plays instead of the level's and the player is held;
// it completes once the boss's defeat has played out. Finishing (also a skip on a later visit) gives
// the level music and the player back and leaves the reward, hopping to its target when one is set.
class CollectObjective : public Objective {
public:
    ENGINE_REFLECTED(CollectObjective);

    static constexpr const char* kObjectiveSoundName = "Boss";
    static constexpr float kRewardJumpPower = 5.0f;
    static constexpr float kRewardJumpSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    void Begin() override;
    void Finish(bool notify) override;

    engine::Ref<DefeatSequence> defeatSequence;
    engine::Ref<engine::Transform> rewardPrefab;
    engine::Ref<engine::Transform> rewardTarget;
    bool hideOnFinish = true;

private:
    void SetPlayerHeld(bool held);
    void LeaveReward();

    engine::Ref<DefeatSequence> subscribed_;
    engine::MulticastEvent<>::HandlerId finishedHandler_ = 0;
};

}  // namespace brenloch
