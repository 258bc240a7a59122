/*
 * Start switches the component off, the first contact with the player stores a target and switches
 * it on again, and from then on Update moves the item toward that target each frame while both
 * exist.
 */
#include "src/gameplay/pickups/ItemMagnet.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void ItemMagnet::Start() {
    collider_ = GetComponent<engine::Collider>();
    SetEnabled(false);
}

void ItemMagnet::OnTriggerEnter(engine::Collider& other) {
    if (attracted_ || !IsPlayerCollider(other))
        return;
    attracted_ = true;
    target_ = engine::Ref<engine::Transform>(other.gameObject().transform());
    if (collider_ != nullptr)
        collider_->SetEnabled(false);
    SetEnabled(true);
}

void ItemMagnet::Update() {
    if (item == nullptr || target_ == nullptr)
        return;
    // The goal is worked out anew each frame because the player keeps moving. MoveTowards never
    // passes it: at speed 8 and a frame of 0.02 s the item moves at most 0.16.
    const engine::Vector3 goal = target_->position() + engine::Vector3(0.0f, kTargetHeight, 0.0f);
    item->SetPosition(
        engine::Vector3::MoveTowards(item->position(), goal, speed * engine::Time::deltaTime()));
}

void ItemMagnet::Reflect(engine::TypeBuilder<ItemMagnet>& type) {
    type.Field("item", &ItemMagnet::item)
        .Field("speed", &ItemMagnet::speed)
        .Field("spare", &ItemMagnet::spare);
}
ENGINE_REFLECTION(ItemMagnet);

}  // namespace brenloch
