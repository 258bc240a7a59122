#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace brenloch {

class Health;

// One counted target: the health whose death counts, and what the death shows. Everything but the
// health is optional.
struct TargetEntry {
    ENGINE_REFLECTED(TargetEntry);

    engine::Ref<Health> health;
    engine::Ref<engine::Animator> animator;
    // Where the animator's object jumps to once the target is down.
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::GameObject> objectToHide;
    engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace brenloch
