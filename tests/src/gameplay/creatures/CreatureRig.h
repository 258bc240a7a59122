#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/gameplay/creatures/parts/CreatureAttackAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"

namespace brenloch::test {

// A creature object with the parts its behaviours read: an attack animator on an animator that has
// every creature parameter, a rigid body without gravity and a mover on it. Add the behaviours, then
// the selector.
struct CreatureRig {
    explicit CreatureRig(const std::string& name, const engine::Vector3& position = {});

    // The animator's parameter of that name (a trigger reads as a bool).
    float Speed() const { return animator->GetFloat(CreatureAnimator::kSpeedParameter); }
    bool Flag(const char* name) const { return animator->GetBool(name); }

    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CreatureAttackAnimator> driver;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<RigidbodyMover> mover;
    engine::Ref<CreatureBody> body;
};

}  // namespace brenloch::test
