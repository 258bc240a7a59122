/*
 * Builds the objects that the physics tests share. The shape helpers go through Object, which
 * creates and places a named object, and then add one collider and set its dimensions. They add no
 * Rigidbody; a test that wants a moving object passes the collider to BodyOn.
 */
#include "tests/platform/physics/PhysicsScene.h"

#include "platform/core/loop/Time.h"

namespace brenloch::test {

// Each frame lasts the default fixed time step, so one frame runs one physics step.
PhysicsScene::PhysicsScene() : world_(engine::Time::kDefaultFixedDeltaTime) {}

engine::Ref<engine::GameObject> PhysicsScene::Object(const std::string& name, const engine::Vector3& position,
                                                     engine::Transform* parent) {
    auto object = engine::GameObject::Create(name);
    if (parent != nullptr)
        object->transform().SetParent(parent);
    // Set after the parent, so that `position` decides where the object finally stands, whatever
    // the parent's own place.
    object->transform().SetPosition(position);
    return object;
}

engine::Ref<engine::BoxCollider> PhysicsScene::Box(const std::string& name, const engine::Vector3& position,
                                                   const engine::Vector3& size, engine::Transform* parent) {
    auto box = Object(name, position, parent)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

engine::Ref<engine::SphereCollider> PhysicsScene::Sphere(const std::string& name,
                                                         const engine::Vector3& position, float radius,
                                                         engine::Transform* parent) {
    auto sphere = Object(name, position, parent)->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
}

engine::Ref<engine::CapsuleCollider> PhysicsScene::Capsule(const std::string& name,
                                                           const engine::Vector3& position, float radius,
                                                           float height) {
    auto capsule = Object(name, position)->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    return capsule;
}

engine::Ref<engine::BoxCollider> PhysicsScene::Ground() {
    // Centred half its height below zero, which brings the top to y = 0. It reaches 10 m from the
    // origin along x and z.
    return Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
}

// Any component serves to name the object, so a new collider can be passed straight on, as in
// BodyOn(*Sphere(...)). The body joins the same object as the collider, and a kinematic one is not
// moved by gravity or contacts.
engine::Ref<engine::Rigidbody> PhysicsScene::BodyOn(engine::Component& component, bool kinematic) {
    auto body = component.gameObject().AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(kinematic);
    return body;
}

}  // namespace brenloch::test
