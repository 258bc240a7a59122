/*
 * Throws the player off objects of one layer. Awake resolves the layer name to an index and caches
 * the player's rigid body; each new collision is then filtered by layer, by the ground check and
 * by the contact normals before the body's velocity is replaced. A negative layer_ marks the zone
 * as switched off.
 */
#include "src/gameplay/health/KnockOffZone.h"

#include <algorithm>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/physics/messages/Collision.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {
namespace {

// Compared with a squared length, so 1e-4 stands for a horizontal distance of 0.01.
constexpr float kKnockOffMinSqrDistance = 1e-4f;

}  // namespace

void KnockOffZone::Awake() {
    layer_ = engine::LayerMask::NameToLayer(layerName);
    if (layer_ < 0)
        engine::Debug::LogWarning("Knock-off zone finds no layer named '" + layerName +
                                      "' in the layer table; it pushes the player off nothing.",
                                  this);
    // Read once, so player must be set before Awake, and a body assigned to it later is not picked
    // up.
    rigidbody_ = player->rigidbody;
}

void KnockOffZone::OnCollisionEnter(const engine::Collision& collision) {
    if (layer_ < 0 || collision.gameObject == nullptr || collision.gameObject->layer() != layer_)
        return;
    if (player->groundCheck->IsGrounded() || !StandsOn(collision))
        return;
    PushAwayFrom(collision);
}

bool KnockOffZone::StandsOn(const engine::Collision& collision) const {
    // One steep enough contact suffices, and no contacts means false. For a unit normal the
    // default 0.5 accepts surfaces tilted up to 60 degrees from level.
    return std::any_of(
        collision.contacts.begin(), collision.contacts.end(),
        [this](const engine::ContactPoint& contact) { return contact.normal.y >= minContactNormalY; });
}

void KnockOffZone::PushAwayFrom(const engine::Collision& collision) {
    engine::Vector3 away = rigidbody_->position() - collision.collider->bounds().center;
    away.y = 0.0f;
    // Almost exactly above the centre there is no usable sideways direction, and normalizing would
    // give none, so the player is pushed backward instead.
    if (away.sqrMagnitude() < kKnockOffMinSqrDistance)
        away = -transform().forward();
    // Overwrites the old velocity, so the push is the same at any fall speed. With the defaults,
    // an offset of (3, 0, 4) becomes (0.6, 0, 0.8) and gives (3.6, 2, 4.8).
    rigidbody_->SetLinearVelocity(away.normalized() * horizontalPush + engine::Vector3::up() * upwardPush);
}

void KnockOffZone::Reflect(engine::TypeBuilder<KnockOffZone>& type) {
    type.Field("player", &KnockOffZone::player)
        .Field("layerName", &KnockOffZone::layerName)
        .Field("horizontalPush", &KnockOffZone::horizontalPush)
        .Field("upwardPush", &KnockOffZone::upwardPush)
        .Field("minContactNormalY", &KnockOffZone::minContactNormalY);
}
ENGINE_REFLECTION(KnockOffZone);

}  // namespace brenloch
