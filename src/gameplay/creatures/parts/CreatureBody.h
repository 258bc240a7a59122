#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace brenloch {

class CreatureAnimator;
class NavDestination;
class RigidbodyMover;

// The parts of a creature that its behaviours copy when they wake up or start: its navigation-mesh
// movement, its animator driver, its agent, its physics movement and its rigid body.
class CreatureBody : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CreatureBody);

    engine::Ref<NavDestination> destination;
    engine::Ref<CreatureAnimator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<RigidbodyMover> mover;
    engine::Ref<engine::Rigidbody> body;
};

}  // namespace brenloch
