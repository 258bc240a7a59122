/*
 * Lets a user browse a list of projectile prefabs and shoot the chosen one at the scene. Update
 * turns keys into Next or Previous, which move the index and refresh an optional label, and turns
 * a click into a ray from the main camera. Where the ray hits, Fire creates the projectile at the
 * spawn point, aims it and pushes it once.
 */
#include "src/gameplay/demos/ClickFireDemo.h"

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/demos/CyclicIndex.h"
#include "src/gameplay/demos/DemoEffects.h"
#include "src/gameplay/demos/ProjectileNameLabel.h"

namespace brenloch {

namespace {

using engine::KeyCode;

// A scene without an event system counts as having no UI under the pointer, so clicks still fire.
bool ClickFireDemoPointerOverUi() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->IsPointerOverGameObject();
}

}  // namespace

void ClickFireDemo::Reflect(engine::TypeBuilder<ClickFireDemo>& type) {
    type.Field("projectiles", &ClickFireDemo::projectiles)
        .Field("spawnPoint", &ClickFireDemo::spawnPoint)
        .Field("current", &ClickFireDemo::current)
        .Field("speed", &ClickFireDemo::speed)
        .Method("Next", &ClickFireDemo::Next)
        .Method("Previous", &ClickFireDemo::Previous)
        .Method("SetSpeed", &ClickFireDemo::SetSpeed);
}
ENGINE_REFLECTION(ClickFireDemo);

void ClickFireDemo::Start() {
    // The label is optional: if the object or its component is not found, label_ stays empty and
    // RefreshLabel does nothing.
    if (const engine::Ref<engine::GameObject> holder = engine::GameObject::Find(kLabelObjectName))
        label_ = holder->GetComponent<ProjectileNameLabel>();
}

void ClickFireDemo::Update() {
    if (projectiles.empty())
        return;
    // Both keys in one frame step twice, as two presses would.
    if (engine::Input::GetKeyDown(KeyCode::RightArrow))
        Next();
    if (engine::Input::GetKeyDown(KeyCode::D))
        Next();
    // Joined in one condition, so A and the left arrow pressed in the same frame step back once.
    if (engine::Input::GetKeyDown(KeyCode::A) || engine::Input::GetKeyDown(KeyCode::LeftArrow))
        Previous();
    if (engine::Input::GetMouseButtonDown(0) && !ClickFireDemoPointerOverUi())
        FireAtPointer();
}

void ClickFireDemo::Next() {
    // Checked here as well as in Update, since on-screen buttons can call this directly.
    if (projectiles.empty())
        return;
    // With three projectiles, index 2 goes on to 0, and Previous takes 0 back to 2.
    current = NextIndex(current, static_cast<int>(projectiles.size()));
    RefreshLabel();
}

void ClickFireDemo::Previous() {
    if (projectiles.empty())
        return;
    current = PreviousIndex(current, static_cast<int>(projectiles.size()));
    RefreshLabel();
}

// An index outside the list gives an empty reference instead of a bad read, and Fire then stops at
// its reference check.
engine::Ref<engine::GameObject> ClickFireDemo::currentProjectile() const {
    return DemoEntryAt(projectiles, current);
}

void ClickFireDemo::RefreshLabel() const {
    if (label_ != nullptr)
        label_->Refresh();
}

void ClickFireDemo::FireAtPointer() {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!HasRequiredReference(camera, *this, "main camera"))
        return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // A click whose ray hits nothing within range fires nothing.
    if (engine::Physics::Raycast(ray, lastHit_, kAimDistance))
        Fire(lastHit_.point);
}

void ClickFireDemo::Fire(const engine::Vector3& target) {
    const engine::Ref<engine::GameObject> prefab = currentProjectile();
    if (!HasRequiredReference(prefab, *this, "projectile") ||
        !HasRequiredReference(spawnPoint, *this, "spawn point"))
        return;
    const engine::Ref<engine::GameObject> projectile =
        Instantiate(*prefab, spawnPoint->position(), engine::Quaternion::identity());
    engine::Transform& placed = projectile->transform();
    // Must come before the push, because the force follows the forward direction that this sets.
    placed.LookAt(target);
    // A projectile without a Rigidbody is still placed and aimed, but gets no push.
    if (const auto body = projectile->GetComponent<engine::Rigidbody>())
        body->AddForce(placed.forward() * speed);
}

}  // namespace brenloch
