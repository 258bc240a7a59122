/*
 * Drives an object that falls, lands once and then hides itself. Enabling it projects a marker
 * onto the ground below, and Update sets the downward velocity until the ground check reports
 * contact. Land then swaps the falling object for the landed one, arms the impact volume and
 * schedules the hiding. The landed_ flag keeps that from repeating on later grounded frames, and
 * ResetDrop clears it for another fall.
 */
#include "src/gameplay/pickups/FallingDrop.h"

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/tween/Tweens.h"
#include "src/gameplay/health/TimedHitVolume.h"
#include "src/player/body/GroundCheck.h"

namespace brenloch {

void FallingDrop::Awake() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    impactVolume_ = GetComponent<TimedHitVolume>();
    // Update returns at once without a ground check, so this component then neither sets a fall
    // velocity nor lands.
    if (groundCheck == nullptr)
        engine::Debug::LogError("Falling drop has no ground check; it never lands", this);
}

void FallingDrop::OnEnable() {
    PlaceMarker(transform().position());
}

void FallingDrop::PlaceMarker(const engine::Vector3& origin) {
    engine::RaycastHit hit;
    // When the ray meets no ground within its length, the marker keeps its position and
    // visibility.
    if (groundMarker == nullptr ||
        !engine::Physics::Raycast(origin, engine::Vector3::down(), hit, kMarkerRayLength, groundLayerMask))
        return;
    engine::Transform& marker = groundMarker->transform();
    marker.SetPosition(hit.point);
    // Sharing the drop's parent, rather than being a child of the drop, keeps the marker on the
    // ground while the drop falls towards it.
    marker.SetParent(transform().parent());
    SetMarkerShown(true);
}

void FallingDrop::Update() {
    if (groundCheck == nullptr)
        return;
    if (groundCheck->IsGrounded()) {
        if (!landed_)
            Land();
        // Once grounded, the velocity is no longer written here.
        return;
    }
    // The fall speed is scaled by the frame time, so the drop falls faster at lower frame rates.
    if (rigidbody_ != nullptr)
        rigidbody_->SetLinearVelocity(engine::Vector3::down() * fallSpeed * engine::Time::deltaTime());
}

void FallingDrop::Land() {
    landed_ = true;
    SetShown(fallingObject, false);
    SetShown(landedObject, true);
    SetMarkerShown(false);
    if (impactVolume_ != nullptr) {
        // The volume is rearmed before it is enabled, so it starts this landing ready to hit again
        // after an earlier one.
        impactVolume_->Rearm();
        impactVolume_->SetEnabled(true);
    }
    // The whole game object goes after kLandedSeconds, taking the component with it; the Ref
    // covers a drop destroyed before then.
    engine::Tweens::DelayedCall(kLandedSeconds, {*this, [self = engine::Ref<FallingDrop>(this)] {
                                                     if (self != nullptr)
                                                         self->gameObject().SetActive(false);
                                                 }});
}

// Restores the falling look but neither activates the game object nor places the marker. The
// marker comes back through OnEnable, so reset the drop before activating it; a reset afterwards
// would hide the marker just placed.
void FallingDrop::ResetDrop() {
    SetMarkerShown(false);
    landed_ = false;
    SetShown(fallingObject, true);
    SetShown(landedObject, false);
    if (impactVolume_ != nullptr)
        impactVolume_->SetEnabled(false);
}

void FallingDrop::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

void FallingDrop::SetMarkerShown(bool shown) {
    if (groundMarker != nullptr)
        groundMarker->gameObject().SetActive(shown);
}

void FallingDrop::Reflect(engine::TypeBuilder<FallingDrop>& type) {
    type.Field("fallSpeed", &FallingDrop::fallSpeed)
        .Field("groundMarker", &FallingDrop::groundMarker)
        .Field("groundLayerMask", &FallingDrop::groundLayerMask)
        .Field("fallingObject", &FallingDrop::fallingObject)
        .Field("landedObject", &FallingDrop::landedObject)
        .Field("groundCheck", &FallingDrop::groundCheck)
        .Method("ResetDrop", &FallingDrop::ResetDrop);
}
ENGINE_REFLECTION(FallingDrop);

}  // namespace brenloch
