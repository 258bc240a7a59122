/*
 * Builds the two sides of a trigger test: a still box that raises trigger messages, and a tagged
 * body that enters it.
 */
#include "tests/support/TriggerScene.h"

#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"

namespace brenloch::test {

engine::Ref<engine::GameObject> MakeTriggerBox(const std::string& name, const engine::Vector3& position,
                                               const engine::Vector3& size) {
    auto object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    // Without this flag the box would be a solid collider and raise no trigger messages.
    box->SetIsTrigger(true);
    return object;
}

engine::Ref<engine::GameObject> MakeTriggerVisitor(const std::string& name, const std::string& tag,
                                                   const engine::Vector3& position) {
    auto object = engine::GameObject::Create(name);
    object->SetTag(tag);
    object->transform().SetPosition(position);
    // The kinematic body keeps gravity and contacts from moving the visitor, so it stays where the
    // test puts it.
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    return object;
}

}  // namespace brenloch::test
