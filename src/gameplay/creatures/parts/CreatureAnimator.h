#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
}

namespace brenloch {

// Drives a creature's animator: how fast it goes and whether it stands next to what it follows.
class CreatureAnimator : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CreatureAnimator);

    static constexpr const char* kSpeedParameter = "Speed";
    static constexpr const char* kArrivedParameter = "Arrived";
    // The speed parameter eases toward each new value over about this time.
    static constexpr float kSpeedDampSeconds = 0.2f;

    virtual void SetSpeed(float value);
    virtual void SetArrived(bool value);

    engine::Ref<engine::Animator> animator;

protected:
    // The animator, or null with the missing field logged once.
    engine::Animator* RequiredAnimator();
};

}  // namespace brenloch
