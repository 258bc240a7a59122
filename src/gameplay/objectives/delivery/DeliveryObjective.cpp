/*
 * Plays the delivery as a chain in which each stage starts the next: Begin waits, Appear sets the
 * scene and sends the carrier to the item, Pick sends it along the waypoints and Leave hides it.
 * With the delays of 20, 1 and 5 seconds the carrier disappears about 26 seconds after Begin. The
 * callbacks hold a reference to the objective and test it, so the chain ends if the objective is
 * gone.
 */
#include "src/gameplay/objectives/delivery/DeliveryObjective.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace brenloch {

void DeliveryObjective::Begin() {
    Objective::Begin();
    engine::Tweens::DelayedCall(kAppearDelaySeconds, {*this, [self = engine::Ref<DeliveryObjective>(this)] {
                                                          if (self != nullptr)
                                                              self->Appear();
                                                      }});
}

void DeliveryObjective::Appear() {
    // This test comes before any change, so without a carrier the item and its source stay as they
    // were.
    if (carrier == nullptr) {
        engine::Debug::LogError("Delivery '" + identifier + "' has no carrier; nothing is delivered", this);
        return;
    }
    // Without a start point the carrier sets out from where it stands.
    if (startPoint != nullptr)
        carrier->SetPosition(startPoint->position());
    carrier->gameObject().SetActive(true);
    // The item is placed on its source before the source is hidden and the item shown, so it
    // appears exactly where the source was.
    if (carriedItem != nullptr && itemSource != nullptr)
        carriedItem->transform().SetPosition(itemSource->transform().position());
    if (itemSource != nullptr)
        itemSource->gameObject().SetActive(false);
    if (carriedItem != nullptr)
        carriedItem->SetActive(true);
    // Read after the item has been placed, so this is the source's position when both are set.
    // Without an item the carrier's target is its own position, and Pick still follows a second
    // later.
    const engine::Vector3 pickUpAt =
        carriedItem != nullptr ? carriedItem->transform().position() : carrier->position();
    engine::TransformTweens::Move(*carrier, pickUpAt, kApproachSeconds)
        .OnComplete({*this, [self = engine::Ref<DeliveryObjective>(this)] {
                         if (self != nullptr)
                             self->Pick();
                     }});
}

void DeliveryObjective::Pick() {
    // The carrier can be destroyed during the approach, so it is tested again.
    if (carrier == nullptr)
        return;
    // As a child of the carrier the item follows it along the path without a tween of its own.
    if (carriedItem != nullptr)
        carriedItem->transform().SetParent(carrier.get());
    engine::TransformTweens::Path(*carrier, WaypointPositions(), kCarrySeconds, kPathResolution)
        .OnComplete({*this, [self = engine::Ref<DeliveryObjective>(this)] {
                         if (self != nullptr)
                             self->Leave();
                     }});
}

void DeliveryObjective::Leave() {
    if (carrier != nullptr)
        carrier->gameObject().SetActive(false);
}

std::vector<engine::Vector3> DeliveryObjective::WaypointPositions() const {
    std::vector<engine::Vector3> positions;
    // Empty slots are dropped and the order is kept. The positions are read once, at pick-up, so
    // moving a waypoint later does not change the path.
    for (const engine::Ref<engine::Transform>& waypoint : waypoints) {
        if (waypoint != nullptr)
            positions.push_back(waypoint->position());
    }
    return positions;
}

void DeliveryObjective::Reflect(engine::TypeBuilder<DeliveryObjective>& type) {
    type.Inherits<Objective>()
        .Field("carrier", &DeliveryObjective::carrier)
        .Field("startPoint", &DeliveryObjective::startPoint)
        .Field("itemSource", &DeliveryObjective::itemSource)
        .Field("carriedItem", &DeliveryObjective::carriedItem)
        .Field("waypoints", &DeliveryObjective::waypoints);
}
ENGINE_REFLECTION(DeliveryObjective);

}  // namespace brenloch
