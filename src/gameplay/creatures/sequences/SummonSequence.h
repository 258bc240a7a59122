#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/creatures/sequences/ChainedSequence.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace brenloch {

// Flies to its destination and raises six items out of the ground at random anchors, plays them, spins
// the spinner for three seconds and sinks them away, then hands over.
class SummonSequence : public ChainedSequence {
public:
    ENGINE_REFLECTED(SummonSequence);

    static constexpr int kSummonCount = 6;
    static constexpr float kMoveSeconds = 2.0f;
    static constexpr float kRiseHeight = 10.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr float kSpinDegreesPerSecond = 100.0f;
    static constexpr const char* kAppearTrigger = "Appear";
    static constexpr const char* kVanishTrigger = "Vanish";

    void Summon();

    const std::vector<engine::Ref<engine::Animator>>& summoned() const { return summoned_; }

    engine::Ref<engine::Animator> item;
    engine::Ref<engine::Transform> destination;
    engine::Ref<engine::Transform> spinner;
    std::vector<engine::Ref<engine::Transform>> anchors;

protected:
    void OnEnter() override;

private:
    void SummonAt(engine::Transform& anchor);
    engine::Coroutine Perform();
    void SetTriggerOnAll(const char* trigger);
    void Dismiss(engine::Animator& summoned);

    std::vector<engine::Ref<engine::Animator>> summoned_;
};

}  // namespace brenloch
