/*
 * Assembles a creature in code, with all its parts on one object. Parts are added in the order in
 * which they depend on each other, and CreatureBody comes last because it refers to the attack
 * animator, the mover and the rigid body. The body's agent and destination are not set here; a
 * fixture that needs navigation adds them afterwards.
 */
#include "tests/src/gameplay/creatures/CreatureRig.h"

#include "platform/animation/AnimatorController.h"
#include "platform/core/object/Transform.h"

namespace brenloch::test {
namespace {

// The single looping state has no transitions, so no transition uses up a trigger and a test can
// still read it after the frame.
constexpr const char* kCreatureRigController = R"({
  "parameters": [ { "name": "Speed", "type": "Float" }, { "name": "Arrived", "type": "Bool" },
                  { "name": "Attack", "type": "Trigger" }, { "name": "AttackEnd", "type": "Trigger" },
                  { "name": "Item", "type": "Trigger" }, { "name": "React", "type": "Trigger" },
                  { "name": "Idle", "type": "Trigger" }, { "name": "Stop", "type": "Trigger" },
                  { "name": "Hit", "type": "Trigger" } ],
  "layers": [ { "name": "Base Layer", "states": [ { "name": "Idle", "length": 1.0, "loop": true } ] } ]
})";

}  // namespace

CreatureRig::CreatureRig(const std::string& name, const engine::Vector3& position)
    : object(engine::GameObject::Create(name)) {
    object->transform().SetPosition(position);
    animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::AnimatorController::Parse(kCreatureRigController, "creature.json"));
    driver = object->AddComponent<CreatureAttackAnimator>();
    driver->animator = animator;
    rigidBody = object->AddComponent<engine::Rigidbody>();
    // Without gravity the creature keeps its height until something moves it.
    rigidBody->SetUseGravity(false);
    mover = object->AddComponent<RigidbodyMover>();
    mover->movedTransform = &object->transform();
    mover->rigidBody = rigidBody;
    body = object->AddComponent<CreatureBody>();
    body->animator = driver;
    body->mover = mover;
    body->body = rigidBody;
}

}  // namespace brenloch::test
